// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Toolkit settings that must be made before the QApplication exists, for this process alone.

#include <QtGlobal>

namespace vintaro {

class ToolkitSettings {
public:
    // Made before the QApplication is.
    ToolkitSettings() {
        // On X11, Qt paints through shared memory and then wakes twice per repaint for the server's
        // completion event. The window is small and repaints once a second, so plain image uploads are
        // as fast and keep the idle program to one wakeup per second. A value set by the user wins.
        if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) noMitShm_ = qputenv("QT_XCB_NO_MITSHM", "1");
    }

    // Taken back once the QApplication exists, which has read them by then (the display connection is made
    // in its constructor): the programs the window starts (the file manager showing the voice folder)
    // get the user's environment, not this program's settings.
    void takeBack() const {
        if (noMitShm_) qunsetenv("QT_XCB_NO_MITSHM");
    }

private:
    bool noMitShm_ = false;  // set here, not by the user
};

}  // namespace vintaro
