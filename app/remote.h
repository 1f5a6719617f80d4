#pragma once
// What can be asked of the program from outside its window: from the command line, and from another
// start or a script over D-Bus. Every argument is checked strictly; a bad one changes nothing.

#include <cstdint>
#include <optional>
#include <string_view>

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
// `action`, when given, is chosen for the run once an active one has been cancelled.
void scheduleAt(App& app, ClockTime at, std::optional<Action> action = {});
void scheduleIn(App& app, std::int64_t seconds, std::optional<Action> action = {});
void cancelRun(App& app);
// The days the timed runs to come repeat on (0: once), as the settings dialog chooses them.
void setRepeat(App& app, Weekdays days);
// Chooses the action of the runs to come; refused (false) while a run is active, whose action stays.
bool chooseAction(App& app, Action action);
// Starts a run that acts when the process `target` names (a pid, or a name) ends, cancelling a run
// already active first. A process that is not there, or not the user's, starts nothing.
ProcessError whenExits(App& app, std::string_view target, std::optional<Action> action = {});

// A process's id or name as a start or D-Bus gives it: 1 to 255 characters, no slash, no control
// character (a name is what the process calls itself, never a path).
bool plausibleProcessTarget(std::string_view target);
void sayTime(App& app);
void showWindow(App& app);

// The seconds left before the action is requested, or -1 when no run counts down (none is active, or
// one waits for its process to end).
std::int64_t runSecondsLeft(const App& app);

}  // namespace vintaro
