#pragma once
// Shutdown scheduling: the countdown and target-time engines, the buttons and boxes that drive them,
// and the once-a-second trigger that powers the machine off.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/form.h"
#include "core/task.h"
#include "platform/platform.h"
#include "shutdown/state.h"

namespace vintaro {

// "( N )": the notice label's text, and what the trigger compares it with.
std::string bracketed(std::int64_t n);

// Hours × 3600 + minutes × 60 + seconds of three fields, summed as reals and cut to an integer.
std::int32_t fieldsTotalSeconds(const Form& form, ControlName hours, ControlName minutes, ControlName seconds);

// Countdown shutdown (倒时关机): counts the duration in the three fields down once a second.
void startCountdown(Form& form, CountdownState& cd);
void countdownTick(Form& form, CountdownState& cd);

// A clock time as the target engine compares it: each part already in seconds (hours × 3600, ...).
struct TimeParts {
    std::int64_t hour, minute, second;
    std::int64_t total() const { return hour + minute + second; }
};

// Seconds from `now` until `target`: later today (part by part, not by total) counts to it; otherwise
// it counts to tomorrow from the last second of the day, 23:59:59.
std::int64_t secondsUntilTarget(const TimeParts& target, const TimeParts& now);

// Timed shutdown (定时关机): shows the seconds until the clock time in the three fields. A target that
// passed while the run was active powers off at once.
void targetTick(Form& form, Platform& platform, RunState& run);

void onTimedModeClick(Form& form);
void onCountdownModeClick(Form& form);
// Starts the ticked mode. A time field whose text is not a number is marked and starts nothing.
void onExecuteClick(Form& form, Platform& platform, CountdownState& cd, RunState& run);
void onCancelClick(Form& form, Platform& platform, RunState& run);

// Speaks the time on the full hour, and powers off once the notice label reads "( 1 )".
void chimeTick(Form& form, Platform& platform, Routines& routines, RunState& run);

// Speaks the time at half past, the same way, when 选择框_半点报时 is ticked. One announcement at a time:
// a half-hour and an hourly one never overlap.
void halfHourTick(Form& form, Platform& platform, Routines& routines);

// The seconds the notice label shows ("( N )"), or none (idle, or not a count).
std::optional<std::int64_t> secondsLeft(std::string_view notice);

// "1:29:58": hours, then minutes and seconds with two digits.
std::string clockDuration(std::int64_t seconds);

// Warns the user 5 minutes, 1 minute and 10 seconds before the power-off request, each once, and only
// those still ahead when the run started; called whenever the notice label changes.
void warnBeforePowerOff(const Form& form, Platform& platform, RunState& run);

// Stops the target engine and asks the system to power off, unless it has already taken the request.
void requestPowerOff(Form& form, Platform& platform, const RunState& run);

// Stops the engines and the trigger: once the user has asked to exit, nothing may power off.
void stopShutdown(Form& form);

// What a reply to the power-off request means for the run: an accepted request (or one refused because
// a power-off is already under way) is not repeated; a refusal is told once per run.
void onPowerOffReply(Platform& platform, RunState& run, const PowerOffReply& reply);

// How a refusal is told: the reason in Chinese, then the system's own words. Empty for a request
// that was accepted or found a power-off already under way.
std::string refusalText(const PowerOffReply& reply);

}  // namespace vintaro
