// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The program's icon, from raw copies of its frames embedded in the program.

#include <QIcon>
#include <QImage>

namespace vintaro {

// One object for the window, the settings dialog, the tray and the notifications, with the sizes they use.
const QIcon& appIcon();
// One frame of the program's icon, `size` pixels square; none where it has no frame of that size.
QImage iconFrame(int size);

}  // namespace vintaro
