// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Every action through every kind of run on the simulated platform: each request comes in its due
// second and for the chosen action; an action that keeps the session (suspend, hibernate, lock, stop
// playback) is asked for once and then ends the run; a run that waits for a process warns once as it ends and acts after
// the grace seconds.

#include <gtest/gtest.h>

#include "app/remote.h"
#include "shutdown/shutdown.h"
#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

enum class Kind { timed, countdown, processExit };
constexpr const char* kKindNames[] = {"timed", "countdown", "process exit"};

struct Machine : test::Program {
    explicit Machine(LocalMs start) : Program(start) { sim.processes = {{4242, "download"}, {4300, "editor"}}; }

    // Starts a run of `kind` for the action the window has chosen, due in the second 22:30:00 (the
    // machine starts at 22:29:48).
    void startDueAtHalfPast(Kind kind) {
        const Action action = app.settings().action;
        switch (kind) {
            case Kind::timed:
                scheduleAt(app, {22, 30, 0}, action);
                break;
            case Kind::countdown:
                scheduleIn(app, 11, action);  // shows 11 at 22:29:49, 1 at 22:29:59, asks on the tick after
                break;
            case Kind::processExit:
                ASSERT_EQ(whenExits(app, "download", action), ProcessError::none);
                runTo(at(22, 29, 49, 500));
                sim.endProcess(4242);  // 10 seconds' grace from the next tick, asked on the one after
                break;
        }
    }
    bool idle() const {
        return !app.run().active() && text(noticeLabel) == idleNotice && app.form().disabled(menuCancelCaption) &&
               !app.form().disabled(executeButton);
    }
};

ActionReply refusal(Refusal why) { return {Outcome::refused, why, "no"}; }

TEST(Actions, EachRequestComesInItsDueSecondForTheChosenActionAndSleepIsAskedOnce) {
    struct Answer {
        const char* what;
        ActionReply reply;
        bool taken;
    };
    const Answer answers[] = {
        {"accepted", {}, true},
        {"already under way", {Outcome::underWay, Refusal::other, "in progress"}, true},
        {"refused", refusal(Refusal::notPermitted), false},
        {"unavailable", refusal(Refusal::unsupported), false},
    };
    const LocalMs due = at(22, 30, 0, kTickDelayMs);
    for (Action action : kActions)
        for (const Answer& answer : answers)
            for (Kind kind : {Kind::timed, Kind::countdown, Kind::processExit}) {
                SCOPED_TRACE(std::string(actionKey(action)) + ", " + answer.what + ", " + kKindNames[int(kind)]);
                Machine m(at(22, 29, 48, 300));
                ASSERT_TRUE(chooseAction(m.app, action));
                m.sim.answer = [&] { return SimPlatform::Answer{answer.reply}; };
                m.startDueAtHalfPast(kind);
                m.runTo(at(22, 30, 30, 0));

                ASSERT_FALSE(m.sim.requests.empty());
                EXPECT_EQ(m.sim.requests.front().first, due) << "not before, not later";
                for (std::size_t i = 0; i < m.sim.requests.size(); ++i) {
                    EXPECT_EQ(m.sim.requests[i].second, action);
                    EXPECT_EQ(m.sim.requests[i].first, due + 1000 * static_cast<LocalMs>(i)) << "one a second";
                }
                // Taken: asked once. Refused: asked again each second, whatever the kind of run; but
                // stop playback once whatever the answer, and then the run is over.
                const std::size_t asked = answer.taken || askedOnce(action) ? 1 : 30;
                EXPECT_EQ(m.sim.requests.size(), asked);
                EXPECT_EQ(m.app.run().action, action) << "the choice outlives the run";
                const bool over = (answer.taken && keepsSession(action)) || askedOnce(action);
                EXPECT_EQ(m.idle(), over) << "a sleep, once taken, ends the run as cancel does";
                const auto told = std::count_if(m.sim.calls.begin(), m.sim.calls.end(),
                                                [](const std::string& c) { return c.starts_with("tell"); });
                EXPECT_EQ(told, answer.taken ? 0 : 1);
            }
}

// After a suspend the machine wakes with the window idle: nothing is asked again until the user starts
// another run, which asks for the same action again in its own time.
TEST(Actions, AfterASleepTheNextRunAsksAgain) {
    Machine m(at(22, 29, 48, 300));
    chooseAction(m.app, Action::suspend);
    m.startDueAtHalfPast(Kind::countdown);
    m.runTo(at(23, 0, 0, 300));
    ASSERT_EQ(m.sim.requests.size(), 1u);
    EXPECT_TRUE(m.idle());
    EXPECT_EQ(m.sim.tips.back().second, std::nullopt) << "the tip no longer counts";
    scheduleIn(m.app, 5, Action::suspend);
    m.runTo(at(23, 0, 10, 0));
    ASSERT_EQ(m.sim.requests.size(), 2u);
    EXPECT_EQ(m.sim.requests[1], (std::pair{at(23, 0, 6, kTickDelayMs), Action::suspend}));
}

// A run's action is chosen before it starts: while one is active the choice is refused and the run keeps
// its own, as the tray tip and warnings say.
TEST(Actions, TheChoiceWaitsForTheRunToEnd) {
    Machine m(at(22, 29, 48, 300));
    chooseAction(m.app, Action::reboot);
    scheduleIn(m.app, 400, Action::reboot);
    EXPECT_FALSE(chooseAction(m.app, Action::lock));
    m.runTo(at(22, 29, 49, 500));
    EXPECT_EQ(m.sim.tips.back().second, (TimeLeft{400, Action::reboot}));
    cancelRun(m.app);
    EXPECT_TRUE(chooseAction(m.app, Action::lock));
    EXPECT_EQ(m.app.run().action, Action::lock);
}

// The answer to a sleep asked for by a cancelled run does not stand for a power-off run started
// meanwhile: that one still asks for itself when its time comes.
TEST(Actions, AnEarlierRunsSleepDoesNotTakeTheNextRunsPowerOff) {
    Machine m(at(22, 29, 48, 300));
    chooseAction(m.app, Action::suspend);
    m.sim.answer = [] { return SimPlatform::Answer{{}, 5'000}; };
    m.startDueAtHalfPast(Kind::timed);
    m.runTo(at(22, 30, 1, 300));
    cancelRun(m.app);
    chooseAction(m.app, Action::powerOff);
    scheduleIn(m.app, 8);  // due 22:30:10, after the sleep's answer at 22:30:05
    m.runTo(at(22, 30, 20, 0));
    ASSERT_EQ(m.sim.requests.size(), 2u);
    EXPECT_EQ(m.sim.requests[1], (std::pair{at(22, 30, 10, kTickDelayMs), Action::powerOff}));
}

// Stop playback with nothing playing: the user is told there was nothing to stop, the run is over, and
// music started after its time plays on (nothing is asked again). A repeating run counts on to its day.
TEST(StopPlayback, NothingPlayingIsToldOnceAndEndsTheRun) {
    for (Kind kind : {Kind::timed, Kind::countdown, Kind::processExit}) {
        SCOPED_TRACE(kKindNames[int(kind)]);
        Machine m(at(22, 29, 48, 300));
        ASSERT_TRUE(chooseAction(m.app, Action::stopPlayback));
        m.sim.answer = [] { return SimPlatform::Answer{{Outcome::refused, Refusal::nothingPlaying, {}}, 1'500}; };
        m.startDueAtHalfPast(kind);
        m.runTo(at(22, 40, 0, 0));
        EXPECT_EQ(m.sim.requests, (decltype(m.sim.requests){{at(22, 30, 0, kTickDelayMs), Action::stopPlayback}}));
        EXPECT_EQ(std::count(m.sim.calls.begin(), m.sim.calls.end(), "tell refused nothingPlaying"), 1);
        EXPECT_TRUE(m.idle());
        EXPECT_EQ(m.sim.keptRun(), std::nullopt) << "nothing left to take up after a restart";
    }
    Machine m(at(22, 29, 48, 300));
    m.app.changeSettings({.repeat = kEveryDay});
    m.sim.answer = [] { return SimPlatform::Answer{{Outcome::refused, Refusal::nothingPlaying, {}}}; };
    scheduleAt(m.app, {22, 30, 0}, Action::stopPlayback);
    m.runTo(at(22, 30, 30, 0));
    EXPECT_EQ(m.sim.requests.size(), 1u);
    EXPECT_EQ(m.app.run().kind, RunKind::timed) << "the repeating run waits for tomorrow";
    ASSERT_TRUE(m.app.run().shownLeft);
    EXPECT_GT(*m.app.run().shownLeft, 86'000);
}

// The fade takes its time (about 30 s) and the run stays active through it, so the user can still call
// it off: cancel withdraws the request (the players get their volume back and are not paused), and the
// next run asks in its own time. A request of the system is never withdrawn: it is out of our hands.
TEST(StopPlayback, CancelDuringTheFadeWithdrawsItAndOnlyIt) {
    struct Case {
        Action action;
        bool withdrawn;
    };
    for (const Case& c : {Case{Action::stopPlayback, true}, Case{Action::suspend, false}, Case{Action::lock, false}}) {
        SCOPED_TRACE(actionKey(c.action));
        Machine m(at(22, 29, 48, 300));
        ASSERT_TRUE(chooseAction(m.app, c.action));
        m.sim.answer = [] { return SimPlatform::Answer{{}, 31'000}; };
        m.startDueAtHalfPast(Kind::countdown);
        m.runTo(at(22, 30, 10, 0));
        ASSERT_EQ(m.sim.requestsPending(), 1);
        EXPECT_FALSE(m.app.form().disabled(menuCancelCaption)) << "the run is still active, and can be cancelled";
        cancelRun(m.app);
        EXPECT_TRUE(m.idle());
        const bool withdrew = std::count(m.sim.calls.begin(), m.sim.calls.end(), "withdraw request") == 1;
        EXPECT_EQ(withdrew, c.withdrawn);
        m.runTo(at(22, 30, 11, 0));
        EXPECT_EQ(m.sim.requestsPending(), c.withdrawn ? 0 : 1) << "a withdrawn fade answers at once";
        EXPECT_TRUE(std::none_of(m.sim.calls.begin(), m.sim.calls.end(),
                                 [](const std::string& call) { return call.starts_with("tell"); }))
            << "the answer to a cancelled run is not told";

        scheduleIn(m.app, 60, c.action);  // due 22:31:11, after any answer
        m.runTo(at(22, 32, 0, 0));
        ASSERT_EQ(m.sim.requests.size(), 2u);
        EXPECT_EQ(m.sim.requests[1].first, at(22, 31, 11, kTickDelayMs));
    }
    // Left alone, the fade ends in its answer, and then the run.
    Machine m(at(22, 29, 48, 300));
    ASSERT_TRUE(chooseAction(m.app, Action::stopPlayback));
    m.sim.answer = [] { return SimPlatform::Answer{{}, 31'000}; };
    m.startDueAtHalfPast(Kind::countdown);
    m.runTo(at(22, 30, 30, 0));
    EXPECT_FALSE(m.idle());
    m.runTo(at(22, 30, 32, 0));
    EXPECT_TRUE(m.idle());
    EXPECT_EQ(m.sim.requests.size(), 1u);
    EXPECT_EQ(std::count(m.sim.calls.begin(), m.sim.calls.end(), "withdraw request"), 0);
}

TEST(ProcessExit, FindsTheUsersOwnProcessByIdOrNewestByNameAndStartsNothingOtherwise) {
    struct Case {
        const char* target;
        ProcessError error;
        ProcessId watched;  // 0: none
    };
    const Case cases[] = {
        {"4300", ProcessError::none, 4300},     {"editor", ProcessError::none, 4400},
        {"4242", ProcessError::none, 4242},     {"4999", ProcessError::notFound, 0},
        {"nothing", ProcessError::notFound, 0}, {"1", ProcessError::otherUser, 0},
        {"init", ProcessError::otherUser, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Machine m(at(22, 29, 48, 300));
        m.sim.processes.insert(m.sim.processes.begin(), {1, "init", false});
        m.sim.processes.push_back({4400, "editor"});  // the newer of two
        scheduleIn(m.app, 600);
        EXPECT_EQ(whenExits(m.app, c.target), c.error);
        if (c.watched) {
            EXPECT_EQ(m.sim.watched(), c.watched);
            EXPECT_EQ(m.app.run().kind, RunKind::processExit);
            EXPECT_TRUE(m.app.form().disabled(executeButton));
            EXPECT_EQ(m.text(noticeLabel), idleNotice) << "nothing to count yet";
        } else {
            EXPECT_EQ(m.sim.watched(), std::nullopt);
            EXPECT_EQ(m.app.run().kind, RunKind::countdown) << "the run already active goes on";
        }
    }
}

// However long the process runs, nothing is asked meanwhile; when it ends the user is warned once, with
// 10 seconds left, and the count runs 10 … 1 before the request.
TEST(ProcessExit, WarnsOnceAsTheProcessEndsThenCountsTenSeconds) {
    Machine m(at(9, 0, 0, 300));
    ASSERT_EQ(whenExits(m.app, "download", Action::hibernate), ProcessError::none);
    EXPECT_EQ(m.sim.waitingTips, (decltype(m.sim.waitingTips){{Action::hibernate, "download"}}));
    m.runTo(at(17, 0, 0, 700));
    EXPECT_TRUE(m.sim.requests.empty());
    EXPECT_TRUE(m.sim.warnings.empty());
    m.sim.endProcess(4242);
    ASSERT_EQ(m.sim.warnings.size(), 1u);
    EXPECT_EQ(m.sim.warnings[0], (std::pair{at(17, 0, 0, 700), std::optional(TimeLeft{10, Action::hibernate})}));
    m.runTo(at(17, 0, 10, 500));
    EXPECT_EQ(m.text(noticeLabel), "( 1 )");
    m.runTo(at(17, 0, 20, 0));
    EXPECT_EQ(m.sim.requests, (decltype(m.sim.requests){{at(17, 0, 11, kTickDelayMs), Action::hibernate}}));
    EXPECT_EQ(m.sim.warnings.size(), 2u) << "no other warning";
    EXPECT_EQ(m.sim.warnings[1].second, std::nullopt) << "withdrawn as the hibernation ends the run";
}

TEST(ProcessExit, CancelStopsWatchingAndALaterEndDoesNothing) {
    Machine m(at(9, 0, 0, 300));
    ASSERT_EQ(whenExits(m.app, "download"), ProcessError::none);
    m.runTo(at(9, 0, 5, 0));
    cancelRun(m.app);
    EXPECT_EQ(m.sim.watched(), std::nullopt);
    EXPECT_EQ(m.sim.tips.back().second, std::nullopt) << "the tip no longer says what it waits for";
    EXPECT_EQ(m.sim.waitingTips.size(), 1u);
    m.sim.endProcess(4242);
    m.runTo(at(9, 1, 0, 0));
    EXPECT_TRUE(m.sim.requests.empty());
    EXPECT_TRUE(m.idle());
}

// A process that is gone by the time the watch is set still ends the run's wait.
TEST(ProcessExit, AProcessGoneBeforeTheWatchStillCounts) {
    Machine m(at(9, 0, 0, 300));
    ASSERT_EQ(whenExits(m.app, "download"), ProcessError::none);
    m.sim.endProcess(4242);
    // Watching again a pid that no longer runs reports its end at once.
    ASSERT_EQ(m.app.run().watched, std::nullopt);
    m.runTo(at(9, 0, 12, 0));
    EXPECT_EQ(m.sim.requests.size(), 1u);
}

}  // namespace
}  // namespace vintaro
