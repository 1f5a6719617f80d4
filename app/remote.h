// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// What can be asked of the program from outside its window: from the command line, and from another
// start or a script over D-Bus. Every argument is checked strictly; a bad one changes nothing.

#include <array>
#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "app/app.h"

namespace vintaro {

struct ClockTime {
    int hour, minute, second;
    bool operator==(const ClockTime&) const = default;
};

// "HH:MM" or "HH:MM:SS": hours 0–23 with one or two digits, minutes and seconds with two.
std::optional<ClockTime> parseClockTime(std::string_view text);

// A duration of 1 s to 99:59:59: "90" or "90s" (seconds), "45m", "2h", "1h30m", "1h30m15s", "1:30:00"
// or "30:00" (minutes and seconds).
std::optional<std::int64_t> parseDuration(std::string_view text);
inline constexpr std::int64_t kLongestDuration = 99 * 3600 + 59 * 60 + 59;

// Each acts as if the user had done it in the window: typed the fields and pressed execute (cancelling
// a run already active first), pressed cancel, or restored the window.
// A run started from outside does `action`, power-off unless the caller says otherwise, whatever the
// window has chosen: a script's run does the same thing every time. The window shows the run's action
// while the run lasts, and its own choice again once it is over (see actionForRun).
void scheduleAt(App& app, ClockTime at, Action action = Action::powerOff);
void scheduleIn(App& app, std::int64_t seconds, Action action = Action::powerOff);
void cancelRun(App& app);
// Puts the active run's action off by `seconds` (1 to kLongestPutOff), as 延后 10 分钟 does by ten minutes:
// false when no run can be put off (none is active, one waits for its process, the system has taken
// its action, or its put-offs would come to more than kLongestPutOff).
bool putOff(App& app, std::int64_t seconds);
// The days the timed runs to come repeat on (0: once), as the settings dialog chooses them.
void setRepeat(App& app, Weekdays days);
// Chooses the window's action, which the runs started from its controls take and the settings keep;
// refused (false) while a run is active, whose action stays.
bool chooseAction(App& app, Action action);
// The action of the run about to start (no run is active), for that run only: the window's own choice
// stays as it was, and comes back when the run ends.
void actionForRun(App& app, Action action);
// Starts a run that acts when the process `target` names (a pid, or a name) ends, cancelling a run
// already active first. A process that is not there, or not the user's, starts nothing.
ProcessError whenExits(App& app, std::string_view target, Action action = Action::powerOff);

// Starts a run that acts once all `conditions` hold at once (each kind once, at most one of each),
// cancelling a run already active first. The kind whose readings cannot be had at all: nothing starts.
std::optional<ConditionKind> whenQuiet(App& app, const std::vector<Condition>& conditions,
                                       Action action = Action::powerOff);

// A condition as a start or D-Bus gives it, checked: idle "10m"; media "" (the default period) or
// "30s"; cpu "10%" or "10%:5m" (1 to 99 percent); network "50K" or "50K:5m" (bytes per second, with K
// for a thousand and M for a million, 1 B/s to 1000M). The periods are durations as parseDuration
// takes them; one not given is `defaults`'.
std::optional<Condition> parseCondition(ConditionKind kind, std::string_view text, const ConditionDefaults& defaults);
// A duration as these write it: "10m", "1h30m", "45s".
std::string durationValue(std::int64_t seconds);
// The defaults as the value of each kind, in the order of kConditionKinds: "10m", "30s", "10%:5m",
// "50K:5m"; parseCondition reads each back as it was.
std::array<std::string, 4> conditionValues(const ConditionDefaults& defaults);
// "idle=10m", "media", "cpu=10%:5m", "network=50K": a condition with its kind, as D-Bus gives them.
std::optional<Condition> parseKeyedCondition(std::string_view text, const ConditionDefaults& defaults);

// A process's id or name as a start or D-Bus gives it: 1 to 255 characters, no slash, no control
// character (a name is what the process calls itself, never a path).
bool plausibleProcessTarget(std::string_view target);
void sayTime(App& app);
void showWindow(App& app);

// The seconds left before the action is requested, or -1 when no run counts down (none is active, or
// one waits for its process to end).
std::int64_t runSecondsLeft(const App& app);

}  // namespace vintaro
