// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The once-a-second timer grid: when ticks land, in which order, and what a late or early wakeup does.

#include <gtest/gtest.h>

#include <random>

#include "clock/clock.h"
#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

// Records each tick of every timer with its virtual time, through the form's mirror.
struct TickLog {
    // The lambda captures `this`, so a log must stay at one address and outlive the last write it
    // is to record.
    explicit TickLog(test::Program& p) {
        p.app.mirror = [this, &p](const Control& c, Prop prop) {
            if (c.name == clockLabel && prop == Prop::text) clock.emplace_back(p.sim.nowMs(), *c.text);
        };
    }
    std::vector<std::pair<LocalMs, std::string>> clock;
};

TEST(Grid, ASimulatedDayWithLateWakeupsShowsEverySecondExactlyOnce) {
    // Starting at noon on 31 December takes the day across midnight, month and year. The offset of
    // 437 ms leaves room for the last tick: at most 299 ms late, it still lands before the run
    // ends.
    const LocalMs start = at(2024, 12, 31, 12, 0, 0, 437);
    test::Program p(start);
    // A fixed seed makes the same delays come up on each run, so a failure can be reproduced.
    std::mt19937 random(20241231);
    p.sim.lateness = [&] { return static_cast<int>(random() % 300); };
    TickLog log(p);

    p.runTo(start + 86'400'000);

    ASSERT_EQ(log.clock.size(), 86'400u);
    for (std::size_t i = 0; i < log.clock.size(); ++i) {
        // The division drops the 437 ms, so tick 0 belongs to 12:00:01.000 and tick 86,399 to
        // 12:00:00 the next day.
        const LocalMs second = (start / 1000 + 1 + static_cast<LocalMs>(i)) * 1000;
        ASSERT_EQ(log.clock[i].second, clockText(toDateTime(second))) << i;
        ASSERT_GE(log.clock[i].first, second + kTickDelayMs) << "tick before its second";
        ASSERT_LT(log.clock[i].first, second + 1000) << "tick outside its second";
    }
}

TEST(Grid, DueTimersTickInTableOrderInOneWakeup) {
    test::Program p(at(12, 0, 0, 300));
    std::vector<std::string> order;
    p.app.mirror = [&](const Control& c, Prop prop) {
        if (prop == Prop::text &&
            (c.name == clockLabel || c.name == workHoursField || c.name == noticeLabel))
            order.push_back(c.name);
    };
    p.type(minutesField, "01");
    p.click(countdownModeBox);
    p.click(executeButton);
    // Setting up the run may write these controls too; what remains to be recorded is the single
    // boundary at 12:00:01.
    order.clear();
    p.runTo(at(12, 0, 1, 500));
    EXPECT_EQ(order, (std::vector<std::string>{std::string(clockLabel), std::string(workHoursField),
                                               std::string(noticeLabel)}));
}

TEST(Grid, ATimerStartedMidSecondFirstTicksAtTheNextBoundary) {
    test::Program p(at(12, 0, 0, 300));
    // One millisecond before a boundary: a timer counting a full second from its start would first
    // tick at 12:00:06.999, not just after 12:00:06.
    p.runTo(at(12, 0, 5, 999));
    p.app.formForTest().start(targetTimer);  // targetTick writes the notice label on each tick
    EXPECT_EQ(p.text(noticeLabel), "( xxxxx )");
    p.runTo(at(12, 0, 6, 0));
    EXPECT_EQ(p.text(noticeLabel), "( xxxxx )");
    p.runTo(at(12, 0, 6, kTickDelayMs));
    EXPECT_NE(p.text(noticeLabel), "( xxxxx )");
}

TEST(Grid, RestartingARunningTimerKeepsItOnTheGrid) {
    test::Program p(at(12, 0, 0, 300));
    TickLog log(p);
    p.runTo(at(12, 0, 1, 400));
    p.app.formForTest().start(clockTimer);
    p.runTo(at(12, 0, 3, 500));
    // Ticks counted from the restart would come at 2.400 and 3.400, also three in all, so the
    // times below decide, not the count.
    ASSERT_EQ(log.clock.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(log.clock[i].first, at(12, 0, 1 + i, kTickDelayMs));
}

TEST(Grid, AClockSetBackOrForwardKeepsTicking) {
    test::Program p(at(12, 0, 0, 300));
    p.runTo(at(12, 0, 10, 500));
    // An hour back: a grid waiting for a second later than the last one ticked would stay silent
    // until 12:00:11.
    p.sim.jumpTo(at(11, 0, 0, 500));
    p.run(1000);
    EXPECT_EQ(p.text(clockLabel), "（2024-5-1 ※ 11：0：1）");
    p.sim.jumpTo(at(15, 30, 0, 200));
    p.run(1000);
    EXPECT_EQ(p.text(clockLabel), "（2024-5-1 ※ 15：30：1）");
}

TEST(Grid, AWakeupThatLandsInTheSameSecondDoesNotTickTwice) {
    test::Program p(at(12, 0, 0, 300));
    TickLog log(p);
    p.runTo(at(12, 0, 1, 500));
    ASSERT_EQ(log.clock.size(), 1u);
    p.sim.jumpTo(at(12, 0, 1, 200));  // the wall clock was slewed back a little before the next wakeup
    // Stops short of 12:00:02, so a second entry here could come from nothing but 12:00:01 ticking
    // again.
    p.runTo(at(12, 0, 1, 900));
    EXPECT_EQ(log.clock.size(), 1u);
    p.runTo(at(12, 0, 2, 100));
    EXPECT_EQ(log.clock.size(), 2u);
}

TEST(Grid, NoTimerRunningMeansNoWakeups) {
    test::Program p(at(12, 0, 0, 300));
    for (ControlName t : kTimerOrder) p.app.formForTest().stop(t);
    const std::string shown = p.text(clockLabel);
    p.run(10'000);
    EXPECT_EQ(p.text(clockLabel), shown);
    // Starting one timer must set the wakeups going again after ten seconds without any.
    p.app.formForTest().start(clockTimer);
    p.run(2'000);
    EXPECT_NE(p.text(clockLabel), shown);
}

}  // namespace
}  // namespace vintaro
