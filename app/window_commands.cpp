#include "app/window_commands.h"

#include "clock/clock.h"
#include "core/text.h"
#include "core/version.h"
#include "shutdown/shutdown.h"

namespace vintaro {

void onWindowCreated(Form& form, Platform& platform) {
    platform.setTrayIcon(kTrayTip);
    refreshClock(form, platform);
}

void onTrayEvent(Form& form, Platform& platform, TrayCode code) {
    if (code == TrayCode::rightClick) platform.popupMenu();
    if (code == TrayCode::doubleClick) form.setWindowState(WindowState::normal);
}

void onMenuOpen(Form& form) { form.setWindowState(WindowState::normal); }

std::string trayTip(const Form& form, const RunState& run) {
    const std::optional<std::int64_t> left = secondsLeft(form.text(noticeLabel));
    if (!run.active || !left || *left <= 0) return std::string(kTrayTip);
    return concatTexts(kProductName, "\r\n将在 ", clockDuration(*left), " 后关机");
}

void refreshTrayTip(const Form& form, Platform& platform, const RunState& run) {
    platform.setTrayTip(trayTip(form, run));
}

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
