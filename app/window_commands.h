// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The tray icon, its menu, and the window's own minimise and close buttons.

#include <functional>

#include "core/form.h"
#include "core/task.h"
#include "platform/platform.h"

namespace vintaro {

void onWindowCreated(Form& form, Platform& platform, DateTime& clockShown);
void onTrayEvent(Form& form, Platform& platform, TrayCode code);
void onMenuOpen(Form& form);

// The close button and the menu's exit item: a short pause, the tray icon removed, then the end.
Task exitProgram(Platform& platform, std::function<void()> endProgram);
Task onMinimizeClick(Form& form, Platform& platform);

}  // namespace vintaro
