// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "app/app.h"
#include "app/window_commands.h"
#include "clock/clock.h"
#include "shutdown/shutdown.h"

namespace vintaro {

// Maps pairs of control and event to the handler that acts on them. App::dispatch walks the table
// from the top and runs each binding whose source and event both match, so a pair listed twice
// would run twice, in table order. The lambdas capture nothing, as Binding holds a plain function
// pointer, and reach the form, platform and run through the App passed in.
const std::vector<Binding>& eventTable() {
    static const std::vector<Binding> table{
        {MainWindow, Event::Created, [](App& a, TrayCode) { onWindowCreated(a.form_, a.platform_, a.clockShown_); }},
        {MainWindow, Event::Tray, [](App& a, TrayCode code) { onTrayEvent(a.form_, a.platform_, code); }},
        {menuOpenCaption, Event::Click, [](App& a, TrayCode) { onMenuOpen(a.form_); }},
        {menuExitCaption, Event::Click, [](App& a, TrayCode) { a.startExit(); }},  // onMenuExit
        {closeButton, Event::Click, [](App& a, TrayCode) { a.startExit(); }},  // onCloseClick
        {minimizeButton, Event::Click,
         [](App& a, TrayCode) { a.spawn(Routine::minimise, onMinimizeClick(a.form_, a.platform_)); }},
        {executeButton, Event::Click,
         [](App& a, TrayCode) {
             // The serial is read before the click is handled, since comparing it afterwards is
             // how a run begun by this click is told from a click that started none.
             const std::uint64_t serial = a.run_.state().serial;
             a.run_.onExecuteClick();
             // A kept run being taken up is left out, so that only runs the user started enter the
             // last runs.
             if (!a.takingUp_ && a.run_.state().serial != serial) a.rememberRun();
         }},
        {cancelButton, Event::Click, [](App& a, TrayCode) { a.run_.onCancelClick(); }},
        {menuCancelCaption, Event::Click, [](App& a, TrayCode) { a.run_.onCancelClick(); }},
        {timedModeBox, Event::Click, [](App& a, TrayCode) { onTimedModeClick(a.form_); }},
        {countdownModeBox, Event::Click, [](App& a, TrayCode) { onCountdownModeClick(a.form_); }},
        {clockTimer, Event::Tick, [](App& a, TrayCode) { refreshClock(a.form_, a.platform_, a.clockShown_); }},
        {hourlyChimeTimer, Event::Tick, [](App& a, TrayCode) { a.run_.chimeTick(a, a.chimeRules()); }},
        {halfHourChimeTimer, Event::Tick, [](App& a, TrayCode) { halfHourTick(a.platform_, a, a.chimeRules()); }},
        {countdownTimer, Event::Tick, [](App& a, TrayCode) { a.run_.countdownTick(); }},
        {targetTimer, Event::Tick, [](App& a, TrayCode) { a.run_.targetTick(); }},
        {MainWindow, Event::ProcessEnded,
         [](App& a, TrayCode) { a.run_.onWatchedProcessEnded(); }},
    };
    return table;
}

}  // namespace vintaro
