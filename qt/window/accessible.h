// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The roles the window's own widgets have for assistive technology, where Qt's defaults for the
// classes they are built on say something else.

namespace vintaro {

// The main window reads as a frame (a plain QWidget window would be a "filler") holding its controls
// and labels but not the adjusters; each time field as a spin button with a value, a range, a step and
// the adjuster's arrows as its increase and decrease actions (a QLineEdit would be plain text); the
// notice as a status bar named by its whole sentence. Installed once; later calls do nothing.
void installAccessibleRoles();

}  // namespace vintaro
