#include "app/app.h"
#include "app/window_commands.h"
#include "clock/clock.h"
#include "shutdown/shutdown.h"

namespace vintaro {

const std::vector<Binding>& eventTable() {
    static const std::vector<Binding> table{
        {MainWindow, Event::Created, [](App& a, TrayCode) { onWindowCreated(a.form, a.platform, a.clockShown); }},
        {MainWindow, Event::Tray, [](App& a, TrayCode code) { onTrayEvent(a.form, a.platform, code); }},
        {menuOpenCaption, Event::Click, [](App& a, TrayCode) { onMenuOpen(a.form); }},
        {menuExitCaption, Event::Click, [](App& a, TrayCode) { a.startExit(); }},  // onMenuExit
        {closeButton, Event::Click, [](App& a, TrayCode) { a.startExit(); }},  // onCloseClick
        {minimizeButton, Event::Click,
         [](App& a, TrayCode) { a.spawn(Routine::minimise, onMinimizeClick(a.form, a.platform)); }},
        {executeButton, Event::Click, [](App& a, TrayCode) { onExecuteClick(a.form, a.platform, a.run); }},
        {cancelButton, Event::Click, [](App& a, TrayCode) { onCancelClick(a.form, a.platform, a.run); }},
        {menuCancelCaption, Event::Click, [](App& a, TrayCode) { onCancelClick(a.form, a.platform, a.run); }},
        {timedModeBox, Event::Click, [](App& a, TrayCode) { onTimedModeClick(a.form); }},
        {countdownModeBox, Event::Click, [](App& a, TrayCode) { onCountdownModeClick(a.form); }},
        {clockTimer, Event::Tick, [](App& a, TrayCode) { refreshClock(a.form, a.platform, a.clockShown); }},
        {hourlyChimeTimer, Event::Tick, [](App& a, TrayCode) { chimeTick(a.form, a.platform, a, a.run); }},
        {halfHourChimeTimer, Event::Tick, [](App& a, TrayCode) { halfHourTick(a.form, a.platform, a); }},
        {countdownTimer, Event::Tick, [](App& a, TrayCode) { countdownTick(a.form, a.platform, a.run); }},
        {targetTimer, Event::Tick, [](App& a, TrayCode) { targetTick(a.form, a.platform, a.run); }},
        {MainWindow, Event::ProcessEnded,
         [](App& a, TrayCode) { onWatchedProcessEnded(a.form, a.platform, a.run); }},
    };
    return table;
}

}  // namespace vintaro
