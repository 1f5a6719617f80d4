#pragma once
// The tray icon, its menu, and the window's own minimise and close buttons.

#include <string_view>

#include "app/task.h"

namespace vintaro {

class App;

inline constexpr std::string_view trayTip = "Kestu Vintaro\r\n版本号：KV1.4.7.3";

void onWindowCreated(App& app);
void onTrayEvent(App& app, int code);
void onMenuOpen(App& app);
Task onMenuExit(App& app);
Task onCloseClick(App& app);
Task onMinimizeClick(App& app);

}  // namespace vintaro
