// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The processes a process-exit run waits for: finding the user's own by id or name, and learning when
// one ends without polling it. Each operating system has its own file for these (Linux: /proc and
// pidfd_open).

#include <QByteArrayView>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/platform.h"

class QSocketNotifier;
class QTimer;

namespace vintaro {

// The user's process `target` names: its id, or the newest of the user's processes that goes by that
// name. Never one running this program (the instance itself, or a later start handing its request over
// to it): a run that waited for it would act as soon as that start ended.
ProcessFound findProcess(std::string_view target);

// What is read of /proc/PID/stat: the state letter and the start time, in clock ticks since boot.
struct ProcessStat {
    char state = 0;
    unsigned long long started = 0;
    bool operator==(const ProcessStat&) const = default;
};
// Both read after the command's closing parenthesis, since the command itself may hold spaces and
// parentheses; none from a line cut short or not of that shape.
std::optional<ProcessStat> parseProcessStat(QByteArrayView stat);

class ProcessWatch : public QObject {
    Q_OBJECT
public:
    ProcessWatch();
    ~ProcessWatch() override;

    // Calls `ended` once when `pid` has ended; replaces any earlier watch. False when it cannot watch.
    bool watch(ProcessId pid, std::function<void()> ended);
    void stop();

private:
    void fire();

    int fd_ = -1;
    ProcessId pid_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> poll_;  // only where the kernel has no pidfd_open (before Linux 5.3)
    std::function<void()> ended_;
};

}  // namespace vintaro
