// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Start at login on XDG desktops (GNOME, KDE Plasma, Xfce, LXQt, ...): the desktop entry in the user's
// autostart folder, which the session starts at login unless it is hidden or switched off there.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vintaro {

// $XDG_CONFIG_HOME/autostart/io.github.kestu.Vintaro.desktop (~/.config/... when it is unset).
QString autostartEntryPath();

// The entry that starts `program` minimised.
QByteArray autostartEntry(const QString& program);

// The value of an Exec= key that runs `argv` as it is: each argument quoted where the desktop entry
// format wants it, % written as %%, then the value escaped as any string value is.
QString execValue(const QStringList& argv);

}  // namespace vintaro
