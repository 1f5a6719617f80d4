// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "core/datetime.h"

#include "core/text.h"

namespace vintaro {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (Howard Hinnant's algorithms).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

}  // namespace

DateTime toDateTime(LocalMs ms) {
    const std::int64_t secs = secondOf(ms);
    std::int64_t days = secs / 86400;
    std::int64_t inDay = secs % 86400;
    if (inDay < 0) {
        inDay += 86400;
        --days;
    }
    DateTime dt;
    civilFromDays(days, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(inDay / 3600);
    dt.minute = static_cast<int>(inDay / 60 % 60);
    dt.second = static_cast<int>(inDay % 60);
    return dt;
}

LocalMs toLocalMs(const DateTime& dt) {
    const std::int64_t days = daysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day));
    return ((days * 24 + dt.hour) * 60 + dt.minute) * 60000 + dt.second * 1000LL;
}

std::string dateTimeText(const DateTime& dt) {
    return concatTexts(toText(dt.year), "年", toText(dt.month), "月", toText(dt.day), "日", toText(dt.hour), "时",
                       toText(dt.minute), "分", toText(dt.second), "秒");
}

}  // namespace vintaro
