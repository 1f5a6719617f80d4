// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// What the program keeps between starts: the settings it restores, and the run it takes up again after
// it was killed or crashed.

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/remote.h"
#include "core/text.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

constexpr ControlName kFields[] = {hoursField, minutesField, secondsField};

std::array<std::string, 3> fieldTexts(const Form& form) {
    return {form.text(hoursField), form.text(minutesField), form.text(secondsField)};
}

// A kept field as the window would take it (showKeptFields): a number, else zero.
double keptNumber(const std::string& field) { return field.size() <= 8 ? readNumber(field).value_or(0) : 0; }

// The latest local second any clock of the program gives (9999-12-31 23:59:59), and as much again of
// the monotonic clock: beyond them a kept time is no time at all, and arithmetic on it could overflow.
constexpr std::int64_t kLatestSecond = 253'402'300'799;
constexpr std::int64_t kLatestMonotonicMs = kLatestSecond * 1000;

// A clock set back after the run was kept puts its due time further ahead by as much: up to an hour is
// a daylight-saving change.
constexpr std::int64_t kClockSetBackSpare = 3600;

// How far ahead of now a kept run's due time can lie, in seconds: a countdown's duration (or the grace a
// run caught up counts), a timed run's clock time on the next of its days.
// A run put off lies as much further ahead (its put-off is checked to be in range first).
std::int64_t longestWait(const KeptRun& kept) {
    const std::array<double, 3> f{keptNumber(kept.fields[0]), keptNumber(kept.fields[1]), keptNumber(kept.fields[2])};
    if (kept.countdown)
        return std::max<std::int64_t>(truncToInt(f[0] * 3600 + f[1] * 60 + f[2]), kProcessExitGrace) + 2 + kept.putOff;
    const std::int64_t target = std::int64_t{truncToInt(f[0] * 3600)} + truncToInt(f[1] * 60) + truncToInt(f[2]);
    return std::max<std::int64_t>(target, 0) + 86'400 + (kept.repeat ? 6 * 86'400 : 0) + kClockSetBackSpare +
           kept.putOff;
}

// The clock time of a timed run.
Schedule scheduleOf(const RunState& r) {
    const std::int64_t total = r.target.total();
    return {r.repeat, static_cast<int>(total / 3600 % 24), static_cast<int>(total / 60 % 60),
            static_cast<int>(total % 60), r.action};
}

}  // namespace

std::optional<KeptTimeFault> keptTimeFault(const KeptRun& kept, LocalMs now, std::int64_t monotonicMs,
                                           std::string_view bootId) {
    if (kept.dueSecond < 0 || kept.dueSecond > kLatestSecond) return KeptTimeFault::dueSecond;
    if (kept.dueMonotonicMs < 0 || kept.dueMonotonicMs > kLatestMonotonicMs) return KeptTimeFault::dueMonotonic;
    if (kept.putOff < 0 || kept.putOff > kLongestPutOff) return KeptTimeFault::putOff;
    // A countdown's due second only names its time: sleeps and clock changes move it. Its due time on the
    // monotonic clock counts, in the boot it belongs to.
    if (kept.countdown)
        return kept.bootId == bootId && kept.dueMonotonicMs - monotonicMs > longestWait(kept) * 1000
                   ? std::optional(KeptTimeFault::dueMonotonic)
                   : std::nullopt;
    return kept.dueSecond - secondOf(now) > longestWait(kept) ? std::optional(KeptTimeFault::dueSecond) : std::nullopt;
}

// The fields as read back from a file the user may have edited: a number the window would take, else
// zero.
void App::showKeptFields(bool countdown, const std::array<std::string, 3>& fields) {
    form_.setChecked(timedModeBox, !countdown);
    form_.setChecked(countdownModeBox, countdown);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool readable = fields[i].size() <= 8 && readNumber(fields[i]).has_value();
        typed(kFields[i], readable ? fields[i] : std::string(fieldZero));
    }
}

void App::restore(const Settings& kept, const std::optional<KeptRun>& keptRun) {
    settings_ = kept;
    settingsKept_ = kept;
    settings_.presets = tidyPresets(kept.presets);
    std::erase_if(settings_.recent, [](const UsualRun& r) { return !plausibleUsualRun(r); });
    if (settings_.recent.size() > kRecentRuns) settings_.recent.resize(kRecentRuns);
    startChimes_ = {kept.hourlyChime, kept.halfHourChime};
    form_.setChecked(hourlyChimeBox, kept.hourlyChime);
    form_.setChecked(halfHourChimeBox, kept.halfHourChime);
    showKeptFields(kept.countdownMode, kept.fields);
    chooseAction(*this, kept.action);
    run_.state().repeat = kept.repeat & kEveryDay;
    run_.state().warnAt = kept.warnings;
    if (keptRun) takeUp(*keptRun);
    keep();
    lookAtNewRun();
}

void App::takeUp(const KeptRun& kept) {
    takingUp_ = true;
    takeUpKept(kept);
    takingUp_ = false;
}

void App::takeUpKept(const KeptRun& kept) {
    const LocalMs now = platform_.nowMs();
    // The platform sets such a file aside as it reads it; none that slips through is acted on either.
    if (keptTimeFault(kept, now, platform_.monotonicMs(), platform_.bootId())) {
        platform_.keepRun(std::nullopt);
        return;
    }
    const bool sameBoot = kept.bootId == platform_.bootId();
    if (!sameBoot && (kept.countdown || !kept.repeat)) {
        // A run of an earlier boot is over: the machine went down, maybe by the run's own doing.
        platform_.tellKeptRun(kept, false);
        platform_.keepRun(std::nullopt);
        return;
    }
    showKeptFields(kept.countdown, kept.fields);
    actionForRun(kept.action);
    if (!kept.countdown) run_.state().repeat = kept.repeat & kEveryDay;

    // When the action is due, in local time: a countdown's from its place on the monotonic clock.
    const LocalMs dueMs = kept.countdown ? now + (kept.dueMonotonicMs - platform_.monotonicMs()) : kept.dueSecond * 1000;
    const std::int64_t due = secondOf(dueMs);
    // A countdown shows its count on the next tick and acts on the tick after "( 1 )".
    const bool passed = sameBoot && due <= secondOf(now) + (kept.countdown ? 1 : 0);
    // Passed while the program was gone: a moment ago (a kill and a restart) it is still done, after a
    // warning; longer ago it is not.
    const bool missed = passed && now - dueMs > kMissedGraceSeconds * 1000LL;
    if (missed) {
        const bool repeats = !kept.countdown && run_.state().repeat != 0;
        if (repeats)
            dispatch(executeButton, Event::Click);  // counts on to its next day
        else
            platform_.keepRun(std::nullopt);
        platform_.tellMissed(
            {.action = kept.action, .dueSecond = due, .why = MissReason::notRunning, .repeats = repeats});
    } else if (passed) {
        const TimeParts target{truncToInt(keptNumber(kept.fields[0]) * 3600), truncToInt(keptNumber(kept.fields[1]) * 60),
                               truncToInt(keptNumber(kept.fields[2]))};
        run_.catchUp(kept.countdown ? RunKind::countdown : RunKind::timed, target);
    } else {
        // The fields say whether and how the window's run starts; a countdown's seconds left are the kept
        // due time's.
        dispatch(executeButton, Event::Click);
        if (kept.countdown && run_.state().kind == RunKind::countdown) {
            run_.countDown(due - secondOf(now) - 1);
            run_.state().putOff = kept.putOff;
        }
        // A timed run put off counts to the second it was put off to, in the boot it was put off in. A
        // put-off does not outlive a reboot: a repeating run of an earlier boot counts to its clock time,
        // as a standing schedule, never to a time put off hours before the machine went down.
        if (sameBoot && !kept.countdown && kept.putOff > 0) run_.resumePutOff(kept.dueSecond, kept.putOff);
        // Fields edited to a countdown of nothing start no run: nothing to take up.
        if (!run_.state().active()) platform_.keepRun(std::nullopt);
    }
    if (sameBoot && run_.state().active() && !missed) platform_.tellKeptRun(kept, true);
    keep();
}

void App::changeSettings(const Settings& changed) {
    settings_.warnings = changed.warnings;
    settings_.repeat = changed.repeat & kEveryDay;
    settings_.keepAwake = changed.keepAwake;
    settings_.presets = tidyPresets(changed.presets);
    settings_.quarterChime = changed.quarterChime;
    settings_.quiet = changed.quiet;
    settings_.conditionDefaults = changed.conditionDefaults;
    settings_.quietHours = changed.quietHours;
    settings_.voiceVolume = changed.voiceVolume;
    run_.state().warnAt = settings_.warnings;
    keep();
    armWake();  // the chimes to wake for may have changed
}

// Called after every event: writes what changed of the settings and of the run, and shows a repeating
// run's schedule.
void App::keep() {
    if (ended_) return;
    // The chime boxes are settings of their own; the mode and the fields are those of the last run
    // started, the action the one chosen between runs.
    settings_.hourlyChime = form_.checked(hourlyChimeBox);
    settings_.halfHourChime = form_.checked(halfHourChimeBox);
    if (run_.state().active() && run_.state().serial != settingsSerial_ && run_.state().kind != RunKind::processExit &&
        run_.state().kind != RunKind::condition) {
        settingsSerial_ = run_.state().serial;
        settings_.countdownMode = run_.state().kind == RunKind::countdown;
        settings_.fields = fieldTexts(form_);
    }
    // Between runs the days and the action chosen are the next run's (a run taken up, or started from
    // outside the window, kept its own while it lasted).
    if (!run_.state().active()) {
        run_.state().repeat = settings_.repeat;
        actionForRun(settings_.action);
    }
    if (settings_ != settingsKept_) {
        settingsKept_ = settings_;
        platform_.keepSettings(settings_);
    }
    if (std::exchange(volumeGiven_, settings_.voiceVolume) != settings_.voiceVolume)
        platform_.setVoiceVolume(settings_.voiceVolume);

    // The run, from the moment it has a due time until it is over. Not kept: a process-exit run (the
    // process it waits for is the program's own business only while it runs), a run whose action the
    // system has taken, and one the user ended by closing the program, unless it repeats. Nor a condition
    // run: whether the user is away or the machine quiet is known from the readings of this start only,
    // and one taken up after a restart would have no period held behind it.
    const bool wanted = exiting_ ? run_.state().repeats() : !run_.state().accepted;  // a schedule outlives the program
    if (!run_.state().active() || run_.state().kind == RunKind::processExit || run_.state().kind == RunKind::condition ||
        !run_.state().dueSecond || !wanted) {
        if (keptRun_) {
            keptRun_.reset();
            platform_.keepRun(std::nullopt);
        }
    } else if (!keptRun_ || run_.state().serial != keptSerial_ || keptRun_->dueSecond != *run_.state().dueSecond) {
        keptSerial_ = run_.state().serial;
        // A timed run's due time on the monotonic clock, read as a countdown's is: the wall clock first.
        const LocalMs now = platform_.nowMs();
        const std::int64_t dueMonotonicMs = run_.state().dueMonotonicMs
                                                ? *run_.state().dueMonotonicMs
                                                : platform_.monotonicMs() + (*run_.state().dueSecond * 1000 + kMidSecond - now);
        keptRun_ = KeptRun{.countdown = run_.state().kind == RunKind::countdown,
                           .action = run_.state().action,
                           .fields = fieldTexts(form_),
                           .repeat = run_.state().repeats() ? run_.state().repeat : Weekdays{0},
                           .dueSecond = *run_.state().dueSecond,
                           .dueMonotonicMs = dueMonotonicMs,
                           .putOff = run_.state().putOff,
                           .bootId = platform_.bootId()};
        platform_.keepRun(keptRun_);
    }

    std::optional<Schedule> schedule;
    if (run_.state().repeats()) schedule = scheduleOf(run_.state());
    if (schedule != scheduleShown_) {
        scheduleShown_ = schedule;
        platform_.showSchedule(schedule);
    }
    run_.stopSamplingUnlessWanted();
    holdAwake();

    // The tray menu's usual runs: the presets do the window's action.
    std::pair<std::vector<UsualRun>, std::vector<UsualRun>> usual{{}, settings_.recent};
    for (std::int64_t seconds : settings_.presets) usual.first.push_back({true, seconds, settings_.action});
    if (usual != usualShown_) {
        usualShown_ = usual;
        platform_.showUsualRuns(usual.first, usual.second);
    }

    const bool putOffOffered = !exiting_ && run_.mayPutOff(kPutOffStep);
    if (putOffOffered != putOffOffered_) {
        putOffOffered_ = putOffOffered;
        platform_.offerPutOff(putOffOffered);
    }
}

}  // namespace vintaro
