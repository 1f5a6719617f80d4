// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Local calendar date-time. The platform reports wall-clock time as "local milliseconds": milliseconds
// since 1970-01-01 00:00:00 of the local time scale (UTC plus the zone offset), so seconds, days and
// the once-a-second grid can be worked out with plain arithmetic.

#include <cstdint>
#include <string>

namespace vintaro {

using LocalMs = std::int64_t;

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

DateTime toDateTime(LocalMs ms);
LocalMs toLocalMs(const DateTime& dt);

// "2024年5月1日13时0分0秒": plain decimal fields, each followed by its unit character.
std::string dateTimeText(const DateTime& dt);

// Whole seconds since the epoch, rounding down also before 1970.
constexpr std::int64_t secondOf(LocalMs ms) { return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); }

}  // namespace vintaro
