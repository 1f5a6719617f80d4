#pragma once
// Toolkit settings that must be made before the QApplication exists.

#include <QtGlobal>

namespace vintaro {

inline void prepareToolkit() {
    // On X11, Qt paints through shared memory and then wakes twice per repaint for the server's
    // completion event. The window is small and repaints once a second, so plain image uploads are as
    // fast and keep the idle program to one wakeup per second. A value set by the user wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace vintaro
