#include "app/window_commands.h"

#include "app/app.h"
#include "clock/clock.h"

namespace vintaro {
namespace {

Task exitProgram(App& app) {
    co_await app.platform.pauseMs(500);
    app.platform.removeTrayIcon();
    app.endProgram();
}

}  // namespace

void onWindowCreated(App& app) {
    app.platform.setTrayIcon(trayTip);
    refreshClock(app.form, app.platform);
}

void onTrayEvent(App& app, int code) {
    if (code == static_cast<int>(TrayCode::RightClick)) app.platform.popupMenu(托盘菜单);
    if (code == static_cast<int>(TrayCode::DoubleClick)) app.form.set(MainWindow, Prop::windowState, kWindowNormal);
}

void onMenuOpen(App& app) { app.form.set(MainWindow, Prop::windowState, kWindowNormal); }

Task onMenuExit(App& app) { return exitProgram(app); }

Task onCloseClick(App& app) { return exitProgram(app); }

Task onMinimizeClick(App& app) {
    co_await app.platform.pauseMs(100);
    app.form.set(MainWindow, Prop::windowState, kWindowMinimized);
}

}  // namespace vintaro
