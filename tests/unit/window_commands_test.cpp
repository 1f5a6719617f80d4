// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The tray icon's events, its menu, and the window's own minimise and close buttons.

#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace vintaro {
namespace {

using test::at;

// Drives the simulated program through tray events, menu clicks and button clicks, then checks two
// records: the outside calls in `sim.calls`, and each window state the program reports, stamped
// with simulated time. The constructor hooks `app.mirror` to fill `states` and then empties
// `sim.calls`, so a test sees only what its own actions cause. Time moves on through `run` and
// `runTo`, which lets the tests check delays to the millisecond.
struct Window : test::Program {
    Window() {
        app.mirror = [this](const Control& c, Prop prop) {
            if (prop == Prop::windowState) states.emplace_back(sim.nowMs(), c.windowState);
        };
        sim.calls.clear();
    }
    std::vector<std::pair<LocalMs, WindowState>> states;
};

TEST(Tray, RightClickPopsTheMenuDoubleClickRestoresOthersDoNothing) {
    struct Case {
        TrayCode code;
        std::vector<std::string> calls;
        std::vector<WindowState> states;
    };
    const Case cases[] = {
        {TrayCode::rightClick, {"popupMenu"}, {}},
        {TrayCode::doubleClick, {}, {WindowState::normal}},
        {TrayCode::other, {}, {}},
        {TrayCode::click, {}, {}},  // a single left click
    };
    for (const Case& c : cases) {
        // A fresh program for each case, since both records only grow and would carry over into
        // the next comparison.
        Window w;
        w.app.dispatch(MainWindow, Event::Tray, c.code);
        EXPECT_EQ(w.sim.calls, c.calls) << static_cast<int>(c.code);
        std::vector<WindowState> states;
        for (auto [t, s] : w.states) states.push_back(s);
        EXPECT_EQ(states, c.states) << static_cast<int>(c.code);
    }
}

TEST(Tray, MenuOpenRestoresTheWindowEvenIfItIsAlreadyNormal) {
    Window w;
    w.app.dispatch(menuOpenCaption, Event::Click);
    w.app.dispatch(menuOpenCaption, Event::Click);
    // Two entries although the second click finds the window already normal: the state must be
    // reported again, not skipped as unchanged.
    EXPECT_EQ(w.states.size(), 2u);
    EXPECT_EQ(w.app.form().windowState(), WindowState::normal);
}

TEST(WindowButtons, MinimiseWaitsATenthOfASecond) {
    Window w;
    const LocalMs clicked = w.sim.nowMs();
    w.click(minimizeButton);
    EXPECT_TRUE(w.states.empty());
    w.run(200);
    ASSERT_EQ(w.states.size(), 1u);
    // The run covers 200 ms, so the recorded time, not the length of the run, proves the delay is
    // exactly 100 ms.
    EXPECT_EQ(w.states[0], std::pair(clicked + 100, WindowState::minimized));
    w.app.dispatch(MainWindow, Event::Tray, TrayCode::doubleClick);
    EXPECT_EQ(w.states.back().second, WindowState::normal);
}

TEST(WindowButtons, CloseAndMenuExitPauseThenRemoveTheIconThenEnd) {
    for (ControlName source : {closeButton, menuExitCaption}) {
        SCOPED_TRACE(std::string(source));
        Window w;
        w.app.dispatch(source, Event::Click);
        // Stops 1 ms short of the 500 ms pause; the next single millisecond must bring the end.
        w.run(499);
        EXPECT_FALSE(w.sim.ended);
        w.run(1);
        EXPECT_EQ(w.sim.calls, (std::vector<std::string>{"pause 500", "removeTrayIcon", "endProgram"}));
        EXPECT_TRUE(w.sim.ended);
    }
}

TEST(WindowButtons, ASecondClickDuringThePauseStartsNothingNew) {
    Window w;
    w.click(minimizeButton);
    w.run(50);
    w.click(minimizeButton);
    w.run(500);
    // The second click comes 50 ms into the 100 ms pause. Had it been accepted, a second "pause
    // 100" would be listed here.
    EXPECT_EQ(w.sim.calls, std::vector<std::string>{"pause 100"});
    EXPECT_EQ(w.states.size(), 1u);

    w.click(closeButton);
    w.run(300);
    w.click(closeButton);
    w.run(1000);
    EXPECT_EQ(w.sim.calls, (std::vector<std::string>{"pause 100", "pause 500", "removeTrayIcon", "endProgram"}));
}

TEST(WindowButtons, ExitingWithAShutdownPendingNeverPowersOff) {
    Window w;
    w.type(secondsField, "02");
    w.click(countdownModeBox);
    w.click(executeButton);
    w.click(closeButton);
    // Far beyond the 2 s countdown, so a power-off that survived the exit would have shown up.
    w.run(10'000);
    EXPECT_TRUE(w.sim.ended);
    EXPECT_TRUE(w.sim.powerOffs.empty());
}

TEST(WindowButtons, AnExitClickedJustBeforeAPowerOffIsDueStopsIt) {
    // Countdown of 2 s executed at 12:00:00.5: the label reads "( 1 )" from 12:00:02 and the power-off
    // is due at 12:00:03, inside the half-second exit pause of a click made just before.
    for (ControlName source : {closeButton, menuExitCaption}) {
        // The due moment falls inside the pause each time: clicked 499 ms before, the program ends
        // 1 ms after it; clicked 1 ms before, 499 ms after.
        for (int before : {1, 300, 499}) {
            SCOPED_TRACE(std::string(source) + " " + std::to_string(before) + " ms before");
            Window w;
            w.type(secondsField, "02");
            w.click(countdownModeBox);
            w.click(executeButton);
            w.runTo(at(12, 0, 3, kTickDelayMs) - before);
            EXPECT_EQ(w.text(noticeLabel), "( 1 )");
            w.app.dispatch(source, Event::Click);
            w.run(10'000);
            EXPECT_TRUE(w.sim.ended);
            EXPECT_TRUE(w.sim.powerOffs.empty());
        }
    }
}

TEST(WindowButtons, ClockKeepsTickingDuringTheExitPause) {
    Window w;
    w.runTo(at(12, 0, 0, 800));
    w.click(closeButton);
    // Reaches 12:00:01.2, past the change of second but 100 ms before the pause ends at
    // 12:00:01.3.
    w.run(400);
    EXPECT_EQ(w.text(clockLabel), "（2024-5-1 ※ 12：0：1）");
}

}  // namespace
}  // namespace vintaro
