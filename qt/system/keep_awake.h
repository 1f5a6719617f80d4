// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Keeps the machine awake while a run waits to act: the system's idle lock (on Linux logind's "idle"
// inhibitor) and the desktop's own (org.freedesktop.ScreenSaver, which GNOME, Plasma and Xfce honour for
// their idle sleep and screen locker). Neither stops a suspend, power-off or lid the user asks for: no
// "sleep" or "shutdown" lock is ever taken.

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <optional>

namespace vintaro {

class KeepAwake : public QObject {
    Q_OBJECT
public:
    KeepAwake() = default;
    ~KeepAwake() override;

    // Takes both locks, saying `reason` to whoever lists them (replacing the locks held, if any), or with
    // none lets go of them. Never waits: the answers come later, and a lock granted after it was let go
    // is given back at once.
    void hold(const std::optional<QString>& reason);

private:
    // On the way out (`atExit`) the desktop is waited for, briefly, so the inhibition does not outlive the
    // program for want of a message sent.
    void release(bool atExit = false);

    quint64 generation_ = 0;            // each hold and release; an answer for an earlier one is stale
    QDBusUnixFileDescriptor idleLock_;  // logind's: closing it lets go
    std::optional<uint> cookie_;        // the desktop's, given back with UnInhibit
    bool troubleTold_ = false;
};

}  // namespace vintaro
