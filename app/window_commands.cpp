// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "app/window_commands.h"

#include "clock/clock.h"

namespace vintaro {

void onWindowCreated(Form& form, Platform& platform, DateTime& clockShown) {
    platform.setTrayIcon();
    refreshClock(form, platform, clockShown);
}

void onTrayEvent(Form& form, Platform& platform, TrayCode code) {
    if (code == TrayCode::rightClick) platform.popupMenu();
    if (code == TrayCode::doubleClick) form.setWindowState(WindowState::normal);
}

void onMenuOpen(Form& form) { form.setWindowState(WindowState::normal); }

Task exitProgram(Platform& platform, std::function<void()> endProgram) {
    co_await platform.pauseMs(500);
    platform.removeTrayIcon();
    endProgram();
}

Task onMinimizeClick(Form& form, Platform& platform) {
    co_await platform.pauseMs(100);
    form.setWindowState(WindowState::minimized);
}

}  // namespace vintaro
