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
        {透明标签_系统时间, Kind::Label, "", false, false, 0},
        {透明标签_提示关机, Kind::Label, "( xxxxx )", false, false, 0},
        {选择框_定时关机, Kind::Checkbox, none, true, false, 0},
        {选择框_倒时关机, Kind::Checkbox, none, false, false, 0},
        {选择框_正点报时, Kind::Checkbox, none, true, false, 0},
        {选择框_半点报时, Kind::Checkbox, none, true, false, 0},
        {编辑框_小时, Kind::EditBox, "00", false, false, 0},
        {编辑框_分钟, Kind::EditBox, "00", false, false, 0},
        {编辑框_秒钟, Kind::EditBox, "00", false, false, 0},
        {编辑框_辅助1, Kind::EditBox, "", false, false, 0},
        {编辑框_辅助2, Kind::EditBox, "", false, false, 0},
        {编辑框_辅助3, Kind::EditBox, "", false, false, 0},
        {图形按钮_执行, Kind::ImageButton, none, false, false, 0},
        {图形按钮_撤销, Kind::ImageButton, none, false, false, 0},
        {图形按钮1, Kind::ImageButton, none, false, false, 0},
        {图形按钮2, Kind::ImageButton, none, false, false, 0},
        {时钟_系统时间, Kind::Timer, none, false, false, 1000},
        {时钟_正点报时, Kind::Timer, none, false, false, 1000},
        {时钟_半点报时, Kind::Timer, none, false, false, 1000},
        {时钟_F, Kind::Timer, none, false, false, 0},
        {时钟_Z, Kind::Timer, none, false, false, 0},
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
    EXPECT_EQ(form.text(图形按钮_执行), "");
    EXPECT_THROW(form.text("没有这个控件"), std::out_of_range);
}

TEST(EventTable, EventsWithoutAHandlerChangeNothing) {
    test::Program p;
    std::vector<std::string> changes;
    p.app.mirror = [&](const Control& c, Prop prop) { changes.push_back(c.name + " " + std::string(propName(prop))); };
    p.sim.calls.clear();
    for (ControlName c : {透明标签_系统时间, 透明标签_提示关机, 编辑框_小时, 编辑框_辅助1, 托盘菜单, 时钟_半点报时,
                          menuCancelCaption /* disabled while no run is active */})
        p.app.dispatch(c, Event::Click);
    for (ControlName t : {透明标签_提示关机, 图形按钮_执行}) p.app.dispatch(t, Event::Tick);
    p.app.dispatch(图形按钮_执行, Event::Tray, TrayCode::rightClick);
    EXPECT_EQ(changes, std::vector<std::string>{});
    EXPECT_EQ(p.sim.calls, std::vector<std::string>{});
}

TEST(Dispatch, CheckboxFlipsItselfBeforeItsHandler) {
    test::Program p;
    p.click(选择框_倒时关机);  // its handler unticks the other box
    EXPECT_TRUE(p.app.form.checked(选择框_倒时关机));
    EXPECT_FALSE(p.app.form.checked(选择框_定时关机));

    p.click(选择框_正点报时);  // no handler: only the box flips
    EXPECT_FALSE(p.app.form.checked(选择框_正点报时));
    EXPECT_TRUE(p.app.form.checked(选择框_倒时关机));
    p.click(选择框_半点报时);
    EXPECT_FALSE(p.app.form.checked(选择框_半点报时));
}

TEST(Dispatch, ClicksOnDisabledControlsAreIgnored) {
    test::Program p;
    p.app.form.setDisabled({选择框_定时关机}, true);
    p.click(选择框_定时关机);
    EXPECT_TRUE(p.app.form.checked(选择框_定时关机));
}

TEST(Lifecycle, StartShowsTrayAndClockThenExitReleasesTheCountdownTexts) {
    test::Program p(test::at(13, 5, 9, 200));
    ASSERT_FALSE(p.sim.calls.empty());
    EXPECT_EQ(p.sim.calls.front(), "setTrayIcon Kestu Vintaro\r\n版本号：KV1.4.7.3");
    EXPECT_EQ(p.text(透明标签_系统时间), "（2024-5-1 ※ 13：5：9）");

    p.app.cd.cdHourText = "1";
    p.app.cd.cdSecondText = "5";
    p.app.endProgram();
    EXPECT_TRUE(p.sim.ended);
    EXPECT_FALSE(p.app.cd.cdHourText || p.app.cd.cdMinuteText || p.app.cd.cdSecondText);
    const std::string before = p.text(透明标签_系统时间);
    p.run(5000);  // nothing ticks after the end
    EXPECT_EQ(p.text(透明标签_系统时间), before);
}

}  // namespace
}  // namespace vintaro
