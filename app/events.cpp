#include "app/app.h"
#include "app/window_commands.h"
#include "clock/clock.h"
#include "shutdown/shutdown.h"

namespace vintaro {

const std::vector<Binding>& eventTable() {
    static const std::vector<Binding> table{
        {MainWindow, Event::Created, "onWindowCreated", [](App& a, int) { onWindowCreated(a); }},
        {MainWindow, Event::Tray, "onTrayEvent", [](App& a, int code) { onTrayEvent(a, code); }},
        {menuOpenCaption, Event::Click, "onMenuOpen", [](App& a, int) { onMenuOpen(a); }},
        {menuExitCaption, Event::Click, "onMenuExit", [](App& a, int) { a.spawn("onMenuExit", onMenuExit(a)); }},
        {图形按钮1, Event::Click, "onCloseClick", [](App& a, int) { a.spawn("onCloseClick", onCloseClick(a)); }},
        {图形按钮2, Event::Click, "onMinimizeClick",
         [](App& a, int) { a.spawn("onMinimizeClick", onMinimizeClick(a)); }},
        {图形按钮_执行, Event::Click, "onExecuteClick", [](App& a, int) { onExecuteClick(a); }},
        {图形按钮_撤销, Event::Click, "onCancelClick", [](App& a, int) { onCancelClick(a.form); }},
        {选择框_定时关机, Event::Click, "onTimedModeClick", [](App& a, int) { onTimedModeClick(a.form); }},
        {选择框_倒时关机, Event::Click, "onCountdownModeClick", [](App& a, int) { onCountdownModeClick(a.form); }},
        {时钟_系统时间, Event::Tick, "refreshClock", [](App& a, int) { refreshClock(a.form, a.platform); }},
        {时钟_正点报时, Event::Tick, "chimeTick", [](App& a, int) { chimeTick(a); }},
        {时钟_F, Event::Tick, "countdownTick", [](App& a, int) { countdownTick(a.form, a.cd); }},
        {时钟_Z, Event::Tick, "targetTick", [](App& a, int) { targetTick(a); }},
    };
    return table;
}

}  // namespace vintaro
