// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The usual runs of the tray menu: the presets start their countdown of the window's action at once,
// the last runs started come back with their own, neither replaces a run that is active, and both are
// kept with the settings.

#include <gtest/gtest.h>

#include "app/remote.h"
#include "sim_fixture.h"

namespace vintaro::test {
namespace {

using Runs = std::vector<UsualRun>;

const Runs& presetsShown(const Program& p) { return p.sim.usualRuns.back().first; }
const Runs& recentShown(const Program& p) { return p.sim.usualRuns.back().second; }

TEST(UsualRuns, EachPresetStartsItsCountdownOfTheWindowsActionAtOnce) {
    struct Case {
        std::size_t preset;
        Action chosen;  // the window's action
        std::array<std::string, 3> fields;
    };
    const Case cases[] = {
        {0, Action::powerOff, {"00", "15", "00"}},
        {1, Action::suspend, {"00", "30", "00"}},
        {2, Action::lock, {"01", "00", "00"}},
        {3, Action::powerOff, {"01", "30", "00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        Program p;
        chooseAction(p.app, c.chosen);
        ASSERT_EQ(presetsShown(p).size(), kDefaultPresets.size());
        for (const UsualRun& shown : presetsShown(p)) EXPECT_EQ(shown.action, c.chosen) << "each preset names it";
        p.sim.chooseUsualRun(c.preset);
        ASSERT_EQ(p.app.run().kind, RunKind::countdown);
        EXPECT_EQ(p.app.run().action, c.chosen);
        EXPECT_EQ(runSecondsLeft(p.app), kDefaultPresets[c.preset]);
        // The window shows it as a run from outside: its mode ticked, its duration in the fields.
        EXPECT_TRUE(p.app.form().checked(countdownModeBox));
        EXPECT_EQ((std::array{p.text(hoursField), p.text(minutesField), p.text(secondsField)}), c.fields);
        EXPECT_TRUE(recentShown(p).empty()) << "a preset is one click away already";
        p.run(kDefaultPresets[c.preset] * 1000 + 2'000);
        ASSERT_EQ(p.sim.requests.size(), 1u);
        EXPECT_EQ(p.sim.requests[0].second, c.chosen);
    }
}

TEST(UsualRuns, TheLastThreeRunsTheUserStartedComeBackWithTheirOwnAction) {
    Program p;
    p.sim.processes.push_back({4242, "wget"});
    // From the window: a countdown of 45 minutes, then a timed run for 23:30.
    p.click(countdownModeBox);
    p.type(minutesField, "45");
    p.click(executeButton);
    p.click(cancelButton);
    p.type(hoursField, "23");
    p.type(minutesField, "30");
    p.click(executeButton);
    p.click(cancelButton);
    // From the command line or D-Bus, with an action of its own.
    scheduleIn(p.app, 90, Action::reboot);
    // Not the user's own start of a run: a preset, a process watch, a time of day a clock does not show.
    p.click(cancelButton);
    p.sim.chooseUsualRun(0);
    whenExits(p.app, "wget");
    p.click(cancelButton);
    p.type(hoursField, "10");
    p.type(minutesField, "75");
    p.click(executeButton);
    p.click(cancelButton);
    const Runs expected{
        {true, 90, Action::reboot}, {false, 23 * 3600 + 30 * 60, Action::powerOff}, {true, 45 * 60, Action::powerOff}};
    EXPECT_EQ(recentShown(p), expected);
    EXPECT_EQ(p.sim.keptSettings.back().recent, expected) << "kept with the settings";

    // One of them started again comes first, doing its own action whatever the window's is; a fourth
    // run pushes the oldest out.
    chooseAction(p.app, Action::suspend);
    p.sim.chooseUsualRun(2, false);
    EXPECT_EQ(p.app.run().action, Action::powerOff);
    EXPECT_EQ(runSecondsLeft(p.app), 45 * 60);
    EXPECT_EQ(recentShown(p).front(), (UsualRun{true, 45 * 60, Action::powerOff}));
    p.click(cancelButton);
    scheduleAt(p.app, {7, 0, 0}, Action::lock);
    EXPECT_EQ(recentShown(p),
              (Runs{{false, 7 * 3600, Action::lock}, {true, 45 * 60, Action::powerOff}, {true, 90, Action::reboot}}));
}

// A run taken up after a kill, or counting on to its next day, was started once already.
TEST(UsualRuns, ARunTakenUpIsNoNewStart) {
    Program first;
    first.app.changeSettings({.repeat = kEveryDay});
    scheduleAt(first.app, {12, 5, 0}, Action::lock);
    Program again(at(12, 1, 0, 500));
    again.sim.setMonotonic(first.sim.monotonicMs() + 60'000);
    again.app.restore(Settings{}, first.sim.keptRun());
    ASSERT_TRUE(again.app.run().active());
    again.runTo(at(12, 6, 0));
    EXPECT_TRUE(again.app.run().repeats());
    EXPECT_TRUE(recentShown(again).empty());
}

// A click in the tray menu never replaces a run: the items are greyed meanwhile, and the program refuses
// one that comes anyway (a menu the desktop showed a moment before the run began).
TEST(UsualRuns, NoneReplacesARunThatIsActive) {
    for (bool preset : {true, false}) {
        SCOPED_TRACE(preset ? "a preset" : "a last run");
        Program p;
        p.app.changeSettings({.repeat = kEveryDay});
        scheduleAt(p.app, {23, 30, 0});
        const RunState before = p.app.run();
        EXPECT_FALSE(p.app.startUsual({true, 900, Action::powerOff}, preset));
        EXPECT_EQ(p.app.run().serial, before.serial);
        EXPECT_TRUE(p.app.run().repeats());
        EXPECT_EQ(runSecondsLeft(p.app), 41'400);
    }
}

TEST(UsualRuns, OnlyRunsTheMenuCanHoldAreStartedOrKept) {
    const UsualRun refused[] = {
        {true, 0, Action::powerOff},       {true, -60, Action::powerOff}, {true, kLongestDuration + 1, Action::lock},
        {false, 86'400, Action::powerOff}, {false, -1, Action::reboot},
    };
    for (const UsualRun& run : refused) {
        SCOPED_TRACE(std::to_string(run.countdown) + " " + std::to_string(run.seconds));
        Program p;
        EXPECT_FALSE(p.app.startUsual(run, false));
        EXPECT_FALSE(p.app.run().active());
        Settings kept;
        kept.recent = {run, {true, 600, Action::suspend}};
        p.app.restore(kept, std::nullopt);
        EXPECT_EQ(recentShown(p), (Runs{{true, 600, Action::suspend}}));
    }

    // The presets: whole minutes up to 99:59, shortest first, each once, six at most.
    struct Case {
        std::vector<std::int64_t> given, kept;
    };
    const Case cases[] = {
        {{5400, 900, 900, 1800}, {900, 1800, 5400}},
        {{0, 30, 59, 61, 60}, {60}},
        {{kLongestPresetMinutes * 60, kLongestPresetMinutes * 60 + 60}, {kLongestPresetMinutes * 60}},
        {{60, 120, 180, 240, 300, 360, 420}, {60, 120, 180, 240, 300, 360}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Program p;
        Settings changed = p.app.settings();
        changed.presets = c.given;
        p.app.changeSettings(changed);
        EXPECT_EQ(p.app.settings().presets, c.kept);
        std::vector<std::int64_t> shown;
        for (const UsualRun& run : presetsShown(p)) shown.push_back(run.seconds);
        EXPECT_EQ(shown, c.kept);
    }
}

}  // namespace
}  // namespace vintaro::test
