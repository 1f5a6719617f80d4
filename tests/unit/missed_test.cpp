// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// A run whose time went by while the program could not see it: the machine asleep, the program held up
// or not running, the clock set forward across it. Within a minute it is still acted on; later it never
// is, and the user is told why.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/remote.h"
#include "sim_fixture.h"

namespace vintaro::test {
namespace {

enum class Kind { timed, countdown, keptTimed, keptCountdown };
enum class By { sleep, stall, clockSetForward, programGone };
enum class Fate {
    actsAtOnce,        // at the first tick after, as if nothing had happened
    actsAfterWarning,  // a warning of kProcessExitGrace seconds at once, then the action
    nextDay,           // not acted on, told; a repeating run counts on to its next day
    endedWithOffer,    // not acted on, told with the action offered; the run is over
};

// Every run is due at 22:10:00 and shows "( 1 )" in 22:09:59. At 22:09:59.5 the program stops seeing it
// (the machine sleeps, the grid's next wakeup stalls, the clock is set forward, or the program is
// killed) until 22:10:00.5 + `missedBy`: the first tick after comes `missedBy` + 1 s after the due second.
struct Case {
    Kind kind;
    bool repeats;
    std::int64_t missedBy;  // seconds
    By by;
    Fate fate;
    std::optional<MissReason> why;  // what the notice says, when there is one
};

constexpr std::int64_t kNineHours = 9 * 3600;
constexpr MissReason kAsleep = MissReason::asleep, kStalled = MissReason::stalled,
                     kClockSet = MissReason::clockSetForward, kGone = MissReason::notRunning;
using enum Kind;
using enum By;
using enum Fate;

// Left out: a countdown counts the ticks the program sees, so a clock set forward does not touch it, and
// only a timed run repeats. A live run and a kept one differ only in how the program came to miss it: a
// kept run taken up is a live run from then on.
// clang-format off
const Case kCases[] = {
    {timed, false, 2, sleep, actsAtOnce, {}},
    {timed, false, 50, sleep, actsAtOnce, {}},
    {timed, false, 120, sleep, endedWithOffer, kAsleep},
    {timed, false, kNineHours, sleep, endedWithOffer, kAsleep},
    {timed, false, 2, stall, actsAtOnce, {}},
    {timed, false, 50, stall, actsAtOnce, {}},
    {timed, false, 120, stall, endedWithOffer, kStalled},
    {timed, false, kNineHours, stall, endedWithOffer, kStalled},
    {timed, false, 2, clockSetForward, actsAtOnce, {}},
    {timed, false, 50, clockSetForward, actsAtOnce, {}},
    {timed, false, 120, clockSetForward, endedWithOffer, kClockSet},
    {timed, false, kNineHours, clockSetForward, endedWithOffer, kClockSet},
    {timed, true, 2, sleep, actsAtOnce, {}},
    {timed, true, 50, sleep, actsAtOnce, {}},
    {timed, true, 120, sleep, nextDay, kAsleep},
    {timed, true, kNineHours, sleep, nextDay, kAsleep},
    {timed, true, 2, stall, actsAtOnce, {}},
    {timed, true, 50, stall, actsAtOnce, {}},
    {timed, true, 120, stall, nextDay, kStalled},
    {timed, true, kNineHours, stall, nextDay, kStalled},
    {timed, true, 2, clockSetForward, actsAtOnce, {}},
    {timed, true, 50, clockSetForward, actsAtOnce, {}},
    {timed, true, 120, clockSetForward, nextDay, kClockSet},
    {timed, true, kNineHours, clockSetForward, nextDay, kClockSet},
    // Its count stood while the program did not tick: the last second is still to come, after a warning
    // when the user may have been away.
    {countdown, false, 2, sleep, actsAtOnce, {}},
    {countdown, false, 50, sleep, actsAtOnce, {}},
    {countdown, false, 120, sleep, actsAfterWarning, {}},
    {countdown, false, kNineHours, sleep, actsAfterWarning, {}},
    {countdown, false, 2, stall, actsAtOnce, {}},
    {countdown, false, 50, stall, actsAtOnce, {}},
    {countdown, false, 120, stall, actsAfterWarning, {}},
    {countdown, false, kNineHours, stall, actsAfterWarning, {}},
    {keptTimed, false, 2, programGone, actsAfterWarning, {}},
    {keptTimed, false, 50, programGone, actsAfterWarning, {}},
    {keptTimed, false, 120, programGone, endedWithOffer, kGone},
    {keptTimed, false, kNineHours, programGone, endedWithOffer, kGone},
    {keptTimed, true, 2, programGone, actsAfterWarning, {}},
    {keptTimed, true, 50, programGone, actsAfterWarning, {}},
    {keptTimed, true, 120, programGone, nextDay, kGone},
    {keptTimed, true, kNineHours, programGone, nextDay, kGone},
    // Its due time is on the monotonic clock, which went on while the program was gone.
    {keptCountdown, false, 2, programGone, actsAfterWarning, {}},
    {keptCountdown, false, 50, programGone, actsAfterWarning, {}},
    {keptCountdown, false, 120, programGone, endedWithOffer, kGone},
    {keptCountdown, false, kNineHours, programGone, endedWithOffer, kGone},
};
// clang-format on

const char* name(Kind k) {
    constexpr const char* names[] = {"timed", "countdown", "kept timed", "kept countdown"};
    return names[static_cast<int>(k)];
}
const char* name(By b) {
    constexpr const char* names[] = {"sleep", "stall", "clock set forward", "program gone"};
    return names[static_cast<int>(b)];
}

const LocalMs kDue = at(2024, 5, 1, 22, 10, 0);
const LocalMs kLapseStart = at(2024, 5, 1, 22, 9, 59, 500);

// The run of `c`, started at 22:00:00.5 and left just before its lapse.
std::unique_ptr<Program> startRun(const Case& c) {
    auto p = std::make_unique<Program>(at(2024, 5, 1, 22, 0, 0, 500));
    if (c.repeats) p->app.changeSettings({.repeat = kEveryDay});
    if (c.kind == timed || c.kind == keptTimed) {
        scheduleAt(p->app, {22, 10, 0});
    } else {
        scheduleIn(p->app, 599);  // "( 1 )" in 22:09:59, the trigger in 22:10:00
    }
    if (c.by == stall) {
        // The wakeup the grid asks for in 22:09:59, for 22:10:00, comes late.
        p->runTo(kLapseStart - 1000);
        Program* q = p.get();
        p->sim.lateness = [q, c] {
            return secondOf(q->sim.nowMs()) == secondOf(kLapseStart) ? int((c.missedBy + 1) * 1000) : 0;
        };
    }
    p->runTo(kLapseStart);
    EXPECT_EQ(p->text(noticeLabel), "( 1 )");
    return p;
}

// One case (its assertions end the case, not the table).
void check(const Case& c) {
    std::unique_ptr<Program> first = startRun(c);
    const LocalMs back = kDue + 500 + c.missedBy * 1000;  // when the program can see again
    std::unique_ptr<Program> again;
    switch (c.by) {
        case sleep:
            first->sim.suspend(back - kLapseStart);
            break;
        case stall:
            break;
        case clockSetForward:
            first->sim.setClock(back);
            break;
        case programGone: {
            again = std::make_unique<Program>(back);
            again->sim.setMonotonic(first->sim.monotonicMs() + (back - kLapseStart));
            again->app.restore(first->sim.keptSettings.back(), first->sim.keptRun());
            break;
        }
    }
    Program& p = again ? *again : *first;
    const LocalMs firstTick = kDue + 1000 + c.missedBy * 1000 + kTickDelayMs;
    p.runTo(firstTick + 30'000);
    std::vector<LocalMs> requests;
    for (const auto& [when, action] : p.sim.requests) requests.push_back(when);
    std::vector<LocalMs> tenSecondWarnings;
    for (const auto& [when, left] : p.sim.warnings)
        if (when >= back && left && left->seconds == kProcessExitGrace) tenSecondWarnings.push_back(when);

    switch (c.fate) {
        case actsAtOnce:
            EXPECT_EQ(requests, std::vector<LocalMs>{firstTick});
            break;
        case actsAfterWarning: {
            ASSERT_EQ(tenSecondWarnings.size(), 1u);
            EXPECT_LE(tenSecondWarnings[0], firstTick);
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_GE(requests[0] - tenSecondWarnings[0], 10'000);
            EXPECT_LE(requests[0] - tenSecondWarnings[0], 11'500);
            break;
        }
        case nextDay: {
            EXPECT_EQ(requests, std::vector<LocalMs>{});
            EXPECT_TRUE(p.app.run().repeats());
            // On, to the same clock time on the next day that still has it to come.
            const LocalMs next = at(2024, 5, 2, 22, 10, 0, kTickDelayMs);
            p.runTo(next + 1'000);
            requests.clear();
            for (const auto& [when, action] : p.sim.requests) requests.push_back(when);
            EXPECT_EQ(requests, std::vector<LocalMs>{next});
            break;
        }
        case endedWithOffer:
            EXPECT_EQ(requests, std::vector<LocalMs>{});
            EXPECT_FALSE(p.app.run().active());
            EXPECT_FALSE(p.sim.keptRun()) << "nothing to take up either";
            EXPECT_EQ(p.text(noticeLabel), "( xxxxx )");
            break;
    }
    if (c.why) {
        ASSERT_EQ(p.sim.missedRuns.size(), 1u);
        const MissedRun& told = p.sim.missedRuns[0].second;
        EXPECT_EQ(told, (MissedRun{Action::powerOff, secondOf(kDue), *c.why, c.fate == nextDay}));
        EXPECT_LE(p.sim.missedRuns[0].first, firstTick) << "told as soon as the program sees it";
    } else {
        EXPECT_EQ(p.sim.missedRuns.size(), 0u);
    }
    if (c.fate != actsAfterWarning) {
        EXPECT_EQ(tenSecondWarnings.size(), 0u);
    }
}

TEST(Missed, ARunMissedByASleepAStallAClockSetOrTheProgramGoneIsActedOnOnlyWithinAMinute) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(name(c.kind)) + (c.repeats ? ", repeating" : "") + ", missed by " +
                     std::to_string(c.missedBy) + " s, " + name(c.by));
        check(c);
    }
}

// The machine may go to sleep the moment a run is started, before its first tick.
TEST(Missed, ASleepBeforeARunsFirstTickIsOneLikeAnyOther) {
    Program p(at(2024, 5, 1, 22, 59, 40, 200));
    scheduleAt(p.app, {23, 0, 30});
    p.sim.suspend(9 * 3'600'000LL);
    p.run(5'000);
    EXPECT_TRUE(p.sim.requests.empty());
    ASSERT_EQ(p.sim.missedRuns.size(), 1u);
    EXPECT_EQ(p.sim.missedRuns[0].second.why, MissReason::asleep);
}

// The user, told that a one-off run was missed, takes the action the notice offers: it is asked for at
// once, and again each second while the system refuses it, like any run's.
TEST(Missed, TheActionOfferedIsAskedForWhenTheUserTakesIt) {
    Program p(at(2024, 5, 1, 22, 0, 0, 500));
    scheduleAt(p.app, {22, 10, 0}, Action::reboot);
    p.runTo(at(2024, 5, 1, 22, 5, 0, 500));
    p.sim.suspend(9 * 3'600'000LL);
    p.run(2'000);
    ASSERT_EQ(p.sim.missedRuns.size(), 1u);
    EXPECT_TRUE(p.sim.requests.empty());
    const MissedRun told = p.sim.missedRuns[0].second;
    EXPECT_EQ(told.action, Action::reboot);
    EXPECT_FALSE(told.repeats);

    p.run(60'000);  // the user reads it
    int answers = 0;
    p.sim.answer = [&] {
        return SimPlatform::Answer{++answers == 1 ? ActionReply{Outcome::refused, Refusal::inhibited, "busy"}
                                                  : ActionReply{}};
    };
    const LocalMs taken = p.sim.nowMs();
    p.sim.takeMissedOffer();
    ASSERT_EQ(p.sim.requests.size(), 1u);
    EXPECT_EQ(p.sim.requests[0], std::pair(taken, Action::reboot));
    EXPECT_TRUE(p.app.run().active());
    EXPECT_EQ(p.text(noticeLabel), "( 1 )");
    EXPECT_TRUE(p.app.form().disabled(executeButton)) << "locked as for any run";
    p.run(1'000);
    ASSERT_EQ(p.sim.requests.size(), 2u) << "refused, asked again on the next tick";
    p.run(5'000);
    EXPECT_EQ(p.sim.requests.size(), 2u) << "taken: not asked again";

    // An offer taken while another run stands changes nothing: the user started that one since.
    Program q(at(2024, 5, 1, 22, 0, 0, 500));
    scheduleAt(q.app, {22, 10, 0});
    q.runTo(at(2024, 5, 1, 22, 5, 0, 500));
    q.sim.suspend(9 * 3'600'000LL);
    q.run(2'000);
    scheduleIn(q.app, 600);
    q.sim.takeMissedOffer();
    q.run(5'000);
    EXPECT_TRUE(q.sim.requests.empty());
    EXPECT_EQ(q.app.run().kind, RunKind::countdown);
}

// A countdown counts only the seconds the machine is awake and the program sees: a night's sleep in
// the middle leaves it where it stood, with its warnings still to come.
TEST(Missed, ACountdownStandsStillWhileTheMachineSleeps) {
    Program p(at(2024, 5, 1, 22, 0, 0, 500));
    scheduleIn(p.app, 600);
    p.runTo(at(2024, 5, 1, 22, 1, 41, 500));
    EXPECT_EQ(p.text(noticeLabel), "( 500 )");
    p.sim.suspend(9 * 3'600'000LL);
    p.run(1'000);
    EXPECT_EQ(p.text(noticeLabel), "( 499 )");
    const LocalMs woke = at(2024, 5, 2, 7, 1, 41, 500);
    p.runTo(woke + 500'000);
    ASSERT_EQ(p.sim.requests.size(), 1u);
    EXPECT_EQ(p.sim.requests[0].first, at(2024, 5, 2, 7, 10, 1, kTickDelayMs));
    EXPECT_TRUE(p.sim.missedRuns.empty());
    int fiveMinuteWarnings = 0;
    for (const auto& [when, left] : p.sim.warnings) fiveMinuteWarnings += when > woke && left && left->seconds == 300;
    EXPECT_EQ(fiveMinuteWarnings, 1);
}

// A run whose action the system was asked for and has not taken (it refused, or has not answered) is
// asked again each second, but not after a night asleep.
TEST(Missed, ARefusedRequestIsNotAskedAgainAfterALongSleep) {
    for (bool countdown : {false, true}) {
        SCOPED_TRACE(countdown ? "countdown" : "timed");
        Program p(at(2024, 5, 1, 22, 0, 0, 500));
        p.sim.answer = [] { return SimPlatform::Answer{{Outcome::refused, Refusal::inhibited, "burning a disc"}}; };
        if (countdown)
            scheduleIn(p.app, 599);
        else
            scheduleAt(p.app, {22, 10, 0});
        p.runTo(at(2024, 5, 1, 22, 10, 5, 500));
        const std::size_t asked = p.sim.requests.size();
        EXPECT_GE(asked, 5u);
        p.sim.suspend(9 * 3'600'000LL);
        p.run(10'000);
        EXPECT_EQ(p.sim.requests.size(), asked);
        EXPECT_FALSE(p.app.run().active());
        ASSERT_EQ(p.sim.missedRuns.size(), 1u);
        EXPECT_EQ(p.sim.missedRuns[0].second.why, MissReason::asleep);
    }
}

}  // namespace
}  // namespace vintaro::test
