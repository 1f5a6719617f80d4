#pragma once
// The shutdown engines' state: the countdown's globals, and what the current run has learnt.

#include <cstdint>
#include <optional>
#include <string>

namespace vintaro {

// The countdown's globals. The integers start at 0 and the texts are missing until the first tick.
struct CountdownState {
    std::int32_t cdSecond = 0;
    std::optional<std::string> cdSecondText;
    std::int32_t cdMinute = 0;
    std::optional<std::string> cdMinuteText;
    std::int32_t cdHour = 0;
    std::optional<std::string> cdHourText;
    std::int32_t cdTotal = 0;
    std::int32_t cdTicksLeft = 0;
    std::int32_t cdStartTotal = 0;
};

// One shutdown run, from execute to cancel (or exit).
struct RunState {
    bool active = false;  // from a started execute to cancel
    // The seconds left when the run first showed them, and the last warning given (5 min, 1 min, 10 s).
    std::optional<std::int64_t> firstLeft;
    std::optional<int> lastWarning;
    // Timed run: the local second (LocalMs / 1000) in which its power-off is due, from the last tick.
    std::optional<std::int64_t> dueSecond;
    bool powerOffAccepted = false;  // the system took the request (or was already powering off)
    bool refusalTold = false;       // a refusal is told once per run
};

}  // namespace vintaro
