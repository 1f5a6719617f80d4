#pragma once
// The countdown's globals. The integers start at 0 and the texts are missing until the first tick.

#include <cstdint>
#include <optional>
#include <string>

namespace vintaro {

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

}  // namespace vintaro
