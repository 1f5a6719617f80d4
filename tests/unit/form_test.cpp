#include <gtest/gtest.h>

#include <set>

#include "sim_fixture.h"

namespace vintaro {
namespace {

TEST(Form, EveryControlStartsInItsInitialState) {
    const Form form;
    struct Case {
        ControlName name;
        Kind kind;
        std::optional<std::string> text;
        int checked, disabled, interval, visible;
    };
    const std::optional<std::string> none;
    const Case cases[] = {
        {透明标签_系统时间, Kind::Label, "", 0, 0, 0, 1},
        {透明标签_提示关机, Kind::Label, "( xxxxx )", 0, 0, 0, 1},
        {选择框_定时关机, Kind::Checkbox, none, 1, 0, 0, 1},
        {选择框_倒时关机, Kind::Checkbox, none, 0, 0, 0, 1},
        {选择框_正点报时, Kind::Checkbox, none, 1, 0, 0, 1},
        {选择框_半点报时, Kind::Checkbox, none, 1, 0, 0, 1},
        {编辑框_小时, Kind::EditBox, "00", 0, 0, 0, 1},
        {编辑框_分钟, Kind::EditBox, "00", 0, 0, 0, 1},
        {编辑框_秒钟, Kind::EditBox, "00", 0, 0, 0, 1},
        {编辑框_辅助1, Kind::EditBox, "", 0, 0, 0, 0},
        {编辑框_辅助2, Kind::EditBox, "", 0, 0, 0, 0},
        {编辑框_辅助3, Kind::EditBox, "", 0, 0, 0, 0},
        {图形按钮_执行, Kind::ImageButton, none, 0, 0, 0, 1},
        {图形按钮_撤销, Kind::ImageButton, none, 0, 0, 0, 1},
        {图形按钮1, Kind::ImageButton, none, 0, 0, 0, 1},
        {图形按钮2, Kind::ImageButton, none, 0, 0, 0, 1},
        {时钟_系统时间, Kind::Timer, none, 0, 0, 1000, 1},
        {时钟_正点报时, Kind::Timer, none, 0, 0, 1000, 1},
        {时钟_半点报时, Kind::Timer, none, 0, 0, 1000, 1},
        {时钟_F, Kind::Timer, none, 0, 0, 0, 1},
        {时钟_Z, Kind::Timer, none, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const Control& control = form.control(c.name);
        EXPECT_EQ(control.kind, c.kind);
        EXPECT_EQ(control.text, c.text);
        EXPECT_EQ(control.checked, c.checked);
        EXPECT_EQ(control.disabled, c.disabled);
        EXPECT_EQ(control.interval, c.interval);
        EXPECT_EQ(control.visible, c.visible);
    }
    EXPECT_EQ(form.control(MainWindow).windowState, kWindowNormal);
    EXPECT_EQ(form.controls().size(), std::size(cases) + 2);  // plus the window and the tray menu
}

TEST(Form, MissingTextReadsAsEmpty) {
    Form form;
    EXPECT_EQ(form.text(图形按钮_执行), "");
    EXPECT_THROW(form.text("没有这个控件"), std::out_of_range);
}

TEST(EventTable, RoutesEachEventToItsHandlerAndNothingElse) {
    struct Route {
        ControlName source;
        Event event;
        const char* handler;
    };
    const Route routes[] = {
        {MainWindow, Event::Created, "onWindowCreated"},
        {MainWindow, Event::Tray, "onTrayEvent"},
        {menuOpenCaption, Event::Click, "onMenuOpen"},
        {menuExitCaption, Event::Click, "onMenuExit"},
        {图形按钮1, Event::Click, "onCloseClick"},
        {图形按钮2, Event::Click, "onMinimizeClick"},
        {图形按钮_执行, Event::Click, "onExecuteClick"},
        {图形按钮_撤销, Event::Click, "onCancelClick"},
        {选择框_定时关机, Event::Click, "onTimedModeClick"},
        {选择框_倒时关机, Event::Click, "onCountdownModeClick"},
        {时钟_系统时间, Event::Tick, "refreshClock"},
        {时钟_正点报时, Event::Tick, "chimeTick"},
        {时钟_F, Event::Tick, "countdownTick"},
        {时钟_Z, Event::Tick, "targetTick"},
    };
    std::set<std::pair<std::string, Event>> bound;
    for (const Route& r : routes) {
        const Binding* b = App::handlerFor(r.source, r.event);
        ASSERT_NE(b, nullptr) << r.handler;
        EXPECT_EQ(b->handler, r.handler);
        bound.emplace(std::string(r.source), r.event);
    }
    const Form form;
    for (const Control& c : form.controls())
        for (Event e : {Event::Created, Event::Tray, Event::Click, Event::Tick})
            if (!bound.count({c.name, e})) {
                EXPECT_EQ(App::handlerFor(c.name, e), nullptr) << c.name;
            }
    EXPECT_EQ(eventTable().size(), std::size(routes));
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
    p.app.form.set(选择框_定时关机, Prop::disabled, 1);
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
