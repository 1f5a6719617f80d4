#pragma once
// What a start asks of the program, from its command line: carried out by the instance that runs, or
// handed over to it over D-Bus.

#include <QString>
#include <cstdint>
#include <optional>

#include "app/remote.h"

namespace vintaro {

// What one start asks for besides its own options.
struct Request {
    std::optional<Action> action;
    std::optional<ClockTime> at;
    std::optional<Weekdays> every;  // with `at`: the days it repeats on (0: once)
    std::optional<std::int64_t> in;
    std::optional<QString> whenExits;  // a pid or a process name
    bool cancel = false;
    bool sayTime = false;
    bool minimized = false;
    bool dryRun = false;
};

}  // namespace vintaro
