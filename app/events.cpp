#include "app/app.h"
#include "app/window_commands.h"
#include "clock/clock.h"
#include "shutdown/shutdown.h"

namespace vintaro {

const std::vector<Binding>& eventTable() {
    static const std::vector<Binding> table{
        {MainWindow, Event::Created, [](App& a, TrayCode) { onWindowCreated(a.form, a.platform); }},
        {MainWindow, Event::Tray, [](App& a, TrayCode code) { onTrayEvent(a.form, a.platform, code); }},
        {menuOpenCaption, Event::Click, [](App& a, TrayCode) { onMenuOpen(a.form); }},
        {menuExitCaption, Event::Click, [](App& a, TrayCode) { a.startExit(); }},  // onMenuExit
        {图形按钮1, Event::Click, [](App& a, TrayCode) { a.startExit(); }},  // onCloseClick
        {图形按钮2, Event::Click,
         [](App& a, TrayCode) { a.spawn(Routine::minimise, onMinimizeClick(a.form, a.platform)); }},
        {图形按钮_执行, Event::Click, [](App& a, TrayCode) { onExecuteClick(a.form, a.platform, a.cd, a.run); }},
        {图形按钮_撤销, Event::Click, [](App& a, TrayCode) { onCancelClick(a.form, a.platform, a.run); }},
        {menuCancelCaption, Event::Click, [](App& a, TrayCode) { onCancelClick(a.form, a.platform, a.run); }},
        {选择框_定时关机, Event::Click, [](App& a, TrayCode) { onTimedModeClick(a.form); }},
        {选择框_倒时关机, Event::Click, [](App& a, TrayCode) { onCountdownModeClick(a.form); }},
        {时钟_系统时间, Event::Tick, [](App& a, TrayCode) { refreshClock(a.form, a.platform); }},
        {时钟_正点报时, Event::Tick, [](App& a, TrayCode) { chimeTick(a.form, a.platform, a, a.run); }},
        {时钟_半点报时, Event::Tick, [](App& a, TrayCode) { halfHourTick(a.form, a.platform, a); }},
        {时钟_F, Event::Tick, [](App& a, TrayCode) { countdownTick(a.form, a.cd); }},
        {时钟_Z, Event::Tick, [](App& a, TrayCode) { targetTick(a.form, a.platform, a.run); }},
    };
    return table;
}

}  // namespace vintaro
