// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// A logout or `kill` ends the program the way its exit item does (tray icon removed, no power-off,
// exit code 0) instead of killing it where it stands.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vintaro {

class ExitSignals : public QObject {
    Q_OBJECT
public:
    // Calls `exit` on the event thread when SIGTERM, SIGINT or SIGHUP arrives. One instance at a time.
    explicit ExitSignals(std::function<void()> exit);
    ~ExitSignals() override;

private:
    std::function<void()> exit_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vintaro
