// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Hears of the wall clock being set and of the machine sleeping and waking: the timer grid's waits run
// on the monotonic clock, which neither moves, so a wait for a chime must be worked out again, and a
// run's time that went by meanwhile must not be taken for one just come.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace vintaro {

class ClockWatch : public QObject {
    Q_OBJECT
public:
    // Each is called on the GUI thread. Where the system cannot say, it is never called.
    struct Told {
        std::function<void()> set;                  // the wall clock was set
        std::function<void()> sleeping;             // the machine is about to sleep
        std::function<void(std::int64_t ms)> woke;  // it woke from a sleep of `ms` milliseconds
    };
    explicit ClockWatch(Told told);
    ~ClockWatch() override;

    // Tells at once what the kernel has said since it was last asked, so that the first wakeup of the
    // timer grid after a clock change or a resume never comes before the news of it.
    void check();
    // Listens to logind's word before a sleep and after it (PrepareForSleep on the system bus), from
    // now on. Connecting to the system bus takes a round trip: it waits until the window is up.
    void listenForSleep();

private slots:
    void prepareForSleep(bool start);

private:
    struct Source;
    Told told_;
    std::unique_ptr<Source> source_;
    std::unique_ptr<QSocketNotifier> notifier_;  // goes before the descriptor it watches is closed
    std::int64_t sleptMs_ = 0;                   // how long the machine had slept since boot, when last asked
    std::optional<std::int64_t> sleepFrom_;      // the wall clock when logind said a sleep begins
    bool listening_ = false;
};

}  // namespace vintaro
