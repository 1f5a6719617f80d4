// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/bus/request.h"

#include <algorithm>

#include "qt/common/texts.h"
#include "qt/common/weekdays.h"

namespace vintaro {

// The size counts UTF-16 units, so at most 48 bytes of UTF-8 reach actionOfKey; a longer text is
// refused whole, not parsed from its first 16 units.
std::optional<Action> actionArgument(const QString& text) {
    return text.size() <= 16 ? actionOfKey(text.toStdString()) : std::nullopt;
}

std::optional<ClockTime> timeArgument(const QString& text) {
    return text.size() <= 8 ? parseClockTime(text.toStdString()) : std::nullopt;
}

std::optional<std::int64_t> durationArgument(const QString& text) {
    return text.size() <= 16 ? parseDuration(text.toStdString()) : std::nullopt;
}

// The wide signed parameter lets a 32-bit unsigned D-Bus value arrive unwrapped: 4294967295 is
// compared with the upper limit as itself, and 0 fails the lower one.
std::optional<std::int64_t> secondsArgument(std::int64_t seconds) {
    if (seconds < 1 || seconds > kLongestDuration) return std::nullopt;
    return seconds;
}

std::optional<Weekdays> daysArgument(const QString& text) {
    return text.size() <= 40 ? weekdaysOf(text) : std::nullopt;
}

std::optional<std::int64_t> putOffArgument(std::int64_t seconds) {
    if (seconds < 1 || seconds > kLongestPutOff) return std::nullopt;
    return seconds;
}

bool processArgument(const QString& text) { return plausibleProcessTarget(text.toStdString()); }

std::optional<Condition> conditionArgument(const QString& text, const ConditionDefaults& defaults) {
    return text.size() <= 40 ? parseKeyedCondition(text.toStdString(), defaults) : std::nullopt;
}

std::optional<std::vector<Condition>> conditionsArgument(const QStringList& texts, const ConditionDefaults& defaults) {
    if (texts.isEmpty() || texts.size() > 4) return std::nullopt;
    std::vector<Condition> out;
    for (const QString& text : texts) {
        const std::optional<Condition> c = conditionArgument(text, defaults);
        // One bad text voids the whole list, so a run is not started on part of its conditions.
        if (!c) return std::nullopt;
        // Kinds are compared, not texts: "cpu=10%" with "cpu=20%:5m" is refused. With four texts
        // at most, this makes no more than six comparisons.
        for (const Condition& before : out)
            if (before.kind == c->kind) return std::nullopt;
        out.push_back(*c);
    }
    return out;
}

bool activationTokenArgument(const QString& text) {
    if (text.isEmpty() || text.size() > 256) return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
}

std::optional<QString> carryOut(App& app, const Request& request) {
    // Goes first because chooseAction is refused while a run is active: a request with both cancel
    // and action can then still set the action.
    if (request.cancel) cancelRun(app);
    // Alone, --action is the window's choice; with a run, that run's action.
    if (request.action && !request.startsRun() && !chooseAction(app, *request.action))
        return QStringLiteral("a run is active; its action is chosen before it starts");
    const Action action = request.action.value_or(Action::powerOff);
    // Tests that the days were given, not their value: 0 (once) is passed on as well.
    if (request.every) setRepeat(app, *request.every);
    // These are not alternatives: a request that names several ways to start a run calls them in
    // this order, each with the same action.
    if (request.at) scheduleAt(app, *request.at, action);
    if (request.in) scheduleIn(app, *request.in, action);
    if (request.whenExits) {
        const ProcessError e = whenExits(app, request.whenExits->toStdString(), action);
        if (e != ProcessError::none) return processErrorText(e, *request.whenExits);
    }
    if (!request.conditions.isEmpty()) {
        // Periods and thresholds left out are this instance's defaults (the settings dialog's).
        const std::optional<std::vector<Condition>> conditions = conditionsArgument(request.conditions, app.settings().conditionDefaults);
        if (!conditions) return QStringLiteral("not conditions: idle=DURATION, media[=DURATION], cpu=PERCENT[:DURATION], "
                                               "network=RATE[:DURATION], each once");
        // A value here means failure: it is the kind that whenQuiet could not use.
        if (const std::optional<ConditionKind> cannot = whenQuiet(app, *conditions, action))
            return conditionErrorText(*cannot);
    }
    // Comes after the starts, so a request with 600 in `in` and 300 in `extend` puts off the run
    // it has just started.
    if (request.extend && !putOff(app, *request.extend)) return nothingToPutOffText();
    if (request.sayTime) sayTime(app);
    return std::nullopt;
}

}  // namespace vintaro
