// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace vintaro {
namespace {

TEST(Form, EveryControlStartsInItsInitialState) {
    const Form form;
    struct Case {
        ControlName name;
        Kind kind;
        std::optional<std::string> text;
        bool checked, disabled;
        int interval;
    };
    const std::optional<std::string> none;
    const Case cases[] = {
        {clockLabel, Kind::Label, "", false, false, 0},
        {noticeLabel, Kind::Label, "( xxxxx )", false, false, 0},
        {timedModeBox, Kind::Checkbox, none, true, false, 0},
        {countdownModeBox, Kind::Checkbox, none, false, false, 0},
        {hourlyChimeBox, Kind::Checkbox, none, true, false, 0},
        {halfHourChimeBox, Kind::Checkbox, none, true, false, 0},
        {hoursField, Kind::EditBox, "00", false, false, 0},
        {minutesField, Kind::EditBox, "00", false, false, 0},
        {secondsField, Kind::EditBox, "00", false, false, 0},
        {workHoursField, Kind::EditBox, "", false, false, 0},
        {workMinutesField, Kind::EditBox, "", false, false, 0},
        {workSecondsField, Kind::EditBox, "", false, false, 0},
        {executeButton, Kind::ImageButton, none, false, false, 0},
        {cancelButton, Kind::ImageButton, none, false, false, 0},
        {closeButton, Kind::ImageButton, none, false, false, 0},
        {minimizeButton, Kind::ImageButton, none, false, false, 0},
        {clockTimer, Kind::Timer, none, false, false, 1000},
        {hourlyChimeTimer, Kind::Timer, none, false, false, 1000},
        {halfHourChimeTimer, Kind::Timer, none, false, false, 1000},
        {countdownTimer, Kind::Timer, none, false, false, 0},
        {targetTimer, Kind::Timer, none, false, false, 0},
        {menuCancelCaption, Kind::MenuItem, none, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const Control& control = form.control(c.name);
        EXPECT_EQ(control.kind, c.kind);
        EXPECT_EQ(control.text, c.text);
        EXPECT_EQ(control.checked, c.checked);
        EXPECT_EQ(control.disabled, c.disabled);
        EXPECT_EQ(control.interval, c.interval);
    }
    EXPECT_EQ(form.windowState(), WindowState::normal);
    EXPECT_EQ(form.text(MainWindow), "Kestu VintaroKV1.4");
    EXPECT_EQ(form.controls().size(), std::size(cases) + 2);  // plus the window and the tray menu
}

TEST(Form, MissingTextReadsAsEmpty) {
    Form form;
    EXPECT_EQ(form.text(executeButton), "");
    EXPECT_THROW(form.text("没有这个控件"), std::out_of_range);
}

TEST(EventTable, EventsWithoutAHandlerChangeNothing) {
    test::Program p;
    std::vector<std::string> changes;
    p.app.mirror = [&](const Control& c, Prop prop) { changes.push_back(c.name + " " + std::string(propName(prop))); };
    p.sim.calls.clear();
    for (ControlName c : {clockLabel, noticeLabel, hoursField, workHoursField, trayMenu, halfHourChimeTimer,
                          menuCancelCaption /* disabled while no run is active */})
        p.app.dispatch(c, Event::Click);
    for (ControlName t : {noticeLabel, executeButton}) p.app.dispatch(t, Event::Tick);
    p.app.dispatch(executeButton, Event::Tray, TrayCode::rightClick);
    EXPECT_EQ(changes, std::vector<std::string>{});
    EXPECT_EQ(p.sim.calls, std::vector<std::string>{});
}

TEST(Dispatch, CheckboxFlipsItselfBeforeItsHandler) {
    test::Program p;
    p.click(countdownModeBox);  // its handler unticks the other box
    EXPECT_TRUE(p.app.form().checked(countdownModeBox));
    EXPECT_FALSE(p.app.form().checked(timedModeBox));

    p.click(hourlyChimeBox);  // no handler: only the box flips
    EXPECT_FALSE(p.app.form().checked(hourlyChimeBox));
    EXPECT_TRUE(p.app.form().checked(countdownModeBox));
    p.click(halfHourChimeBox);
    EXPECT_FALSE(p.app.form().checked(halfHourChimeBox));
}

TEST(Dispatch, ClicksOnDisabledControlsAreIgnored) {
    test::Program p;
    p.app.formForTest().setDisabled({timedModeBox}, true);
    p.click(timedModeBox);
    EXPECT_TRUE(p.app.form().checked(timedModeBox));
}

TEST(Lifecycle, StartShowsTrayAndClockThenTheEndStopsEverything) {
    test::Program p(test::at(13, 5, 9, 200));
    ASSERT_FALSE(p.sim.calls.empty());
    EXPECT_EQ(p.sim.calls.front(), "setTrayIcon");
    EXPECT_EQ(p.text(clockLabel), "（2024-5-1 ※ 13：5：9）");
    EXPECT_EQ(p.app.clockShown(), (DateTime{2024, 5, 1, 13, 5, 9}));

    p.app.endProgram();
    EXPECT_TRUE(p.sim.ended);
    const std::string before = p.text(clockLabel);
    p.run(5000);  // nothing ticks after the end
    EXPECT_EQ(p.text(clockLabel), before);
}

}  // namespace
}  // namespace vintaro
