// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Start at login on XDG desktops (GNOME, KDE Plasma, Xfce, LXQt, ...): the desktop entry in the user's
// autostart folder, which the session starts at login unless it is hidden or switched off there.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace vintaro {

// $XDG_CONFIG_HOME/autostart/io.github.kestu.Vintaro.desktop (~/.config/... when it is unset).
QString autostartEntryPath();

// The entry that starts `program` minimised.
QByteArray autostartEntry(const QString& program);

// Launchers differ on a program path with a % (GLib's, GNOME's, looks for the program before it reads
// the entry's %% as %, finds none and refuses the entry: at login nothing starts) or a control
// character. Such a program is started through a link to it without them:
// $XDG_DATA_HOME/io.github.kestu.Vintaro/vintaro (~/.local/share/...).
bool launchersMishandle(const QString& path);
QString programLinkPath();

// Writes the entry that starts `program` at login: its own path, or where launchers mishandle that, the
// link to it, made (or replaced) first. A link no longer needed is removed. On failure, why.
std::optional<QString> writeAutostartEntry(const QString& program);

// The value of an Exec= key that runs `argv` as it is: each argument quoted where the desktop entry
// format wants it, % written as %%, then the value escaped as any string value is.
QString execValue(const QStringList& argv);

}  // namespace vintaro
