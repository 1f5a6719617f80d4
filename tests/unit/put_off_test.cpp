// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Putting the action off (延后): each kind of run, at each moment of its count, moves on by as much, the
// notice, the tray tip, the count read over D-Bus and the warnings follow at once, and the kept run
// follows too, so a program killed after a put-off takes up the moved time.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "app/remote.h"
#include "sim_fixture.h"

namespace vintaro::test {
namespace {

enum class Kind { countdown, timed, repeating, processExit };

const char* kindName(Kind k) {
    constexpr const char* names[] = {"countdown", "timed", "repeating", "process exit"};
    return names[static_cast<int>(k)];
}

// A run started at 12:00:00.5 whose action is due at 12:10:00 (a timed run) or 12:10:01 (a countdown of
// ten minutes, and a process-exit run whose process ends at 12:09:50.5), with the default warnings.
struct Started : Program {
    explicit Started(Kind kind, LocalMs start = at(12, 0, 0, 500)) : Program(start) {
        sim.processes.push_back({4242, "wget"});
        switch (kind) {
            case Kind::countdown:
                click(countdownModeBox);
                type(minutesField, "10");
                click(executeButton);
                break;
            case Kind::repeating:
                app.changeSettings({.repeat = kEveryDay});
                [[fallthrough]];
            case Kind::timed:
                type(hoursField, "12");
                type(minutesField, "10");
                click(executeButton);
                break;
            case Kind::processExit:
                EXPECT_EQ(whenExits(app, "wget"), ProcessError::none);
                runTo(at(12, 9, 50, 500));
                sim.endProcess(4242);
                break;
        }
    }
    static LocalMs due(Kind kind) {
        return kind == Kind::timed || kind == Kind::repeating ? at(12, 10, 0, 1) : at(12, 10, 1, 1);
    }
};

// The seconds left of each warning given from `since` on, and when each request was made.
std::vector<std::int64_t> warnedSince(const Program& p, LocalMs since) {
    std::vector<std::int64_t> left;
    for (const auto& [t, w] : p.sim.warnings)
        if (t >= since && w) left.push_back(w->seconds);
    return left;
}
std::vector<LocalMs> requestsSince(const Program& p, LocalMs since) {
    std::vector<LocalMs> when;
    for (const auto& [t, action] : p.sim.requests)
        if (t >= since) when.push_back(t);
    return when;
}

TEST(PutOff, EachKindOfRunMovesOnByAsMuchAtEveryMomentOfItsCount) {
    struct Moment {
        const char* name;
        LocalMs when;
        bool refused;  // the system refuses the action until then, and it is asked again each second
    };
    const Moment moments[] = {
        {"before the warnings", at(12, 4, 0, 500), false},
        {"between the warnings", at(12, 7, 0, 500), false},
        {"after the last warning, in the last 10 seconds", at(12, 9, 55, 500), false},
        {"its second come, the action refused and asked again", at(12, 10, 5, 500), true},
    };
    for (Kind kind : {Kind::countdown, Kind::timed, Kind::repeating, Kind::processExit})
        for (const Moment& m : moments) {
            if (kind == Kind::processExit && m.when < at(12, 9, 50, 500)) continue;  // still waiting for its process
            SCOPED_TRACE(std::string(kindName(kind)) + ", " + m.name);
            bool refuse = m.refused;
            Started p(kind);
            p.sim.answer = [&] {
                return SimPlatform::Answer{refuse ? ActionReply{Outcome::refused, Refusal::notPermitted, "no"}
                                                  : ActionReply{}};
            };
            p.runTo(m.when);
            ASSERT_EQ(requestsSince(p, 0).empty(), !m.refused);
            const std::int64_t before = runSecondsLeft(p.app);
            ASSERT_TRUE(p.app.putOff(kPutOffStep));
            refuse = false;

            // The count shown, the tray tip and the count over D-Bus follow at once: an action whose second
            // has come is put off from now.
            const std::int64_t after = m.refused ? kPutOffStep : before + kPutOffStep;
            EXPECT_EQ(runSecondsLeft(p.app), after);
            EXPECT_EQ(p.text(noticeLabel), "( " + std::to_string(after) + " )");
            ASSERT_TRUE(p.sim.tips.back().second);
            EXPECT_EQ(p.sim.tips.back().second->seconds, after);
            EXPECT_FALSE(p.sim.warnings.back().second) << "the warning shown is out of date";
            EXPECT_TRUE(p.sim.keptRun() || kind == Kind::processExit);
            if (p.sim.keptRun()) {
                EXPECT_EQ(p.sim.keptRun()->putOff, kPutOffStep);
            }

            const LocalMs moved =
                m.refused ? secondOf(m.when) * 1000 + kPutOffStep * 1000 + 1 : Started::due(kind) + kPutOffStep * 1000;
            p.runTo(moved + 30'000);
            EXPECT_EQ(requestsSince(p, m.when), std::vector<LocalMs>{moved});
            EXPECT_EQ(warnedSince(p, m.when), (std::vector<std::int64_t>{300, 60, 10}))
                << "the warnings still ahead are given again";
            if (kind == Kind::repeating) {
                // The next day comes at its clock time, not ten minutes after it.
                EXPECT_EQ(p.app.run().putOff, 0);
                p.runTo(at(2024, 5, 2, 12, 30, 0));
                EXPECT_EQ(requestsSince(p, moved + 1), std::vector<LocalMs>{at(2024, 5, 2, 12, 10, 0, 1)});
            }
        }
}

TEST(PutOff, ATimedRunMovesPastMidnightByAsMuchNotToItsTimeTheNextDay) {
    Program p(at(23, 50, 0, 500));
    p.type(hoursField, "23");
    p.type(minutesField, "55");
    p.click(executeButton);
    ASSERT_TRUE(putOff(p.app, 3 * kPutOffStep));
    EXPECT_EQ(runSecondsLeft(p.app), 300 + 1800);
    p.runTo(at(2024, 5, 2, 0, 30, 0));
    ASSERT_EQ(p.sim.powerOffs.size(), 1u);
    EXPECT_EQ(p.sim.powerOffs[0], at(2024, 5, 2, 0, 25, 0, 1));
}

TEST(PutOff, IsRefusedWhereThereIsNothingToPutOffAndOfferedOnlyWhereThereIs) {
    struct Case {
        const char* name;
        std::function<void(Program&)> setUp;
        std::int64_t seconds;
    };
    const auto countdown = [](Program& p) {
        p.click(countdownModeBox);
        p.type(minutesField, "10");
        p.click(executeButton);
    };
    const Case cases[] = {
        {"no run", [](Program&) {}, kPutOffStep},
        {"a process-exit run still waiting for its process",
         [](Program& p) {
             p.sim.processes.push_back({4242, "wget"});
             whenExits(p.app, "wget");
         },
         kPutOffStep},
        {"a run whose power-off the system took",
         [&](Program& p) {
             countdown(p);
             p.run(602'000);
         },
         kPutOffStep},
        {"no time at all", countdown, 0},
        {"more than 12 hours at once", countdown, kLongestPutOff + 1},
        {"more than 12 hours in all",
         [&](Program& p) {
             countdown(p);
             for (int i = 0; i < kLongestPutOff / kPutOffStep; ++i) ASSERT_TRUE(p.app.putOff(kPutOffStep));
         },
         1},
        {"the program on its way out",
         [&](Program& p) {
             countdown(p);
             p.click(closeButton);
         },
         kPutOffStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p;
        c.setUp(p);
        p.run(1'000);
        const std::int64_t left = runSecondsLeft(p.app);
        const std::size_t warnings = p.sim.warnings.size();
        EXPECT_FALSE(putOff(p.app, c.seconds));
        EXPECT_EQ(runSecondsLeft(p.app), left);
        EXPECT_EQ(p.sim.warnings.size(), warnings) << "nothing withdrawn either";
        if (c.seconds == kPutOffStep) {
            EXPECT_TRUE(p.sim.putOffOffers.empty() || !p.sim.putOffOffers.back().second)
                << "the tray menu does not offer it";
        }
    }

    // Offered from the run's start to its end, in the tray menu and in each warning while it can be.
    Program p;
    countdown(p);
    ASSERT_FALSE(p.sim.putOffOffers.empty());
    EXPECT_TRUE(p.sim.putOffOffers.back().second);
    p.run(301'000);
    EXPECT_EQ(p.sim.warningsOfferPutOff, std::vector<bool>{true});
    for (int i = 0; i < kLongestPutOff / kPutOffStep - 1; ++i) p.sim.takePutOff();
    EXPECT_TRUE(p.sim.putOffOffers.back().second);
    p.sim.takePutOff();  // 12 hours in all
    EXPECT_FALSE(p.sim.putOffOffers.back().second);
    p.runTo(at(2024, 5, 2, 0, 10, 0));
    EXPECT_EQ(p.sim.warningsOfferPutOff.back(), false) << "a warning offers no put-off the program would refuse";
    p.click(cancelButton);
    EXPECT_FALSE(p.sim.putOffOffers.back().second);
}

// A program killed after a put-off, started again: the moved time is taken up, for a timed run also once
// its clock time has gone by.
TEST(PutOff, TheKeptRunTakesUpTheMovedTime) {
    for (Kind kind : {Kind::countdown, Kind::timed, Kind::repeating}) {
        SCOPED_TRACE(kindName(kind));
        Started first(kind);
        first.runTo(at(12, 5, 0, 500));
        ASSERT_TRUE(first.app.putOff(2 * kPutOffStep));
        first.runTo(at(12, 12, 0, 500));
        const KeptRun kept = *first.sim.keptRun();
        EXPECT_EQ(kept.putOff, 2 * kPutOffStep);

        const LocalMs restart = at(12, 12, 30, 500);
        Program again(restart);
        again.sim.setMonotonic(first.sim.monotonicMs() + (restart - first.sim.nowMs()));
        again.app.restore(first.sim.keptSettings.back(), kept);
        ASSERT_TRUE(again.app.run().active());
        EXPECT_EQ(runSecondsLeft(again.app), 1050) << "to 12:30";
        EXPECT_TRUE(again.sim.warnings.empty()) << "no warning out of turn";
        again.runTo(at(12, 40, 0));
        EXPECT_EQ(again.sim.powerOffs, std::vector<LocalMs>{Started::due(kind) + 1'200'000});
        EXPECT_EQ(warnedSince(again, restart), (std::vector<std::int64_t>{300, 60, 10}));
        // And a second put-off of the run taken up counts against the same 12 hours.
        if (kind == Kind::countdown) {
            EXPECT_EQ(again.app.run().putOff, 2 * kPutOffStep);
        }
    }
}

// A put-off does not outlive a reboot: a repeating run taken up in another boot comes at its clock time,
// not twelve hours after it.
TEST(PutOff, ARepeatingRunTakenUpInAnotherBootForgetsItsPutOff) {
    Started first(Kind::repeating);
    first.runTo(at(12, 5, 0, 500));
    ASSERT_TRUE(first.app.putOff(kLongestPutOff));  // to 00:10 the next day
    const LocalMs restart = at(2024, 5, 1, 23, 0, 0, 500);
    Program again(restart);
    again.sim.boot = "boot-2";
    again.app.restore(first.sim.keptSettings.back(), first.sim.keptRun());
    again.runTo(at(2024, 5, 2, 12, 30, 0));
    EXPECT_EQ(again.sim.powerOffs, std::vector<LocalMs>{at(2024, 5, 2, 12, 10, 0, 1)});
}

// The range checks on a kept run take the put-off into account, and refuse one the program cannot have
// written.
TEST(PutOff, AKeptRunsRangeChecksAcceptTheMovedTimeOnly) {
    const LocalMs now = at(12, 0, 0, 500);
    const std::int64_t second = secondOf(now);
    constexpr std::int64_t kMonotonic = 5'000'000;
    struct Case {
        const char* name;
        bool countdown;
        std::int64_t dueSecond, dueMonotonicMs, putOff;
        std::optional<KeptTimeFault> fault;
    };
    // A timed run for 12:10 lies at most 12:10 plus a day and an hour ahead, a countdown of ten minutes
    // ten minutes and two seconds.
    const std::int64_t timedLongest = 12 * 3600 + 600 + 86'400 + 3600;
    const std::int64_t countdownLongestMs = kMonotonic + 602'000;
    const Case cases[] = {
        {"timed, at its longest", false, second + timedLongest, 0, 0, std::nullopt},
        {"timed, put off past its longest", false, second + timedLongest + 600, 0, 600, std::nullopt},
        {"timed, past its longest and not put off", false, second + timedLongest + 600, 0, 0, KeptTimeFault::dueSecond},
        {"timed, further than its put-off", false, second + timedLongest + 601, 0, 600, KeptTimeFault::dueSecond},
        {"timed, put off by 12 hours", false, second + timedLongest + kLongestPutOff, 0, kLongestPutOff, std::nullopt},
        {"timed, put off by more than 12 hours", false, second, 0, kLongestPutOff + 1, KeptTimeFault::putOff},
        {"timed, put off by less than nothing", false, second, 0, -1, KeptTimeFault::putOff},
        {"countdown, put off", true, second, countdownLongestMs + 600'000, 600, std::nullopt},
        {"countdown, further than its put-off", true, second, countdownLongestMs + 601'000, 600,
         KeptTimeFault::dueMonotonic},
        {"countdown, past its longest and not put off", true, second, countdownLongestMs + 1'000, 0,
         KeptTimeFault::dueMonotonic},
        {"countdown, put off by the largest 64-bit number", true, second, kMonotonic,
         std::numeric_limits<std::int64_t>::max(), KeptTimeFault::putOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeptRun kept{.countdown = c.countdown,
                           .fields = c.countdown ? std::array<std::string, 3>{"0", "10", "0"}
                                                 : std::array<std::string, 3>{"12", "10", "00"},
                           .dueSecond = c.dueSecond,
                           .dueMonotonicMs = c.dueMonotonicMs,
                           .putOff = c.putOff,
                           .bootId = "boot-1"};
        EXPECT_EQ(keptTimeFault(kept, now, kMonotonic, "boot-1"), c.fault);
    }
}

}  // namespace
}  // namespace vintaro::test
