// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "clock/clock.h"

#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

TEST(ClockText, PlainDecimalFieldsWithFullWidthMarks) {
    struct Case {
        DateTime when;
        const char* shown;
    };
    const Case cases[] = {
        {{2024, 5, 1, 13, 5, 9}, "（2024-5-1 ※ 13：5：9）"},         {{2024, 1, 3, 9, 0, 0}, "（2024-1-3 ※ 9：0：0）"},
        {{2024, 12, 31, 23, 59, 59}, "（2024-12-31 ※ 23：59：59）"}, {{2025, 1, 1, 0, 0, 0}, "（2025-1-1 ※ 0：0：0）"},
        {{2024, 2, 29, 10, 10, 10}, "（2024-2-29 ※ 10：10：10）"},
    };
    for (const Case& c : cases) EXPECT_EQ(clockText(c.when), c.shown);
}

TEST(DateTimeText, UnitCharactersAfterEachField) {
    EXPECT_EQ(dateTimeText({2024, 5, 1, 13, 0, 0}), "2024年5月1日13时0分0秒");
}

TEST(LocalTime, RoundTripsAcrossYearAndLeapDay) {
    for (DateTime dt : {DateTime{2024, 2, 29, 23, 59, 59}, DateTime{1999, 12, 31, 0, 0, 1},
                        DateTime{2100, 3, 1, 12, 0, 0}, DateTime{1969, 12, 31, 23, 59, 59}})
        EXPECT_EQ(toDateTime(toLocalMs(dt)), dt);
    EXPECT_EQ(toDateTime(toLocalMs({2024, 12, 31, 23, 59, 59}) + 1000), (DateTime{2025, 1, 1, 0, 0, 0}));
}

TEST(ClockLabel, FilledAtStartThenOnEverySecond) {
    test::Program p(at(2024, 12, 31, 23, 59, 58, 400));
    EXPECT_EQ(p.text(clockLabel), "（2024-12-31 ※ 23：59：58）");
    p.runTo(at(2024, 12, 31, 23, 59, 59, 500));
    EXPECT_EQ(p.text(clockLabel), "（2024-12-31 ※ 23：59：59）");
    p.runTo(at(2025, 1, 1, 0, 0, 0, 500));
    EXPECT_EQ(p.text(clockLabel), "（2025-1-1 ※ 0：0：0）");
}

}  // namespace
}  // namespace vintaro
