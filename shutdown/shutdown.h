#pragma once
// Shutdown scheduling: the countdown and target-time engines, the buttons and boxes that drive them,
// the once-a-second trigger that asks for the run's action, and the warnings before it.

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

// Shows `n` seconds left in the notice label; the run keeps the number.
void showSecondsLeft(Form& form, RunState& run, std::int64_t n);

// Hours × 3600 + minutes × 60 + seconds of the three time fields, summed as reals and cut to an integer.
std::int32_t fieldsTotalSeconds(const Form& form);

// The countdown a run with nothing entered counts: 10 hours 30 minutes.
inline constexpr std::int64_t kDefaultCountdownSeconds = 10 * 3600 + 30 * 60;

// Countdown (倒时关机): a run that counts `seconds` down once a second, the window locked as execute
// locks it. A countdown from the entered fields leaves execute on, so it can be started again from
// them; the default run (`defaultRun`, nothing entered) shows its duration in the fields and locks all.
void startCountdownRun(Form& form, Platform& platform, RunState& run, std::int64_t seconds, bool defaultRun);
// Counts the active run's `seconds` down from the next tick, which shows them.
void countDown(Form& form, Platform& platform, RunState& run, std::int64_t seconds);
// The seconds a countdown has left at monotonic `monotonicMs`, from its due time.
std::int64_t countdownLeft(const RunState& run, std::int64_t monotonicMs);
void countdownTick(Form& form, Platform& platform, RunState& run);

// The clock time typed into the three fields.
TimeParts targetOf(const Form& form);

// Timed run (定时关机) to the clock time `target`, the window locked for it.
void startTimedRun(Form& form, Platform& platform, RunState& run, const TimeParts& target);

// Seconds from `now` until `target`: later today (part by part, not by total) counts to it; otherwise
// it counts to tomorrow from the last second of the day, 23:59:59.
std::int64_t secondsUntilTarget(const TimeParts& target, const TimeParts& now);

// The same for a run that repeats on `days` (none: once): on to the first of them the clock time
// still comes on, and later than the local second `after` (the day it last acted).
std::int64_t secondsUntilRepeat(const TimeParts& target, LocalMs now, Weekdays days,
                                std::optional<std::int64_t> after = std::nullopt);

// Timed run (定时关机): shows the seconds until the run's clock time. A target that passed while the
// run was active is acted on at once.
void targetTick(Form& form, Platform& platform, RunState& run);

// The window while a run is locked in: the cancel item on, the modes, fields and execute off.
void lockForRun(Form& form);

void onTimedModeClick(Form& form);
void onCountdownModeClick(Form& form);
// Starts the ticked mode from the fields, read once here. A time field whose text is not a number is
// marked and starts nothing, and so are all three for a countdown of zero seconds or less (all of them
// "00" is the default run).
void onExecuteClick(Form& form, Platform& platform, RunState& run);
void onCancelClick(Form& form, Platform& platform, RunState& run);

// Speaks the time on the full hour, and asks for the run's action on the second the notice shows 1.
void chimeTick(Form& form, Platform& platform, Routines& routines, RunState& run);

// Speaks the time at half past, the same way, when 半点报时 is ticked. One announcement at a time:
// a half-hour and an hourly one never overlap.
void halfHourTick(Form& form, Platform& platform, Routines& routines);

// "1:29:58": hours, then minutes and seconds with two digits.
std::string clockDuration(std::int64_t seconds);

// The time left before the run's action, while it counts down (for the tray tip and the warnings).
std::optional<TimeLeft> timeLeft(const RunState& run);

// Warns the user 5 minutes, 1 minute and 10 seconds before the action, each once, and only those
// still ahead when the run started; called whenever the notice label changes.
void warnBeforeAction(Platform& platform, RunState& run);

// Stops the target engine and asks the system for the run's action, unless it has taken it already or
// an earlier request is still unanswered.
void requestAction(Form& form, Platform& platform, RunState& run);

// Asks again for the action of a run whose second has passed while the system has not taken it (a
// countdown's notice has moved on to "( 0 )" by then).
void askAgain(Platform& platform, RunState& run);

// Stops the engines and the trigger: once the user has asked to exit, nothing may power off.
void stopShutdown(Form& form);

// What the system's answer means for the run: accepted (or already under way) is not asked again; a
// refusal, and a request left unanswered, are each told once per run and asked again on the next tick.
// Suspend, hibernate and lock, once taken, end the run and return the window to idle.
void onActionReply(Form& form, Platform& platform, RunState& run, const ActionReply& reply);

// A process-exit run (程序结束时): waits for `process` to end with the window locked as for a timed run,
// then warns once and counts the last kProcessExitGrace seconds down like a countdown.
void startProcessExitRun(Form& form, Platform& platform, RunState& run, const ProcessFound& process);
void onWatchedProcessEnded(Form& form, Platform& platform, RunState& run);

// Warns once and counts the last kProcessExitGrace seconds down before the run's action (a process-exit
// run whose process has ended, a kept run whose time passed while the program was not running).
void countGrace(Form& form, Platform& platform, RunState& run);

// A run of `kind` (a timed one's clock time `target`), kept by a program that ended before its due
// time and started again after it: the window is locked as for a timed run and the grace seconds are
// counted at once.
void catchUp(Form& form, Platform& platform, RunState& run, RunKind kind, const TimeParts& target);

// The next day a repeating run comes on: the run begins again, warnings and all, and counts to it.
void nextOccurrence(Form& form, Platform& platform, RunState& run);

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

// Before the ticks of a second that follows `lapse`: a timed run whose due second went by in it more
// than the grace ago, and a run whose action was asked for and not yet taken, after a sleep or stall
// longer than the grace, are missed (missRun). A countdown counts only the time the machine is awake,
// so a sleep does not bring its end nearer; after a long sleep or stall that leaves it
// kProcessExitGrace seconds or fewer, it warns again and counts them anew, so it never acts the moment
// the user comes back.
void afterLapse(Form& form, Platform& platform, RunState& run, const Lapse& lapse);

// A run that is not acted on: one that repeats counts on to its next day, a one-off ends as after
// cancel. The user is told why (and offered a one-off's action now).
void missRun(Form& form, Platform& platform, RunState& run, MissReason why, std::int64_t dueSecond);

// A run that acts at once because the user asked for it (the action a missed run's notice offered): the
// window is locked as for a timed run, the notice shows "( 1 )", and the action goes out as the
// trigger's does, asked again each second until the system takes it.
void actNow(Form& form, Platform& platform, RunState& run);

}  // namespace vintaro
