// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// What outlasts the program: the settings it starts with again, the run it takes up after being killed,
// and the timed run that repeats on its days.

#include <gtest/gtest.h>

#include <limits>

#include "app/remote.h"
#include "sim_fixture.h"

namespace vintaro::test {
namespace {

void startTimed(Program& p, std::string h, std::string m, std::string s) {
    p.type(hoursField, std::move(h));
    p.type(minutesField, std::move(m));
    p.type(secondsField, std::move(s));
    p.click(executeButton);
}

// The program, killed where it stood, started again at `when` (the monotonic clock moved on as much as
// the wall clock did) with what the first one kept.
struct Restart {
    explicit Restart(Program& before, LocalMs when, std::string boot = "boot-1") : p(when) {
        p.sim.boot = std::move(boot);
        p.sim.setMonotonic(before.sim.monotonicMs() + (when - before.sim.nowMs()));
        p.app.restore(before.sim.keptSettings.empty() ? Settings{} : before.sim.keptSettings.back(),
                      before.sim.keptRun());
    }
    Program p;
};

TEST(Keep, TheSettingsTheUserChangesAreKeptAndTheNextStartShowsThem) {
    Program first;
    first.click(halfHourChimeBox);
    first.click(countdownModeBox);
    first.type(minutesField, "45");
    chooseAction(first.app, Action::suspend);
    first.click(executeButton);
    ASSERT_FALSE(first.sim.keptSettings.empty());
    const Settings kept = first.sim.keptSettings.back();
    // Cancel puts the boxes back as the window started; the run's fields stay kept.
    first.click(cancelButton);
    EXPECT_TRUE(first.sim.keptSettings.back().halfHourChime);
    EXPECT_EQ(first.sim.keptSettings.back().fields[1], "45");
    EXPECT_TRUE(kept.hourlyChime);
    EXPECT_FALSE(kept.halfHourChime);
    EXPECT_TRUE(kept.countdownMode);
    EXPECT_EQ(kept.fields, (std::array<std::string, 3>{"00", "45", "00"}));
    EXPECT_EQ(kept.action, Action::suspend);

    Program next;
    next.app.restore(kept, std::nullopt);
    EXPECT_FALSE(next.app.form().checked(halfHourChimeBox));
    EXPECT_TRUE(next.app.form().checked(countdownModeBox));
    EXPECT_FALSE(next.app.form().checked(timedModeBox));
    EXPECT_EQ(next.text(minutesField), "45");
    EXPECT_EQ(next.app.run().action, Action::suspend);
    EXPECT_FALSE(next.app.run().active());  // fields are filled in, nothing starts by itself
    // Cancel puts the boxes back as this start showed them.
    next.click(halfHourChimeBox);
    next.click(cancelButton);
    EXPECT_FALSE(next.app.form().checked(halfHourChimeBox));
    EXPECT_TRUE(next.app.form().checked(timedModeBox));
}

TEST(Keep, FieldsFromAFileTheUserEditedAreTakenOnlyAsNumbers) {
    Settings s;
    s.fields = {"1e9", "12345678901", "7"};
    Program p;
    p.app.restore(s, std::nullopt);
    EXPECT_EQ(p.text(hoursField), "00");
    EXPECT_EQ(p.text(minutesField), "00");
    EXPECT_EQ(p.text(secondsField), "7");
}

TEST(Keep, TheRunIsKeptWhileItLastsAndForgottenWhenItEnds) {
    Program p;
    startTimed(p, "13", "00", "00");
    ASSERT_TRUE(p.sim.keptRun());
    EXPECT_FALSE(p.sim.keptRun()->countdown);
    EXPECT_EQ(p.sim.keptRun()->dueSecond, secondOf(at(13, 0, 0)));
    EXPECT_EQ(p.sim.keptRun()->bootId, "boot-1");
    const std::size_t writes = p.sim.keptRuns.size();
    p.run(60'000);
    EXPECT_EQ(p.sim.keptRuns.size(), writes) << "a run that does not change is not written again";
    p.click(cancelButton);
    EXPECT_FALSE(p.sim.keptRun());

    // The system took the action: nothing to take up.
    startTimed(p, "12", "02", "00");
    p.runTo(at(12, 2, 1));
    ASSERT_EQ(p.sim.powerOffs.size(), 1u);
    EXPECT_FALSE(p.sim.keptRun());

    // A process-exit run is not kept: its process is the program's business while it runs.
    p.sim.processes.push_back({4242, "wget"});
    ASSERT_EQ(whenExits(p.app, "wget"), ProcessError::none);
    EXPECT_FALSE(p.sim.keptRun());
}

TEST(Keep, ACountdownRestartedFromItsFieldsIsKeptWithItsNewDueTime) {
    Program p;
    p.click(countdownModeBox);
    p.type(secondsField, "50");
    p.click(executeButton);
    const KeptRun first = *p.sim.keptRun();
    p.run(20'000);
    p.click(executeButton);
    ASSERT_TRUE(p.sim.keptRun());
    EXPECT_EQ(p.sim.keptRun()->dueMonotonicMs - first.dueMonotonicMs, 20'000);
}

// A run kept by a program that was killed, taken up by the next start.
TEST(Keep, AKilledRunIsTakenUpFromItsDueTimeInTheSameBootOnly) {
    struct Case {
        const char* name;
        bool countdown;
        std::int64_t restartAfterMs;  // from the kill at 12:05:00.5
        const char* boot;
        std::optional<LocalMs> powerOff;  // when the next start powers off, if it does
        const char* told;
    };
    // The run: a countdown of 0:10:00 started at 12:00:00.5 (due 12:10:01), or a timed run for 12:10:00.
    const Case cases[] = {
        {"countdown, due still ahead", true, 30'000, "boot-1", at(12, 10, 1, 1), "tell resumed"},
        {"countdown, due passed while gone", true, 320'000, "boot-1", at(12, 10, 31, 1), "tell resumed"},
        {"countdown, due in the second of the restart", true, 301'000, "boot-1", at(12, 10, 12, 1), "tell resumed"},
        {"timed, due still ahead", false, 30'000, "boot-1", at(12, 10, 0, 1), "tell resumed"},
        {"timed, due passed while gone", false, 320'000, "boot-1", at(12, 10, 31, 1), "tell resumed"},
        {"countdown of an earlier boot", true, 30'000, "boot-2", std::nullopt, "tell left"},
        {"timed run of an earlier boot", false, 30'000, "boot-2", std::nullopt, "tell left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program first;
        if (c.countdown) {
            first.click(countdownModeBox);
            first.type(minutesField, "10");
            first.click(executeButton);
        } else {
            startTimed(first, "12", "10", "00");
        }
        first.runTo(at(12, 5, 0, 500));

        Restart again(first, at(12, 5, 0, 500) + c.restartAfterMs, c.boot);
        Program& p = again.p;
        ASSERT_FALSE(p.sim.calls.empty());
        EXPECT_NE(std::find(p.sim.calls.begin(), p.sim.calls.end(), c.told), p.sim.calls.end());
        p.runTo(at(12, 40, 0));
        if (!c.powerOff) {
            EXPECT_TRUE(p.sim.powerOffs.empty());
            EXPECT_FALSE(p.app.run().active());
            EXPECT_FALSE(p.sim.keptRun()) << "a run that is not taken up is forgotten";
            continue;
        }
        ASSERT_EQ(p.sim.powerOffs.size(), 1u) << "once, never twice";
        EXPECT_EQ(p.sim.powerOffs[0], *c.powerOff);
        // A run caught up warns once, ten seconds ahead.
        if (*c.powerOff - (at(12, 5, 0, 500) + c.restartAfterMs) < 12'000) {
            ASSERT_FALSE(p.sim.warnings.empty());
            EXPECT_EQ(p.sim.warnings.front().second, (TimeLeft{kProcessExitGrace, Action::powerOff}));
        }
    }
}

// A kept run the program cannot have written (the file edited between a kill and the next start): a
// time no clock gives, or further ahead than the run could ever be. Nothing is taken up, nothing acts,
// and what was kept is forgotten.
TEST(Keep, AKeptRunWithTimesTheProgramNeverWritesIsNotTakenUp) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const LocalMs now = at(12, 0, 0, 500);
    const std::int64_t second = secondOf(now);
    constexpr std::int64_t kMonotonic = 5'000'000;  // where the monotonic clock stands at the start
    struct Case {
        const char* name;
        bool countdown;
        std::array<std::string, 3> fields;
        Weekdays repeat;
        std::int64_t dueSecond, dueMonotonicMs;
        const char* boot;
    };
    const Case cases[] = {
        {"timed, due at the largest 64-bit number", false, {"12", "10", "00"}, 0, kMax, 0, "boot-1"},
        {"timed, due at the smallest", false, {"12", "10", "00"}, 0, kMin, 0, "boot-1"},
        {"timed, due before 1970", false, {"12", "10", "00"}, 0, -1, 0, "boot-1"},
        {"timed, due two days ahead", false, {"12", "10", "00"}, 0, second + 2 * 86'400, 0, "boot-1"},
        {"repeating, due eight days ahead", false, {"12", "10", "00"}, kEveryDay, second + 8 * 86'400, 0, "boot-1"},
        {"repeating of another boot, due at the largest", false, {"12", "10", "00"}, kEveryDay, kMax, 0, "boot-0"},
        {"countdown, due at the largest monotonic", true, {"0", "10", "0"}, 0, second, kMax, "boot-1"},
        {"countdown, due at the smallest monotonic", true, {"0", "10", "0"}, 0, second, kMin, "boot-1"},
        {"countdown, due at a negative monotonic", true, {"0", "10", "0"}, 0, second, -5, "boot-1"},
        {"countdown of 10 min, due a day ahead", true, {"0", "10", "0"}, 0, second, kMonotonic + 86'400'000, "boot-1"},
        {"countdown of nothing, due 20 s ahead", true, {"0", "0", "0"}, 0, second, kMonotonic + 20'000, "boot-1"},
        // Within the grace a caught-up run counts, but the fields say there is nothing to count.
        {"countdown of nothing, due 5 s ahead", true, {"0", "0", "0"}, 0, second, kMonotonic + 5'000, "boot-1"},
        {"countdown of another boot, due at the largest 64-bit second", true, {"0", "10", "0"}, 0, kMax, 0, "boot-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(now);
        p.sim.setMonotonic(kMonotonic);
        p.app.restore(Settings{}, KeptRun{.countdown = c.countdown,
                                          .fields = c.fields,
                                          .repeat = c.repeat,
                                          .dueSecond = c.dueSecond,
                                          .dueMonotonicMs = c.dueMonotonicMs,
                                          .bootId = c.boot});
        EXPECT_FALSE(p.app.run().active());
        ASSERT_FALSE(p.sim.keptRuns.empty());
        EXPECT_FALSE(p.sim.keptRun()) << "forgotten";
        EXPECT_TRUE(p.sim.toldKeptRuns.empty());
        EXPECT_TRUE(p.sim.missedRuns.empty());
        p.run(3'600'000);
        EXPECT_TRUE(p.sim.requests.empty());
        EXPECT_TRUE(p.sim.warnings.empty());
    }
}

TEST(Keep, ARepeatingRunOfAnEarlierBootCountsToItsNextDay) {
    Program first(at(2024, 5, 1, 22, 0, 0, 500));  // a Wednesday
    first.app.changeSettings({.repeat = kEveryDay});
    startTimed(first, "23", "30", "00");
    ASSERT_EQ(first.sim.keptRun()->repeat, kEveryDay);

    // The machine went down at 23:30 as it was told, and is started again the next morning.
    Restart again(first, at(2024, 5, 2, 8, 0, 0, 500), "boot-2");
    Program& p = again.p;
    EXPECT_EQ(std::find(p.sim.calls.begin(), p.sim.calls.end(), "tell resumed"), p.sim.calls.end())
        << "taking up a standing schedule at login is no news";
    p.runTo(at(2024, 5, 2, 23, 40, 0));
    ASSERT_EQ(p.sim.powerOffs.size(), 1u);
    EXPECT_EQ(p.sim.powerOffs[0], at(2024, 5, 2, 23, 30, 0, 1));
}

// A timed run that repeats: after each action it counts on to its next day, warnings and all.
TEST(Keep, ARepeatingRunActsOnEachOfItsDays) {
    struct Case {
        const char* name;
        Weekdays days;
        Action action;
        std::vector<LocalMs> requests;
    };
    const Weekdays wedThuSat = 0b0101100;
    const Case cases[] = {
        {"every day, across midnight",
         kEveryDay,
         Action::powerOff,
         {at(2024, 5, 1, 23, 30, 0, 1), at(2024, 5, 2, 23, 30, 0, 1), at(2024, 5, 3, 23, 30, 0, 1)}},
        // 2024-05-01 is a Wednesday.
        {"Wednesday, Thursday and Saturday",
         wedThuSat,
         Action::powerOff,
         {at(2024, 5, 1, 23, 30, 0, 1), at(2024, 5, 2, 23, 30, 0, 1), at(2024, 5, 4, 23, 30, 0, 1)}},
        // A sleep taken does not end a run that repeats.
        {"sleep every day",
         kEveryDay,
         Action::suspend,
         {at(2024, 5, 1, 23, 30, 0, 1), at(2024, 5, 2, 23, 30, 0, 1), at(2024, 5, 3, 23, 30, 0, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(at(2024, 5, 1, 22, 0, 0, 500));
        chooseAction(p.app, c.action);
        p.app.changeSettings({.repeat = c.days});
        startTimed(p, "23", "30", "00");
        ASSERT_TRUE(p.sim.schedules.back().second);
        EXPECT_EQ(*p.sim.schedules.back().second, (Schedule{c.days, 23, 30, 0, c.action}));
        p.runTo(c.requests.back() + 600'000);
        std::vector<LocalMs> requests;
        for (const auto& [when, action] : p.sim.requests) requests.push_back(when);
        EXPECT_EQ(requests, c.requests);
        EXPECT_TRUE(p.app.run().active());
        // Each day is warned of as the first was.
        int fiveMinuteWarnings = 0;
        for (const auto& [when, left] : p.sim.warnings) fiveMinuteWarnings += left && left->seconds == 300;
        EXPECT_GE(fiveMinuteWarnings, 3);
        // Cancel ends it like any run.
        p.click(cancelButton);
        EXPECT_FALSE(p.sim.schedules.back().second);
        EXPECT_FALSE(p.sim.keptRun());
    }
}

// A day whose time went by a quarter of an hour before the program saw it is not acted on, and the next
// day comes as usual.
TEST(Keep, ARepeatingRunThatMissedADayGoesOnTheNextDay) {
    const std::pair<const char*, void (*)(SimPlatform&)> cases[] = {
        {"the clock set forward across it", [](SimPlatform& s) { s.setClock(at(2024, 5, 1, 23, 45, 0, 500)); }},
        {"a suspend across it", [](SimPlatform& s) { s.suspend(35 * 60'000); }},
    };
    for (const auto& [name, happen] : cases) {
        SCOPED_TRACE(name);
        Program p(at(2024, 5, 1, 23, 0, 0, 500));
        p.app.changeSettings({.repeat = kEveryDay});
        startTimed(p, "23", "30", "00");
        p.runTo(at(2024, 5, 1, 23, 10, 0, 500));
        happen(p.sim);
        p.runTo(at(2024, 5, 2, 23, 40, 0));
        ASSERT_EQ(p.sim.powerOffs.size(), 1u);
        EXPECT_EQ(p.sim.powerOffs[0], at(2024, 5, 2, 23, 30, 0, 1));
        ASSERT_EQ(p.sim.missedRuns.size(), 1u);
        EXPECT_EQ(p.sim.missedRuns[0].second.dueSecond, secondOf(at(2024, 5, 1, 23, 30, 0)));
    }
}

// Daylight saving, as local time sees it: the spring change skips an hour, the autumn one repeats it.
TEST(Keep, ARepeatingRunOverADaylightSavingChangeActsOnceADay) {
    struct Case {
        const char* name;
        LocalMs change;       // the last moment before the change
        std::int64_t shiftMs;  // how far local time moves then
        std::vector<LocalMs> requests;
    };
    const Case cases[] = {
        {"spring: 02:30 is skipped, the run acts at 03:00 and at 02:30 the next day",
         at(2024, 5, 2, 1, 59, 59, 500),
         3'600'000,
         {at(2024, 5, 1, 2, 30, 0, 1), at(2024, 5, 2, 3, 0, 0, 1), at(2024, 5, 3, 2, 30, 0, 1)}},
        {"autumn: the repeated 02:30 is not a second day",
         at(2024, 5, 2, 2, 59, 59, 500),
         -3'600'000,
         {at(2024, 5, 1, 2, 30, 0, 1), at(2024, 5, 2, 2, 30, 0, 1), at(2024, 5, 3, 2, 30, 0, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(at(2024, 5, 1, 2, 0, 0, 500));
        p.app.changeSettings({.repeat = kEveryDay});
        startTimed(p, "02", "30", "00");
        p.runTo(c.change);
        p.sim.jumpTo(c.change + c.shiftMs);
        p.runTo(c.requests.back() + 600'000);
        std::vector<LocalMs> requests;
        for (const auto& [when, action] : p.sim.requests) requests.push_back(when);
        EXPECT_EQ(requests, c.requests);
    }
}

TEST(Keep, DaysChosenFromOutsideApplyToTheRunsToComeNotToTheOneActive) {
    Program p(at(2024, 5, 1, 22, 0, 0, 500));
    scheduleAt(p.app, {23, 30, 0});
    setRepeat(p.app, kEveryDay);
    EXPECT_FALSE(p.app.run().repeats()) << "the active run keeps its own";
    EXPECT_EQ(p.sim.keptSettings.back().repeat, kEveryDay);
    scheduleAt(p.app, {23, 30, 0});
    EXPECT_TRUE(p.app.run().repeats());
    ASSERT_TRUE(p.sim.keptRun());
    EXPECT_EQ(p.sim.keptRun()->repeat, kEveryDay);
}

TEST(Keep, TheWarningTimesAreTheUsersChoice) {
    Program p;
    p.app.changeSettings({.warnings = {900, 10}});
    startTimed(p, "12", "30", "00");
    p.runTo(at(12, 31, 0));
    std::vector<std::int64_t> warned;
    for (const auto& [when, left] : p.sim.warnings)
        if (left) warned.push_back(left->seconds);
    EXPECT_EQ(warned, (std::vector<std::int64_t>{900, 10}));
    EXPECT_EQ(p.sim.keptSettings.back().warnings, (std::vector<int>{900, 10}));
}

}  // namespace
}  // namespace vintaro::test
