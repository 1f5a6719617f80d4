// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Requests from outside the window (command line, D-Bus): the strict reading of times and durations,
// and that each request acts as the same clicks in the window would.

#include <gtest/gtest.h>

#include "app/remote.h"
#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

TEST(Remote, ATimeOfDayIsHoursMinutesAndOptionalSeconds) {
    struct Case {
        const char* text;
        std::optional<ClockTime> time;
    };
    const std::optional<ClockTime> bad;
    const Case cases[] = {
        {"22:30", ClockTime{22, 30, 0}}, {"7:05:09", ClockTime{7, 5, 9}}, {"00:00", ClockTime{0, 0, 0}},
        {"23:59:59", ClockTime{23, 59, 59}}, {"25:00", bad},           {"24:00", bad},
        {"12:60", bad},                  {"12:5", bad},                 {"12:05:7", bad},
        {"123:00", bad},                 {"12", bad},                   {"12:00:00:00", bad},
        {" 12:00", bad},                 {"-1:00", bad},                {"+1:00", bad},
        {"", bad},                       {"１２:００", bad},
    };
    for (const Case& c : cases) EXPECT_EQ(parseClockTime(c.text), c.time) << '"' << c.text << '"';
}

TEST(Remote, ADurationIsUnitsInOrderOrColonsFromOneSecondTo99Hours) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> seconds;
    };
    const std::optional<std::int64_t> bad;
    const Case cases[] = {
        {"90", 90},          {"90s", 90},       {"45m", 2700},          {"2h", 7200},     {"1h30m", 5400},
        {"1h30m15s", 5415},  {"1h15s", 3615},   {"1:30:00", 5400},      {"30:00", 1800},  {"99:59:59", 359999},
        {"0", bad},          {"-5", bad},       {"1x", bad},            {"1h30", bad},    {"30m1h", bad},
        {"1m1m", bad},       {"100:00:00", bad}, {"1:60:00", bad},      {"1:5", bad},     {"h", bad},
        {"", bad},           {"1.5h", bad},     {"360000", bad},        {std::string(10000, '9'), bad},
        {"1 h", bad},
    };
    for (const Case& c : cases) EXPECT_EQ(parseDuration(c.text), c.seconds) << '"' << c.text.substr(0, 20) << '"';
}

TEST(Remote, ASchedulingRequestActsAsTypingAndExecuteCancellingARunningOneFirst) {
    test::Program p(at(22, 0, 0, 300));
    scheduleIn(p.app, 5400);
    EXPECT_EQ(runSecondsLeft(p.app), 5400) << "current at once, before the first tick shows it";
    EXPECT_TRUE(p.app.form().checked(countdownModeBox));
    EXPECT_EQ(p.text(hoursField), "01");
    EXPECT_EQ(p.text(minutesField), "30");
    p.run(1'000);
    EXPECT_EQ(p.text(noticeLabel), "( 5400 )");
    EXPECT_EQ(runSecondsLeft(p.app), 5400);

    scheduleAt(p.app, {22, 30, 0});  // a run is active: cancelled first, then the timed run starts
    EXPECT_TRUE(p.app.form().checked(timedModeBox));
    EXPECT_FALSE(p.app.form().checked(countdownModeBox));
    EXPECT_FALSE(p.app.form().running(countdownTimer));
    EXPECT_EQ(p.text(noticeLabel), "( 1799 )");
    EXPECT_EQ(runSecondsLeft(p.app), 1799);

    cancelRun(p.app);
    EXPECT_EQ(p.text(noticeLabel), "( xxxxx )");
    EXPECT_EQ(runSecondsLeft(p.app), -1);
    p.run(3'600'000);
    EXPECT_TRUE(p.sim.powerOffs.empty());
}

// A run from outside the window (command line, D-Bus) does its own action, power-off when none is given,
// whatever the window has chosen; the window shows that action while the run lasts, and its own choice,
// which the settings keep, comes back when it is over.
TEST(Remote, ARunFromOutsidePowersOffUnlessToldAndTheWindowKeepsItsOwnChoice) {
    enum class How { in, at, whenExits };
    struct Case {
        const char* what;
        How how;
        std::optional<Action> given;
    };
    const Case cases[] = {
        {"--in", How::in, std::nullopt},
        {"--at", How::at, std::nullopt},
        {"--when-exits", How::whenExits, std::nullopt},
        {"--action reboot --in", How::in, Action::reboot},
        {"--action lock --at", How::at, Action::lock},
        {"--action hibernate --when-exits", How::whenExits, Action::hibernate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Program p(at(22, 29, 48, 300));
        p.sim.processes = {{4242, "download"}};
        std::vector<Action> shown;
        p.app.actionChosen = [&](Action a) { shown.push_back(a); };
        ASSERT_TRUE(chooseAction(p.app, Action::suspend));  // the window's, kept
        const Action expected = c.given.value_or(Action::powerOff);
        switch (c.how) {
            case How::in:
                c.given ? scheduleIn(p.app, 11, *c.given) : scheduleIn(p.app, 11);
                break;
            case How::at:
                c.given ? scheduleAt(p.app, {22, 30, 0}, *c.given) : scheduleAt(p.app, {22, 30, 0});
                break;
            case How::whenExits:
                ASSERT_EQ(c.given ? whenExits(p.app, "download", *c.given) : whenExits(p.app, "download"),
                          ProcessError::none);
                p.runTo(at(22, 29, 49, 500));
                p.sim.endProcess(4242);
                break;
        }
        EXPECT_EQ(p.app.run().action, expected);
        EXPECT_EQ(shown.back(), expected) << "the window names the run's action while it lasts";
        p.runTo(at(22, 30, 5, 0));
        ASSERT_EQ(p.sim.requests.size(), 1u);
        EXPECT_EQ(p.sim.requests[0].second, expected);
        for (const Settings& kept : p.sim.keptSettings) EXPECT_EQ(kept.action, Action::suspend);
        EXPECT_EQ(p.app.settings().action, Action::suspend);

        cancelRun(p.app);  // or over by itself, for those that keep the session
        EXPECT_EQ(p.app.run().action, Action::suspend) << "the window's own choice is back";
        EXPECT_EQ(shown.back(), Action::suspend);
        p.click(countdownModeBox);
        p.type(secondsField, "5");
        p.click(executeButton);
        p.runTo(at(22, 30, 12, 0));
        ASSERT_EQ(p.sim.requests.size(), 2u);
        EXPECT_EQ(p.sim.requests[1].second, Action::suspend) << "the window's run does the window's action";
    }
}

// A script's run does the same every time: a run that chose an action leaves nothing behind for the next.
TEST(Remote, AnActionGivenForOneRunIsNotTheNextOnes) {
    test::Program p(at(22, 29, 48, 300));
    p.sim.processes = {{4242, "download"}};
    scheduleIn(p.app, 2, Action::suspend);
    p.runTo(at(22, 29, 52, 0));
    ASSERT_EQ(p.sim.requests.size(), 1u);
    EXPECT_EQ(p.sim.requests[0].second, Action::suspend);
    EXPECT_FALSE(p.app.run().active()) << "a sleep taken ends its run";
    EXPECT_EQ(p.app.settings().action, Action::powerOff);

    ASSERT_EQ(whenExits(p.app, "download"), ProcessError::none);
    p.sim.endProcess(4242);
    p.runTo(at(22, 30, 10, 0));
    ASSERT_EQ(p.sim.requests.size(), 2u);
    EXPECT_EQ(p.sim.requests[1].second, Action::powerOff);
}

// A run taken up after a kill does its own action too, and leaves the window's choice as it was kept.
TEST(Remote, ARunTakenUpKeepsItsActionAndTheWindowItsChoice) {
    test::Program p(at(22, 29, 48, 300));
    Settings settings;
    settings.action = Action::lock;
    p.app.restore(settings, KeptRun{.action = Action::reboot,
                                    .fields = {"22", "30", "00"},
                                    .dueSecond = secondOf(at(22, 30, 0)),
                                    .bootId = p.sim.boot});
    EXPECT_EQ(p.app.run().action, Action::reboot);
    EXPECT_EQ(p.app.settings().action, Action::lock);
    for (const Settings& kept : p.sim.keptSettings) EXPECT_EQ(kept.action, Action::lock);
    cancelRun(p.app);
    EXPECT_EQ(p.app.run().action, Action::lock);
}

}  // namespace
}  // namespace vintaro
