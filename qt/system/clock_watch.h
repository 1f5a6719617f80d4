#pragma once
// Hears of the wall clock being set and of the machine resuming from a suspend: the timer grid's waits
// run on the monotonic clock, which neither moves, so a wait for a chime must be worked out again.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace vintaro {

class ClockWatch : public QObject {
    Q_OBJECT
public:
    // `changed` is called on the GUI thread after each clock change or resume. Where the system cannot
    // say, it is never called.
    explicit ClockWatch(std::function<void()> changed);
    ~ClockWatch() override;

private:
    struct Source;
    std::function<void()> changed_;
    std::unique_ptr<Source> source_;
    std::unique_ptr<QSocketNotifier> notifier_;  // goes before the descriptor it watches is closed
};

}  // namespace vintaro
