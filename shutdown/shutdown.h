// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Shutdown scheduling: the arithmetic of the engines, the window's mode boxes and the chimes. The run
// itself, with the handlers that start, count and end it, is in shutdown/run.h.

#include <cstdint>
#include <optional>
#include <string>

#include "core/form.h"
#include "core/task.h"
#include "platform/platform.h"
#include "shutdown/state.h"

namespace vintaro {

// "( N )": how the notice label shows the seconds left.
std::string bracketed(std::int64_t n);

// Hours × 3600 + minutes × 60 + seconds of the three time fields, summed as reals and cut to an integer.
std::int32_t fieldsTotalSeconds(const Form& form);

// The countdown a run with nothing entered counts: 10 hours 30 minutes.
inline constexpr std::int64_t kDefaultCountdownSeconds = 10 * 3600 + 30 * 60;

// The seconds a countdown has left at monotonic `monotonicMs` (read with the wall clock at `now`), from
// its due time.
std::int64_t countdownLeft(const RunState& run, std::int64_t monotonicMs, LocalMs now);

// The clock time typed into the three fields.
TimeParts targetOf(const Form& form);

// Seconds from `now` until `target`: later today (part by part, not by total) counts to it; otherwise
// it counts to tomorrow from the last second of the day, 23:59:59.
std::int64_t secondsUntilTarget(const TimeParts& target, const TimeParts& now);

// The same for a run that repeats on `days` (none: once): on to the first of them the clock time
// still comes on, and later than the local second `after` (the day it last acted).
std::int64_t secondsUntilRepeat(const TimeParts& target, LocalMs now, Weekdays days,
                                std::optional<std::int64_t> after = std::nullopt);

// The window while a run is locked in: the cancel item on, the modes, fields and execute off.
void lockForRun(Form& form);

void onTimedModeClick(Form& form);
void onCountdownModeClick(Form& form);

// What the spoken clock does: which quarter hours it speaks on (the full hour with 正点报时, half past
// with 半点报时, a quarter past and a quarter to with the quarter chime), and the hours it keeps quiet
// in, if any. Local time as the clock shows it: across a daylight-saving change, by the new time.
struct ChimeRules {
    bool hourly = false;
    bool halfHour = false;
    bool quarter = false;
    std::optional<QuietHours> quiet{};
};

// Whether `minuteOfDay` (local) falls in the quiet hours.
bool inQuietHours(const QuietHours& quiet, int minuteOfDay);

// Whether a chime speaks at hour:minute: a quarter hour its rule asks for, outside the quiet hours.
bool chimeSpeaks(const ChimeRules& rules, int hour, int minute);

// Speaks the time at half past and at the quarters the rules ask for, the same way as on the hour.
void halfHourTick(Platform& platform, Routines& routines, const ChimeRules& rules);

// "1:29:58": hours, then minutes and seconds with two digits.
std::string clockDuration(std::int64_t seconds);

// The time left before the run's action, while it counts down (for the tray tip and the warnings).
std::optional<TimeLeft> timeLeft(const RunState& run);

// Stops the engines and the trigger: once the user has asked to exit, nothing may power off.
void stopShutdown(Form& form);

// The time between two looks at the active run (two ticks of the grid, a second apart unless something
// held them up), and what the platform told of it.
struct Lapse {
    std::int64_t wallMs = 0;       // how far local time moved on
    std::int64_t monotonicMs = 0;  // and the monotonic clock, which stands still while the machine sleeps
    bool slept = false;            // the machine slept in it (or was going to sleep)
    bool clockSet = false;         // the wall clock was set in it
};

// Why a due second `lateMs` behind now, passed in `lapse`, is not to be acted on; nothing when it is:
// it is at most kMissedGraceSeconds behind, or local time moved on by itself as much as a
// daylight-saving change moves it (an hour skipped in spring), which the run catches up.
std::optional<MissReason> missedBecause(const Lapse& lapse, std::int64_t lateMs);

// Takes `sample`, read at `nowMs` on the monotonic clock, into `state`: a quiet reading holds from the
// moment it stands for (an idle time's last input, a CPU or network reading's previous one), a busy one
// and one that could not be read undo the hold. Media with no player at all holds only once a player
// has been there: until then the run waits for one.
void takeSample(ConditionState& state, const Sample& sample, std::int64_t nowMs);
// Whether the condition has held for its whole period by `nowMs`: up to its last reading, or up to now
// for a reading that stands until the next.
bool conditionHolds(const ConditionState& state, std::int64_t nowMs);

}  // namespace vintaro
