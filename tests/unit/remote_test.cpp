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
    EXPECT_TRUE(p.app.form.checked(countdownModeBox));
    EXPECT_EQ(p.text(hoursField), "01");
    EXPECT_EQ(p.text(minutesField), "30");
    p.run(1'000);
    EXPECT_EQ(p.text(noticeLabel), "( 5400 )");
    EXPECT_EQ(runSecondsLeft(p.app), 5400);

    scheduleAt(p.app, {22, 30, 0});  // a run is active: cancelled first, then the timed run starts
    EXPECT_TRUE(p.app.form.checked(timedModeBox));
    EXPECT_FALSE(p.app.form.checked(countdownModeBox));
    EXPECT_FALSE(p.app.form.running(countdownTimer));
    EXPECT_EQ(p.text(noticeLabel), "( 1799 )");
    EXPECT_EQ(runSecondsLeft(p.app), 1799);

    cancelRun(p.app);
    EXPECT_EQ(p.text(noticeLabel), "( xxxxx )");
    EXPECT_EQ(runSecondsLeft(p.app), -1);
    p.run(3'600'000);
    EXPECT_TRUE(p.sim.powerOffs.empty());
}

}  // namespace
}  // namespace vintaro
