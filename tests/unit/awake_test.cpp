// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The machine kept awake for a run: from its start until it ends, whatever ends it, for every kind of
// run, and never when the user turned it off.

#include <gtest/gtest.h>

#include "app/remote.h"
#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

// The values double as indexes into kKindNames, so both lists must keep the same order and length.
enum class Kind { window, timed, countdown, processExit, keptRun };
constexpr const char* kKindNames[] = {"window", "timed", "countdown", "process exit", "kept run"};

// Each kind of run, due at 22:30:00 or so, on a machine that starts at 22:29:48.
struct Machine : test::Program {
    // The process exists before any run starts, because the processExit run looks it up by name
    // and later ends it by its id, 4242.
    Machine() : Program(at(22, 29, 48, 300)) { sim.processes = {{4242, "download"}}; }

    // A failed ASSERT in here returns from this helper only, not from the calling test, so callers
    // must check for themselves that a run took place.
    void start(Kind kind, Action action) {
        switch (kind) {
            case Kind::window:
                ASSERT_TRUE(chooseAction(app, action));
                click(countdownModeBox);
                type(secondsField, "11");
                click(executeButton);
                break;
            case Kind::timed:
                scheduleAt(app, {22, 30, 0}, action);
                break;
            case Kind::countdown:
                // Eleven seconds from 22:29:48.3 bring the request in the second 22:30:00, level
                // with the timed run.
                scheduleIn(app, 11, action);
                break;
            case Kind::processExit:
                ASSERT_EQ(whenExits(app, "download", action), ProcessError::none);
                // The clock moves into the run before the process ends, so the grace seconds count
                // from 22:29:49.5 and the request still falls near 22:30:00.
                runTo(at(22, 29, 49, 500));
                sim.endProcess(4242);
                break;
            case Kind::keptRun:
                // The run is handed over as if saved earlier in this same boot: its due second
                // lies 12 seconds ahead and its boot id equals the simulated machine's. The empty
                // braces pass default settings, which replace whatever settings were in force.
                app.restore({}, KeptRun{.action = action,
                                        .fields = {"22", "30", "00"},
                                        .dueSecond = secondOf(at(22, 30, 0)),
                                        .bootId = sim.boot});
                break;
        }
    }
};

TEST(KeepAwake, HeldFromTheRunsStartUntilItIsOverWhateverEndsIt) {
    // The first, fourth and fifth ends are steps the test takes at 22:29:55, before the action is
    // due; the other two come about by letting the clock reach 22:30:00.
    enum class End { cancel, actionTaken, refusedGoesOn, exit, settingOff };
    struct Case {
        const char* what;
        End end;
        Action action;
        bool heldAfter;  // still held at 22:31
    };
    const Case cases[] = {
        {"cancelled", End::cancel, Action::reboot, false},
        {"power-off taken", End::actionTaken, Action::powerOff, false},
        {"sleep taken, which ends the run", End::actionTaken, Action::suspend, false},
        {"lock taken", End::actionTaken, Action::lock, false},
        {"refused: the run goes on asking", End::refusedGoesOn, Action::hibernate, true},
        {"the program exits", End::exit, Action::logout, false},
        {"the setting turned off during the run", End::settingOff, Action::powerOff, false},
    };
    for (Kind kind : {Kind::window, Kind::timed, Kind::countdown, Kind::processExit, Kind::keptRun})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kKindNames[int(kind)]) + ", " + c.what);
            Machine m;
            // The refusal is set before the run starts so that it is in place for the first
            // request; the other cases keep the simulator's own answer.
            if (c.end == End::refusedGoesOn)
                m.sim.answer = [] { return SimPlatform::Answer{{Outcome::refused, Refusal::inhibited, "no"}}; };
            m.start(kind, c.action);
            ASSERT_TRUE(m.app.run().active());
            ASSERT_FALSE(m.sim.awake.empty()) << "held from the start";
            EXPECT_EQ(m.sim.awake.front().second, c.action) << "for the run's own action";
            // The bound allows for processExit, whose start moves the clock to 22:29:49.5 before
            // returning.
            EXPECT_LE(m.sim.awake.front().first, at(22, 29, 49, 500));

            switch (c.end) {
                case End::cancel:
                    m.runTo(at(22, 29, 55, 0));
                    cancelRun(m.app);
                    break;
                case End::exit:
                    m.runTo(at(22, 29, 55, 0));
                    m.click(closeButton);
                    break;
                case End::settingOff: {
                    m.runTo(at(22, 29, 55, 0));
                    // Starting from a copy of the current settings makes keepAwake the only
                    // change.
                    Settings off = m.app.settings();
                    off.keepAwake = false;
                    m.app.changeSettings(off);
                    break;
                }
                case End::actionTaken:
                case End::refusedGoesOn:
                    break;
            }
            // Read before the clock moves on to 22:31, this is the moment of the cancel, exit or
            // settings change, 22:29:55.
            const LocalMs ended = m.sim.nowMs();
            m.runTo(at(22, 31, 0, 0));
            EXPECT_EQ(m.sim.keptAwakeFor().has_value(), c.heldAfter);
            // The log has one entry for the hold and one for the release, so a hold taken twice or
            // a second release would also fail here.
            if (!c.heldAfter) {
                // Let go once, the moment the run ended: at the request's answer, or the user's click.
                ASSERT_EQ(m.sim.awake.size(), 2u);
                const LocalMs letGo = m.sim.awake.back().first;
                EXPECT_EQ(letGo, c.end == End::actionTaken ? m.sim.requests.front().first : ended);
            }
        }
}

TEST(KeepAwake, NeverWhenTheUserTurnedItOff) {
    // The kept run is left out because starting it restores default settings, which would undo the
    // keepAwake turned off below.
    for (Kind kind : {Kind::window, Kind::timed, Kind::countdown, Kind::processExit}) {
        SCOPED_TRACE(kKindNames[int(kind)]);
        Machine m;
        Settings off;
        off.keepAwake = false;
        m.app.restore(off, std::nullopt);
        m.start(kind, Action::powerOff);
        m.runTo(at(22, 30, 30, 0));
        // The one request proves that a run really happened, so the empty log below is not just
        // the result of nothing having started.
        ASSERT_EQ(m.sim.requests.size(), 1u);
        EXPECT_TRUE(m.sim.awake.empty());
    }
}

// A run started over another holds the machine for its own action; a repeating run holds it from one
// day to the next, as it is never over.
TEST(KeepAwake, ARunReplacingAnotherHoldsForItsOwnActionAndARepeatingOneStaysHeld) {
    Machine m;
    scheduleIn(m.app, 600, Action::reboot);
    EXPECT_EQ(m.sim.keptAwakeFor(), Action::reboot);
    // No cancel comes between the two runs, and their actions differ, so the hold shows which run
    // it belongs to.
    scheduleAt(m.app, {23, 0, 0}, Action::suspend);
    EXPECT_EQ(m.sim.keptAwakeFor(), Action::suspend);
    cancelRun(m.app);
    EXPECT_EQ(m.sim.keptAwakeFor(), std::nullopt);

    m.app.changeSettings({.repeat = kEveryDay});
    scheduleAt(m.app, {22, 30, 0});
    // The earlier runs have already left entries in the log, so the count is taken once the
    // repeating run is held and compared after its action.
    const std::size_t changes = m.sim.awake.size();
    m.runTo(at(22, 31, 0, 0));
    ASSERT_EQ(m.sim.requests.size(), 1u);
    EXPECT_TRUE(m.app.run().active()) << "on to tomorrow";
    EXPECT_EQ(m.sim.keptAwakeFor(), Action::powerOff);
    EXPECT_EQ(m.sim.awake.size(), changes) << "not let go as the day's action was taken";
}

}  // namespace
}  // namespace vintaro
