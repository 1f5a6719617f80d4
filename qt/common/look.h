// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The program's own look, for its window and its settings dialog alike.

#include <QPalette>

class QStyle;

namespace vintaro {

// The window's own colours, every role of every group set, so a dark or unusual desktop theme changes
// nothing in it; and the style its controls are drawn with whatever style the desktop picks.
QPalette windowPalette();
QStyle* controlStyle();

}  // namespace vintaro
