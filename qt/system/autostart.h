// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Start at login: an entry the desktop reads when the user logs in, starting the program minimised to
// the tray. Its presence is the setting: the program keeps no copy of it, so a user who removes the
// entry by hand finds it off. On Linux and other XDG desktops it is
// $XDG_CONFIG_HOME/autostart/io.github.kestu.Vintaro.desktop (qt/autostart_xdg.cpp); a port to another
// system adds its own file beside it.

#include <QString>
#include <optional>

namespace vintaro {

// Whether the desktop starts the program at login.
bool startsAtLogin();

// Writes the entry (for the program as it runs now) or removes it. On failure, why, for the user.
std::optional<QString> setStartsAtLogin(bool on);

}  // namespace vintaro
