#pragma once
// The tray icon, its menu, and the window's own minimise and close buttons.

#include <functional>

#include "core/form.h"
#include "core/task.h"
#include "platform/platform.h"
#include "shutdown/state.h"

namespace vintaro {

void onWindowCreated(Form& form, Platform& platform);
void onTrayEvent(Form& form, Platform& platform, TrayCode code);
void onMenuOpen(Form& form);

// The tray tip: name and version, or while a run is active the time left ("将在 1:29:58 后关机").
std::string trayTip(const Form& form, const RunState& run);
void refreshTrayTip(const Form& form, Platform& platform, const RunState& run);

// The close button and the menu's exit item: a short pause, the tray icon removed, then the end.
Task exitProgram(Platform& platform, std::function<void()> endProgram);
Task onMinimizeClick(Form& form, Platform& platform);

}  // namespace vintaro
