// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "app/remote.h"

#include <charconv>

#include "core/text.h"
#include "shutdown/shutdown.h"
#include "speech/announce.h"

namespace vintaro {
namespace {

// A run of 1 to `maxDigits` ASCII digits, all of `text`.
std::optional<int> digits(std::string_view text, std::size_t maxDigits) {
    // Callers ask for nine digits at most, so the largest value, 999999999, still fits an int.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    // Checked by hand because from_chars alone would take a leading minus: "-5" must fail here.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are kept, so "1::2" gives "1", "" and "2", and digits() then refuses the empty one.
// Text without a colon comes back as one part. The parts are views into the caller's text and last
// only as long as it does.
std::vector<std::string_view> splitColons(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(':')) != std::string_view::npos; text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

}  // namespace

std::optional<ClockTime> parseClockTime(std::string_view text) {
    const std::vector<std::string_view> parts = splitColons(text);
    // Has to come before the loop: the two arrays below hold three entries, and more parts would
    // run past them.
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    // Seconds left out stay 0, so "7:05" is 7:05:00.
    int values[3] = {0, 0, 0};
    const int limits[3] = {23, 59, 59};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> v = digits(parts[i], 2);
        // Only the hour may have one digit: "7:05" passes, while "7:5" and "24:00" fail.
        if (!v || (i > 0 && parts[i].size() != 2) || *v > limits[i]) return std::nullopt;
        values[i] = *v;
    }
    return ClockTime{values[0], values[1], values[2]};
}

std::optional<std::int64_t> parseDuration(std::string_view text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    std::int64_t total = 0;
    if (text.find(':') != std::string_view::npos) {
        // H:MM:SS or M:SS, the later fields with two digits each.
        const std::vector<std::string_view> parts = splitColons(text);
        if (parts.size() > 3) return std::nullopt;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::optional<int> v = digits(parts[i], 2);
            // The first field may exceed 59, as nothing larger carries it: "90:00" is 5400
            // seconds.
            if (!v || (i > 0 && (parts[i].size() != 2 || *v > 59))) return std::nullopt;
            // Each further field moves the sum up by a factor of 60: "1:30:00" goes 1, 90, 5400,
            // and "30:00" goes 30, 1800. The same step thus serves two fields and three.
            total = total * 60 + *v;
        }
    } else {
        // Numbers each followed by its unit, h before m before s; a bare number is seconds.
        const std::string_view units = "hms";
        std::size_t nextUnit = 0;
        while (!text.empty()) {
            std::size_t n = 0;
            while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
            // With no digit in front n is 0 and digits() refuses the empty text, so "h" and "1hm"
            // fail and each pass that goes on has consumed something.
            const std::optional<int> v = digits(text.substr(0, n), 6);
            if (!v) return std::nullopt;
            text.remove_prefix(n);
            std::size_t unit = 2;  // seconds
            if (!text.empty()) {
                unit = units.find(text.front());
                // The position in "hms" sets the order. After "m" nextUnit is 2, so the "h" of
                // "1m2h" (position 0) is refused; a repeated unit, as in "1h1h", fails the same
                // way.
                if (unit == std::string_view::npos || unit < nextUnit) return std::nullopt;
                text.remove_prefix(1);
            } else if (nextUnit > 0) {
                return std::nullopt;  // "1h30" leaves the last number's unit unsaid
            }
            nextUnit = unit + 1;
            total += *v * (unit == 0 ? 3600 : unit == 1 ? 60 : 1);
        }
    }
    // Both forms meet this range: "0s" is too short, and "100h", 360000 seconds, lies just past
    // the longest, 359999.
    if (total < 1 || total > kLongestDuration) return std::nullopt;
    return total;
}

void scheduleAt(App& app, ClockTime at, Action action) {
    // Each part is given in seconds, not in its own unit: 7:30:00 becomes 25200, 1800 and 0.
    app.startTimed({at.hour * 3600, at.minute * 60, at.second}, action);
}

void scheduleIn(App& app, std::int64_t seconds, Action action) {
    app.startCountdown(seconds, action);
}

void cancelRun(App& app) { app.dispatch(cancelButton, Event::Click); }

bool putOff(App& app, std::int64_t seconds) { return app.putOff(seconds); }

void setRepeat(App& app, Weekdays days) {
    // Starts from a copy of the current settings, because changeSettings() takes over warnings,
    // presets, quiet hours and more from its argument; a fresh Settings would overwrite those too.
    Settings changed = app.settings();
    changed.repeat = days;
    app.changeSettings(changed);
}

bool chooseAction(App& app, Action action) {
    // App::restore() calls this before it takes up a kept run; with the run already active the
    // kept choice would be refused.
    if (app.run().active() || app.ended()) return false;
    app.chooseWindowAction(action);
    return true;
}

void actionForRun(App& app, Action action) { app.actionForRun(action); }

bool plausibleProcessTarget(std::string_view target) {
    if (target.empty() || target.size() > 255) return false;
    // Read as unsigned: where char is signed, the bytes of a non-ASCII name would be negative and
    // be refused as control characters.
    for (unsigned char c : target)
        if (c < 0x20 || c == 0x7f || c == '/') return false;
    return true;
}

ProcessError whenExits(App& app, std::string_view target, Action action) {
    if (app.ended()) return ProcessError::cannotWatch;
    // The target is checked and looked up before anything is cancelled, so a bad one leaves the
    // active run as it is.
    if (!plausibleProcessTarget(target)) return ProcessError::notFound;
    const ProcessFound found = app.platform_.findProcess(target);
    if (found.error != ProcessError::none) return found.error;
    // Cancelled before the action is set, since actionForRun() is meant for a moment when no run
    // is active.
    if (app.run_.state().active()) app.dispatch(cancelButton, Event::Click);
    actionForRun(app, action);
    // The run first: a process that ends before the watch is in place is reported at once.
    app.run_.startProcessExitRun(found);
    // The callback holds a reference to app, which must therefore outlive the watch. If no watch
    // can be set, the run just started is cancelled, as nothing would ever report its process
    // ended.
    if (!app.platform_.watchProcess(found.pid, [&app] { app.dispatch(MainWindow, Event::ProcessEnded); })) {
        app.dispatch(cancelButton, Event::Click);
        return ProcessError::cannotWatch;
    }
    app.keep();  // no event ends here: the run is kept awake for at once
    return ProcessError::none;
}

namespace {

// "10%" or "10" (percent), 1 to 99.
std::optional<double> parsePercent(std::string_view text) {
    if (!text.empty() && text.back() == '%') text.remove_suffix(1);
    // Two digits at most keep the value under 100, so "100%" fails by its length.
    const std::optional<int> v = digits(text, 2);
    if (!v || *v < 1) return std::nullopt;
    return *v;
}

// "50000", "50K", "1.5M", with an optional "B" or "/s" after: bytes per second, 1 to 1000M.
std::optional<double> parseRate(std::string_view text) {
    // Endings come off from the outside in: "1.5MB/s" becomes "1.5MB", "1.5M", then "1.5" with a
    // unit of a million. In another order the inner letters would not be at the end when looked
    // for.
    if (text.ends_with("/s")) text.remove_suffix(2);
    if (!text.empty() && (text.back() == 'B' || text.back() == 'b')) text.remove_suffix(1);
    double unit = 1;
    if (!text.empty() && (text.back() == 'K' || text.back() == 'k')) unit = 1e3;
    if (!text.empty() && (text.back() == 'M' || text.back() == 'm')) unit = 1e6;
    if (unit > 1) text.remove_suffix(1);
    // Digits with at most one point and at most three digits after it.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view part = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Digits are needed before the point, so ".5M" is refused.
    const std::optional<int> w = digits(whole, 9);
    if (!w) return std::nullopt;
    double value = *w;
    if (point != std::string_view::npos) {
        const std::optional<int> f = digits(part, 3);
        if (!f) return std::nullopt;
        double scale = 1;
        // The scale comes from the number of digits, which keeps leading zeros: "1.05" adds 5/100,
        // not 5/10.
        for (std::size_t i = 0; i < part.size(); ++i) scale *= 10;
        value += *f / scale;
    }
    value *= unit;
    // Checked after the unit is applied: "0.5K" is 500 and passes, "0.5" alone does not.
    if (value < 1 || value > 1e9) return std::nullopt;
    return value;
}

// "LIMIT" or "LIMIT:DURATION".
std::optional<Condition> limitAndPeriod(ConditionKind kind, std::string_view text, std::int64_t defaultSeconds,
                                        std::optional<double> (*limit)(std::string_view)) {
    // Splits at the first colon only, so the period may hold colons itself: "10%:1:30" is 10
    // percent for 90 seconds.
    const std::size_t colon = text.find(':');
    const std::optional<double> below = limit(text.substr(0, colon));
    if (!below) return std::nullopt;
    std::int64_t seconds = defaultSeconds;
    if (colon != std::string_view::npos) {
        const std::optional<std::int64_t> d = parseDuration(text.substr(colon + 1));
        // A colon with nothing after it is an error and does not fall back to the default period.
        if (!d) return std::nullopt;
        seconds = *d;
    }
    return Condition{.kind = kind, .below = *below, .seconds = seconds};
}

}  // namespace

std::optional<Condition> parseCondition(ConditionKind kind, std::string_view text, const ConditionDefaults& defaults) {
    if (text.size() > 32) return std::nullopt;
    switch (kind) {
        case ConditionKind::idle: {
            const std::optional<std::int64_t> d = parseDuration(text);
            if (!d) return std::nullopt;
            return Condition{.kind = kind, .below = 0, .seconds = *d};
        }
        case ConditionKind::media: {
            // Only an empty value takes the default; one that cannot be read is refused.
            const std::optional<std::int64_t> d = text.empty() ? std::optional(defaults.mediaSeconds) : parseDuration(text);
            if (!d) return std::nullopt;
            return Condition{.kind = kind, .below = 0, .seconds = *d};
        }
        case ConditionKind::cpu:
            return limitAndPeriod(kind, text, defaults.cpuSeconds, parsePercent);
        case ConditionKind::network:
            return limitAndPeriod(kind, text, defaults.networkSeconds, parseRate);
    }
    return std::nullopt;
}

// Parts that are zero are left out: 5400 gives "1h30m", 3605 gives "1h5s", and 0 gives "0s" rather
// than nothing. From 1 second to kLongestDuration, parseDuration() reads the text back to the same
// number.
std::string durationValue(std::int64_t seconds) {
    std::string out;
    if (seconds >= 3600) out += std::to_string(seconds / 3600) + "h";
    if (seconds / 60 % 60) out += std::to_string(seconds / 60 % 60) + "m";
    if (seconds % 60 || out.empty()) out += std::to_string(seconds % 60) + "s";
    return out;
}

std::array<std::string, 4> conditionValues(const ConditionDefaults& d) {
    const std::int64_t bytes = d.networkBytes;
    // Takes the largest unit that divides evenly, so that no digits are lost: 1500000 is written
    // "1500K", 1234 stays "1234".
    const std::string rate = bytes % 1'000'000 == 0 ? std::to_string(bytes / 1'000'000) + "M"
                             : bytes % 1000 == 0    ? std::to_string(bytes / 1000) + "K"
                                                    : std::to_string(bytes);
    return {durationValue(d.idleSeconds), durationValue(d.mediaSeconds),
            std::to_string(d.cpuPercent) + "%:" + durationValue(d.cpuSeconds), rate + ":" + durationValue(d.networkSeconds)};
}

std::optional<Condition> parseKeyedCondition(std::string_view text, const ConditionDefaults& defaults) {
    const std::size_t equals = text.find('=');
    // Without an equals sign the whole text is the key.
    const std::string_view key = text.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view{} : text.substr(equals + 1);
    for (ConditionKind kind : kConditionKinds)
        if (conditionKey(kind) == key) {
            // Only media has a value that may be left out.
            if (equals == std::string_view::npos && kind != ConditionKind::media) return std::nullopt;
            // "media=" arrives here with an empty value and so means the same as "media".
            return parseCondition(kind, value, defaults);
        }
    return std::nullopt;
}

std::optional<ConditionKind> whenQuiet(App& app, const std::vector<Condition>& conditions, Action action) {
    if (app.ended() || app.exiting_ || conditions.empty()) return std::nullopt;
    // The old run goes first, so that the action set next belongs to the new one.
    if (app.run_.state().active()) app.dispatch(cancelButton, Event::Click);
    actionForRun(app, action);
    if (const std::optional<ConditionKind> cannot = app.run_.startConditionRun(conditions)) return cannot;
    app.settle(false);  // no event ends here: the run is kept awake for at once
    return std::nullopt;
}

void sayTime(App& app) { app.spawn(Routine::announcement, announceNow(app.platform_)); }

void showWindow(App& app) { app.dispatch(menuOpenCaption, Event::Click); }

std::int64_t runSecondsLeft(const App& app) {
    const RunState& run = app.run();
    if (!run.active()) return -1;
    // A timed run that has not been counted yet gives -1 although it is active, as does a counted
    // run with no count shown.
    if (run.counted) return run.shownLeft.value_or(-1);
    // A countdown shows its first count on its first tick; until then it has all of it left.
    return run.kind == RunKind::countdown ? run.countFrom : -1;
}

}  // namespace vintaro
