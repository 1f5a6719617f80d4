// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The two shutdown modes end to end on the simulated platform: what the notice label counts, which
// controls are locked, and when the power-off is asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "sim_fixture.h"
#include "app/remote.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

using test::at;

// A program with a record of every text written to the notice label.
struct Machine : test::Program {
    explicit Machine(LocalMs start = at(12, 0, 0, 400)) : Program(start) {
        app.mirror = [this](const Control& c, Prop prop) {
            if (c.name == noticeLabel && prop == Prop::text) notices.push_back(*c.text);
        };
    }
    void fields(std::string h, std::string m, std::string s) {
        type(hoursField, std::move(h));
        type(minutesField, std::move(m));
        type(secondsField, std::move(s));
    }
    void countdown(std::string h, std::string m, std::string s) {
        fields(std::move(h), std::move(m), std::move(s));
        click(countdownModeBox);
        click(executeButton);
    }
    bool running(ControlName timer) const { return app.form().running(timer); }
    std::vector<std::string> notices;
};

std::vector<std::string> counting(std::int64_t from, std::int64_t to) {
    std::vector<std::string> labels;
    for (std::int64_t n = from; n >= to; --n) labels.push_back("( " + std::to_string(n) + " )");
    return labels;
}

// ---- countdown (倒时关机)

TEST(Countdown, ThreeSecondsCountsThreeTwoOneZeroThenStops) {
    Machine r;
    r.countdown("00", "00", "03");
    r.run(3'000);
    EXPECT_EQ(r.notices, counting(3, 1));
    EXPECT_TRUE(r.running(countdownTimer));
    r.run(1'000);
    EXPECT_EQ(r.notices, counting(3, 0));
    EXPECT_FALSE(r.running(countdownTimer));
    ASSERT_EQ(r.sim.powerOffs.size(), 1u);
    EXPECT_EQ(r.sim.powerOffs[0], at(12, 0, 4, kTickDelayMs)) << "between ( 1 ) and ( 0 )";
    r.run(10'000);
    EXPECT_EQ(r.notices.size(), 4u);
    EXPECT_EQ(r.sim.powerOffs.size(), 1u);
}

TEST(Countdown, BorrowsFromTheHour) {
    Machine r;
    r.countdown("01", "00", "00");
    r.run(1'000);
    EXPECT_EQ(r.notices.back(), "( 3600 )");
    r.run(1'000);
    EXPECT_EQ(r.notices.back(), "( 3599 )");
    EXPECT_EQ(r.text(workHoursField), "0");
    EXPECT_EQ(r.text(workMinutesField), "59");
    EXPECT_EQ(r.text(workSecondsField), "59");
}

TEST(Countdown, AllZeroFieldsStartTheDefaultTenHoursThirty) {
    Machine r;
    r.countdown("00", "00", "00");
    EXPECT_EQ(r.text(hoursField), "10");
    EXPECT_EQ(r.text(minutesField), "30");
    EXPECT_EQ(runSecondsLeft(r.app), 37'800);
    r.run(1'000);
    EXPECT_EQ(r.notices.back(), "( 37800 )");
}

// A tick held up by a busy GUI thread loses no second: the count comes from the due time, and the
// action comes when it is due. A hold-up over the "( 1 )" second still shows it, so the trigger acts.
TEST(Countdown, ALateTickLosesNoSecond) {
    struct Case {
        const char* what;
        int lateMs;  // how late the wakeup asked for in 12:00:03 comes (the one for 12:00:04)
        std::vector<std::string> shown;
        LocalMs powerOff;
    };
    const Case cases[] = {
        {"0.9 s late", 900, {"( 5 )", "( 4 )", "( 3 )", "( 2 )", "( 1 )", "( 0 )"}, at(12, 0, 6, kTickDelayMs)},
        {"1.5 s late", 1'500, {"( 5 )", "( 4 )", "( 3 )", "( 1 )", "( 0 )"}, at(12, 0, 6, kTickDelayMs)},
        {"2.5 s late, over ( 1 )", 2'500, {"( 5 )", "( 4 )", "( 3 )", "( 1 )", "( 0 )"}, at(12, 0, 6, 501)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machine r(at(12, 0, 0, 400));
        r.countdown("00", "00", "05");  // "( 5 )" in 12:00:01, "( 1 )" in 12:00:05, the action in 12:00:06
        const int ms = c.lateMs;
        r.sim.lateness = [&r, ms] { return secondOf(r.sim.nowMs()) == secondOf(at(12, 0, 3, 0)) ? ms : 0; };
        r.runTo(at(12, 0, 20, 0));
        EXPECT_EQ(r.notices, c.shown);
        EXPECT_EQ(r.sim.powerOffs, std::vector<LocalMs>{c.powerOff});
    }
}

// The monotonic clock is read apart from the wall clock: a tick just after its wall boundary can read a
// millisecond or two before it on the monotonic clock, or well after it when the thread was held up.
TEST(Countdown, EverySecondShowsOnceWhenTheTwoClocksReadApart) {
    for (const int skewMs : {-2, -40, 2, 400}) {
        SCOPED_TRACE(skewMs);
        Machine r(at(12, 0, 0, 400));
        r.countdown("00", "00", "05");
        r.sim.setMonotonic(r.sim.monotonicMs() + skewMs);
        r.runTo(at(12, 0, 20, 0));
        EXPECT_EQ(r.notices, counting(5, 0));
        EXPECT_EQ(r.sim.powerOffs, std::vector<LocalMs>{at(12, 0, 6, kTickDelayMs)});
    }
}

// Durations with fields beyond their ranges, and runs of a day or more, still show the true number of
// seconds left on every tick, read "( 1 )" once and end in one power-off one second later.
TEST(Countdown, AnyDurationCountsItsTrueSecondsToAPowerOff) {
    struct Case {
        const char *h, *m, *s;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {"00", "00", "05", 5},      {"0", "75", "00", 4'500},    {"0", "0", "90", 90},
        {"24", "00", "00", 86'400}, {"30", "00", "00", 108'000}, {"99", "59", "59", 359'999},
        {"1.5", "0", "0", 5'400},   {"0", "0.5", "0", 30},       {"00", "59", "60", 3'600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.h) + ":" + c.m + ":" + c.s);
        const LocalMs executed = at(12, 0, 0, 400);
        Machine r(executed);
        r.countdown(c.h, c.m, c.s);
        r.runTo(executed + (c.seconds + 3) * 1000);
        ASSERT_EQ(r.notices, counting(c.seconds, 0));
        ASSERT_EQ(r.sim.powerOffs.size(), 1u);
        EXPECT_GT(r.sim.powerOffs[0] - executed, c.seconds * 1000);
        EXPECT_LE(r.sim.powerOffs[0] - executed, (c.seconds + 1) * 1000);
        EXPECT_FALSE(r.running(countdownTimer));
    }
}

// A countdown that could never act starts nothing (no locked window waiting for ever on "( 0 )"): its
// fields are marked as a field that is not a number is, until edited. Only all three exactly "00" is the
// default run.
TEST(Countdown, ZeroOrNegativeDurationsStartNothingAndAreMarked) {
    struct Case {
        const char *h, *m, *s;
    };
    const Case cases[] = {
        {"0", "0", "0"},    {"000", "", ""},  {"", "", ""},      {" ", " 0 ", "-0.5"},
        {"-5", "00", "00"}, {"0", "-1", "0"}, {"1", "-60", "0"}, {"00", "00", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.h) + ":" + c.m + ":" + c.s);
        Machine r;
        r.countdown(c.h, c.m, c.s);
        r.run(5'000);
        EXPECT_EQ(r.notices, std::vector<std::string>{});
        EXPECT_FALSE(r.app.run().active());
        EXPECT_FALSE(r.running(countdownTimer));
        EXPECT_TRUE(r.app.form().disabled(menuCancelCaption)) << "nothing to cancel";
        EXPECT_FALSE(r.app.form().disabled(executeButton));
        for (ControlName f : {hoursField, minutesField, secondsField}) EXPECT_TRUE(r.app.form().invalid(f)) << f;
        EXPECT_FALSE(r.sim.keptRun());
        EXPECT_TRUE(r.sim.powerOffs.empty());

        // An edit unmarks the field; a duration then starts as usual.
        r.app.typed(secondsField, "3");
        EXPECT_FALSE(r.app.form().invalid(secondsField));
        r.fields("00", "00", "03");
        r.click(executeButton);
        for (ControlName f : {hoursField, minutesField, secondsField}) EXPECT_FALSE(r.app.form().invalid(f));
        r.run(5'000);
        EXPECT_EQ(r.sim.powerOffs.size(), 1u);
    }
}

TEST(Countdown, HugeDurationsSaturateAndCountDown) {
    Machine r;
    r.countdown("99999999999999999999", "0", "0");
    r.run(2'000);
    EXPECT_EQ(r.notices, counting(2'147'483'647, 2'147'483'646));
    EXPECT_TRUE(r.sim.powerOffs.empty());
}

TEST(Countdown, TimingOverManyRandomRunsIsBetweenNAndNPlusOneSeconds) {
    std::mt19937 random(7);
    for (int i = 0; i < 2'000; ++i) {
        const int phase = static_cast<int>(random() % 1000);
        const int seconds = 1 + static_cast<int>(random() % 20);
        const LocalMs executed = at(12, 0, 0, phase);
        Machine r(executed);
        r.sim.lateness = [&] { return static_cast<int>(random() % 300); };
        r.countdown("00", "00", (seconds < 10 ? "0" : "") + std::to_string(seconds));
        r.runTo(executed + (seconds + 3) * 1000);
        ASSERT_EQ(r.sim.powerOffs.size(), 1u) << "run " << i;
        const LocalMs after = r.sim.powerOffs[0] - executed;
        ASSERT_GT(after, seconds * 1000) << "run " << i;
        ASSERT_LT(after, (seconds + 1) * 1000 + 300) << "run " << i;
    }
}

// ---- timed shutdown (定时关机)

TEST(TimedShutdown, SecondsUntilTheTargetTodayOrTomorrow) {
    struct Case {
        int nowH, nowM, nowS;
        int h, m, s;  // the target as typed; 75 minutes stays 75 minutes
        std::int64_t n;
    };
    const Case cases[] = {
        {22, 29, 58, 22, 30, 0, 2},      {22, 30, 0, 22, 30, 0, 86'399}, {12, 30, 45, 12, 10, 0, 85'154},
        {22, 0, 0, 8, 0, 0, 35'999},     {22, 0, 0, 0, 0, 0, 7'199},     {23, 59, 59, 8, 0, 0, 28'800},
        {0, 0, 0, 8, 0, 0, 28'800},      {11, 0, 0, 10, 75, 0, 87'299},  {11, 0, 0, 11, 75, 0, 4'500},
    };
    auto parts = [](int h, int m, int s) { return TimeParts{h * 3600, m * 60, s}; };
    for (const Case& c : cases)
        EXPECT_EQ(secondsUntilTarget(parts(c.h, c.m, c.s), parts(c.nowH, c.nowM, c.nowS)), c.n)
            << c.h << ":" << c.m << ":" << c.s << " at " << c.nowH << ":" << c.nowM << ":" << c.nowS;
}

TEST(TimedShutdown, ExecuteShowsTheFirstCountAndStartsTheTimer) {
    Machine r(at(22, 0, 0, 300));
    r.fields("08", "1.5", "00");  // fractions are cut per part: 1.5 minutes is 90 s
    r.click(executeButton);
    EXPECT_EQ(r.text(noticeLabel), "( 36089 )");
    EXPECT_TRUE(r.running(targetTimer));
}

TEST(TimedShutdown, CountsDownAndPowersOffInTheTargetSecond) {
    Machine r(at(22, 29, 58, 300));
    r.fields("22", "30", "00");
    r.click(executeButton);
    r.runTo(at(22, 29, 59, 500));
    EXPECT_EQ(r.notices, (std::vector<std::string>{"( 2 )", "( 1 )"}));
    r.runTo(at(22, 30, 0, 500));
    ASSERT_EQ(r.sim.powerOffs.size(), 1u);
    EXPECT_EQ(r.sim.powerOffs[0], at(22, 30, 0, kTickDelayMs));
    EXPECT_FALSE(r.running(targetTimer)) << "the trigger stops the engine";
    // The label keeps reading "( 1 )", but the system took the request: it is not made again.
    r.runTo(at(22, 30, 3, 500));
    EXPECT_EQ(r.sim.powerOffs.size(), 1u);
    EXPECT_EQ(r.text(noticeLabel), "( 1 )");
}

// ---- the system's answer to the request

ActionReply refused(Refusal why, std::string detail) { return {Outcome::refused, why, std::move(detail)}; }

std::size_t told(const Machine& r, std::string_view what) {
    return static_cast<std::size_t>(std::count_if(r.sim.calls.begin(), r.sim.calls.end(),
                                                  [&](const std::string& c) { return c.starts_with(what); }));
}

TEST(PowerOffReply, RefusalsAreAskedAgainEachSecondAndToldOncePerRun) {
    Machine r(at(22, 29, 58, 300));
    r.sim.answer = [] {
        return SimPlatform::Answer{refused(Refusal::needsAuthorisation, "Interactive authentication required.")};
    };
    r.fields("22", "30", "00");
    r.click(executeButton);
    r.runTo(at(22, 30, 3, 500));
    EXPECT_EQ(r.sim.powerOffs.size(), 4u);
    EXPECT_EQ(told(r, "tell refused"), 1u);
    EXPECT_EQ(r.sim.calls.back(), "request powerOff");

    // A new run tells its own refusal again.
    r.click(cancelButton);
    r.fields("22", "30", "05");
    r.click(executeButton);
    r.runTo(at(22, 30, 6, 500));
    EXPECT_EQ(told(r, "tell refused needsAuthorisation: Interactive authentication required."), 2u);
}

// One request at a time: while the system has not answered, no second request goes out. Its answer
// decides what follows; a system that does not answer within the platform's timeout is told about
// once, as not answering rather than as refusing, and asked again on the next tick.
TEST(PowerOffReply, OneRequestAtATimeAndItsAnswerDecides) {
    struct Case {
        const char* what;
        SimPlatform::Answer answer;
        std::vector<LocalMs> requests;  // over the first 100 s from 22:30:00
        std::size_t refusalsTold, noAnswersTold;
    };
    const LocalMs due = at(22, 30, 0, kTickDelayMs);
    const ActionReply accepted{}, underWay{Outcome::underWay, Refusal::other, "already powering off"};
    const ActionReply denied = refused(Refusal::notPermitted, "Permission denied");
    const Case cases[] = {
        {"accepted after 0.5 s", {accepted, 500}, {due}, 0, 0},
        {"accepted after 30 s", {accepted, 30'000}, {due}, 0, 0},
        {"already under way", {underWay, 2'000}, {due}, 0, 0},
        // Each refusal comes 1.5 s after its request; the request after it waits for the next tick.
        {"refused after 1.5 s", {denied, 1'500}, {due, due + 2'000, due + 4'000}, 1, 0},
        {"never answered", {accepted, std::nullopt}, {due, due + 40'000, due + 80'000}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machine r(at(22, 29, 58, 300));
        r.sim.answer = [&] { return c.answer; };
        r.fields("22", "30", "00");
        r.click(executeButton);
        r.runTo(at(22, 30, 5, 0));
        EXPECT_LE(r.sim.requestsPending(), 1) << "never two at once";
        r.runTo(at(22, 31, 40, 0));
        std::vector<LocalMs> requests = r.sim.powerOffs;
        if (requests.size() > c.requests.size()) requests.resize(c.requests.size());
        EXPECT_EQ(requests, c.requests);
        if (c.refusalsTold == 0 && c.noAnswersTold == 0) {
            EXPECT_EQ(r.sim.powerOffs.size(), 1u);
        }
        EXPECT_EQ(told(r, "tell refused"), c.refusalsTold);
        EXPECT_EQ(told(r, "tell noAnswer"), c.noAnswersTold);
    }
}

// A countdown's notice moves on to "( 0 )" the second after its trigger; a request the system refused or
// left unanswered is still asked again, as a timed run's is, until it is taken or the run cancelled.
TEST(PowerOffReply, ACountdownIsAskedAgainUntilTheSystemTakesIt) {
    Machine r(at(22, 29, 58, 300));
    int answers = 0;
    r.sim.answer = [&] {
        if (++answers < 3) return SimPlatform::Answer{refused(Refusal::inhibited, "blocked"), 500};
        return SimPlatform::Answer{{}, 500};
    };
    r.countdown("00", "00", "02");  // "( 1 )" at 22:30:00, the trigger at 22:30:01
    r.runTo(at(22, 30, 10, 0));
    const LocalMs due = at(22, 30, 1, kTickDelayMs);
    EXPECT_EQ(r.sim.powerOffs, (std::vector<LocalMs>{due, due + 1'000, due + 2'000}));
    EXPECT_EQ(r.text(noticeLabel), "( 0 )");
    EXPECT_EQ(told(r, "tell refused"), 1u);

    Machine c(at(22, 29, 58, 300));
    c.sim.answer = [] { return SimPlatform::Answer{refused(Refusal::inhibited, "blocked")}; };
    c.countdown("00", "00", "02");
    c.runTo(at(22, 30, 3, 500));
    c.click(cancelButton);
    const std::size_t asked = c.sim.powerOffs.size();
    c.runTo(at(22, 31, 0, 0));
    EXPECT_EQ(c.sim.powerOffs.size(), asked) << "not after a cancel";
}

// A request still out when the run is cancelled: its late answer tells nothing, and a new run whose
// trigger came meanwhile sends its own request when that answer comes.
TEST(PowerOffReply, AnAnswerOutlivesItsRun) {
    Machine r(at(22, 29, 58, 300));
    r.sim.answer = [] { return SimPlatform::Answer{refused(Refusal::inhibited, "blocked"), 10'000}; };
    r.fields("22", "30", "00");
    r.click(executeButton);
    r.runTo(at(22, 30, 1, 0));
    r.click(cancelButton);
    r.countdown("00", "00", "02");  // shows "( 1 )" at 22:30:03; its trigger comes at 22:30:04
    r.runTo(at(22, 30, 15, 0));
    EXPECT_EQ(told(r, "tell"), 0u) << "the cancelled run's refusal is not told";
    ASSERT_EQ(r.sim.powerOffs.size(), 2u);
    EXPECT_EQ(r.sim.powerOffs[1], at(22, 30, 10, kTickDelayMs)) << "as the first answer comes";
    r.runTo(at(22, 30, 25, 0));
    EXPECT_EQ(told(r, "tell refused inhibited"), 1u) << "the new run's own refusal";
}

TEST(TimedShutdown, ATargetPassedWhileTheRunWasActivePowersOffAtTheFirstTickAfter) {
    struct Case {
        const char* what;
        LocalMs start;
        const char *h, *m, *s;
        std::function<void(Machine&)> happen;  // what happens while the run counts down
        std::optional<LocalMs> powerOff;       // when the power-off is asked for, if at all
    };
    auto stallFrom = [](LocalMs from, int ms) {
        return [=](Machine& r) {
            r.runTo(from);
            r.sim.lateness = [&r, from, ms] { return r.sim.nowMs() < from + 1000 ? ms : 0; };
        };
    };
    auto jumpAt = [](LocalMs when, std::int64_t by) {
        return [=](Machine& r) {
            r.runTo(when);
            r.sim.jumpTo(when + by);
        };
    };
    const Case cases[] = {
        {"a 3 s stall over the target", at(22, 29, 55, 300), "22", "30", "00", stallFrom(at(22, 29, 56, 500), 3'500),
         at(22, 30, 1, 501)},
        // Longer ones, and a sleep, are in missed_test.cpp.
        {"the clock set back 1 h", at(22, 29, 55, 300), "22", "30", "00", jumpAt(at(22, 29, 57, 500), -3'600'000),
         std::nullopt},
        {"a run started after its target: tomorrow", at(22, 31, 0, 300), "22", "30", "00", [](Machine&) {},
         std::nullopt},
        {"a target in the hour a daylight-saving change skips", at(1, 59, 55, 300), "02", "30", "00",
         jumpAt(at(1, 59, 59, 500), 3'600'000), at(3, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machine r(c.start);
        r.fields(c.h, c.m, c.s);
        r.click(executeButton);
        c.happen(r);
        r.run(20'000);
        if (c.powerOff) {
            ASSERT_EQ(r.sim.powerOffs.size(), 1u);
            EXPECT_EQ(r.sim.powerOffs[0], *c.powerOff);
            EXPECT_EQ(r.text(noticeLabel), "( 1 )");
        } else {
            EXPECT_EQ(r.sim.powerOffs, std::vector<LocalMs>{});
            EXPECT_TRUE(r.running(targetTimer));
        }
    }
}

TEST(TimedShutdown, UntickedModeBoxFreezesTheLabel) {
    Machine r(at(22, 0, 0, 300));
    r.click(executeButton);
    r.app.formForTest().setChecked(timedModeBox, false);
    r.run(3'000);
    EXPECT_EQ(r.notices, std::vector<std::string>{"( 7199 )"});
    EXPECT_TRUE(r.running(targetTimer));
}

// Targets later the same day. (Targets reached through the next day are counted from 23:59:59, see
// ShowsSecondsUntilTheTargetTodayOrTomorrow.)
TEST(TimedShutdown, OverManyRandomRunsThePowerOffLandsInTheTargetSecond) {
    std::mt19937 random(11);
    for (int i = 0; i < 2'000; ++i) {
        const LocalMs start =
            at(random() % 24, 59, 30, static_cast<int>(random() % 1000)) - static_cast<LocalMs>(random() % 20) * 1000;
        const DateTime target = toDateTime(start + (2 + static_cast<LocalMs>(random() % 20)) * 1000);
        Machine r(start);
        r.sim.lateness = [&] { return static_cast<int>(random() % 300); };
        r.fields(std::to_string(target.hour), std::to_string(target.minute), std::to_string(target.second));
        r.click(executeButton);
        r.runTo(toLocalMs(target) + 1'500);
        ASSERT_FALSE(r.sim.powerOffs.empty()) << "missed, run " << i;
        ASSERT_EQ(secondOf(r.sim.powerOffs[0]), secondOf(toLocalMs(target))) << "run " << i;
    }
}

// ---- the trigger

// The hourly announcement takes five seconds; a power-off due on the hour must not wait for it.
TEST(Trigger, APowerOffDueOnTheHourIsNotHeldUpByTheAnnouncement) {
    {
        Machine r(at(12, 59, 50, 300));
        r.fields("13", "00", "00");
        r.click(executeButton);
        r.runTo(at(13, 0, 10, 0));
        ASSERT_FALSE(r.sim.powerOffs.empty());
        EXPECT_EQ(r.sim.powerOffs[0], at(13, 0, 0, kTickDelayMs));
        EXPECT_FALSE(r.sim.sounds.empty());
    }
    {
        Machine r(at(12, 59, 50, 300));
        r.countdown("00", "00", "09");
        r.runTo(at(13, 0, 10, 0));
        ASSERT_EQ(r.sim.powerOffs.size(), 1u);
        EXPECT_EQ(r.sim.powerOffs[0], at(13, 0, 0, kTickDelayMs));
    }
}

// The trigger acts on the count the notice shows, never on the text: only a count of exactly one.
TEST(Trigger, OnlyACountOfOneTriggers) {
    for (std::int64_t n : {0, 11, -1, 2, 86399}) {
        Machine r;
        r.app.runForTest().showSecondsLeft(n);
        r.run(3'000);
        EXPECT_TRUE(r.sim.powerOffs.empty()) << n;
    }
    Machine text;
    text.app.formForTest().setText(noticeLabel, "( 1 )");
    text.run(3'000);
    EXPECT_TRUE(text.sim.powerOffs.empty()) << "the label is only its display";

    Machine r;
    r.app.runForTest().showSecondsLeft(1);
    EXPECT_EQ(r.text(noticeLabel), "( 1 )");
    r.run(1'000);
    ASSERT_EQ(r.sim.powerOffs.size(), 1u);
    EXPECT_EQ(r.sim.calls.back(), "request powerOff");
}

TEST(Trigger, IdleProgramNeverPowersOff) {
    Machine r(at(23, 0, 0, 100));
    r.run(2 * 3'600'000);
    EXPECT_TRUE(r.sim.powerOffs.empty());
}

// ---- execute, cancel and the mode boxes

// The window's disabled controls (the tray menu's 取消关机 is checked on its own).
std::vector<std::string> disabledControls(const Form& form) {
    std::vector<std::string> names;
    for (const Control& c : form.controls())
        if (c.disabled && c.kind != Kind::MenuItem) names.push_back(c.name);
    return names;
}

TEST(Modes, EachRunStateLocksItsControls) {
    const std::vector<std::string> six{"选择框_定时关机", "选择框_倒时关机", "编辑框_小时",
                                       "编辑框_分钟",     "编辑框_秒钟",     "图形按钮_执行"};
    const std::vector<std::string> four{"选择框_定时关机", "编辑框_小时", "编辑框_分钟", "编辑框_秒钟"};
    struct Case {
        const char* state;
        bool countdownMode;
        const char *h, *m, *s;
        std::vector<std::string> disabled;
    };
    const Case cases[] = {
        {"timed", false, "22", "30", "00", six},
        {"countdown, default duration", true, "00", "00", "00", six},
        {"countdown, entered duration", true, "00", "10", "00", four},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Machine r;
        r.fields(c.h, c.m, c.s);
        if (c.countdownMode) r.click(countdownModeBox);
        EXPECT_TRUE(r.app.form().disabled(menuCancelCaption)) << "no run, nothing to cancel from the tray";
        r.click(executeButton);
        EXPECT_EQ(disabledControls(r.app.form()), c.disabled);
        EXPECT_FALSE(r.app.form().disabled(menuCancelCaption));

        r.click(cancelButton);
        EXPECT_TRUE(disabledControls(r.app.form()).empty());
        EXPECT_TRUE(r.app.form().disabled(menuCancelCaption));
        EXPECT_FALSE(r.running(countdownTimer) || r.running(targetTimer));
        EXPECT_EQ(r.text(noticeLabel), "( xxxxx )");
        for (ControlName f : {hoursField, minutesField, secondsField}) EXPECT_EQ(r.text(f), "00");
        r.run(5'000);
        EXPECT_EQ(r.text(noticeLabel), "( xxxxx )") << "nothing ticks after cancel";
    }
}

TEST(Modes, AFieldThatIsNotANumberStartsNoRunAndIsMarked) {
    struct Case {
        std::string h, m, s;
        std::vector<std::string> marked;
    };
    const Case cases[] = {
        {"0", "0", "1e9", {"编辑框_秒钟"}},
        {"0", "0", "2abc", {"编辑框_秒钟"}},
        {"abc", "00", "00", {"编辑框_小时"}},
        {"０５", "1 2", "5", {"编辑框_小时", "编辑框_分钟"}},
        {std::string(5000, '9') + "x", "00", "-", {"编辑框_小时", "编辑框_秒钟"}},
    };
    for (bool countdown : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((countdown ? "countdown " : "timed ") + c.m + ":" + c.s);
            Machine r;
            r.fields(c.h, c.m, c.s);
            if (countdown) r.click(countdownModeBox);
            r.click(executeButton);
            std::vector<std::string> marked;
            for (ControlName f : {hoursField, minutesField, secondsField})
                if (r.app.form().invalid(f)) marked.emplace_back(f);
            EXPECT_EQ(marked, c.marked);
            EXPECT_EQ(r.text(noticeLabel), "( xxxxx )");
            EXPECT_FALSE(r.running(countdownTimer) || r.running(targetTimer));
            EXPECT_FALSE(r.app.form().disabled(executeButton));
            r.run(5'000);
            EXPECT_TRUE(r.sim.powerOffs.empty());

            // Editing a marked field unmarks it; a readable execute clears every mark and starts.
            r.app.typed(c.marked.front(), "1");
            EXPECT_FALSE(r.app.form().invalid(c.marked.front()));
            r.fields("00", "00", "07");
            r.click(executeButton);
            for (ControlName f : {hoursField, minutesField, secondsField}) EXPECT_FALSE(r.app.form().invalid(f));
            EXPECT_TRUE(r.running(countdown ? countdownTimer : targetTimer));
        }
    }
}

TEST(Modes, CancelRestoresEveryOptionEvenUntickedChimes) {
    Machine r;
    r.click(hourlyChimeBox);
    r.click(halfHourChimeBox);
    r.click(countdownModeBox);
    r.click(cancelButton);
    for (auto [box, ticked] :
         {std::pair{timedModeBox, true}, {countdownModeBox, false}, {hourlyChimeBox, true}, {halfHourChimeBox, true}})
        EXPECT_EQ(r.app.form().checked(box), ticked) << box;
}

TEST(Modes, ModeBoxesExcludeEachOtherAndBothMayBeUnticked) {
    Machine r;
    r.click(countdownModeBox);
    EXPECT_FALSE(r.app.form().checked(timedModeBox));
    r.click(timedModeBox);
    EXPECT_FALSE(r.app.form().checked(countdownModeBox));
    r.click(timedModeBox);
    EXPECT_FALSE(r.app.form().checked(timedModeBox) || r.app.form().checked(countdownModeBox));
    r.click(executeButton);  // neither mode: nothing happens
    EXPECT_TRUE(disabledControls(r.app.form()).empty());
    r.run(3'000);
    EXPECT_TRUE(r.notices.empty());
}

TEST(Modes, EnteredCountdownCanBeRestartedOrLeftRunningAfterUntickingItsBox) {
    Machine r;
    r.countdown("00", "00", "30");
    r.run(5'000);
    EXPECT_EQ(r.notices.back(), "( 26 )");
    r.click(executeButton);  // restarts from the fields
    r.run(1'000);
    EXPECT_EQ(r.notices.back(), "( 30 )");

    r.click(countdownModeBox);  // unticks; the run carries on
    r.run(1'000);
    EXPECT_EQ(r.notices.back(), "( 29 )");
    r.click(executeButton);  // neither box ticked now: nothing
    r.run(1'000);
    EXPECT_EQ(r.notices.back(), "( 28 )");
}

}  // namespace
}  // namespace vintaro
