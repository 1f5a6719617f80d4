#pragma once
// The processes a process-exit run waits for: finding the user's own by id or name, and learning when
// one ends without polling it. Each operating system has its own file for these (Linux: /proc and
// pidfd_open).

#include <QObject>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/platform.h"

class QSocketNotifier;
class QTimer;

namespace vintaro {

ProcessFound findProcess(std::string_view target);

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
