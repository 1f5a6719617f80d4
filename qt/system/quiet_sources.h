// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The readings a run that waits for the machine to be quiet takes, while it waits and not otherwise:
// the CPU's use from /proc/stat, the network's bytes from /proc/net/dev, and the time since the user's
// last input from the desktop (GNOME's Mutter IdleMonitor with its watches, the X server's
// XScreenSaver extension, or org.freedesktop.ScreenSaver's GetSessionIdleTime).

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace vintaro {

// The machine's CPU time, all of it and the busy part (neither idle nor waiting for I/O), in ticks.
struct CpuTimes {
    quint64 busy = 0, total = 0;
};
// From /proc/stat's text: its first line, "cpu  user nice system idle iowait irq softirq steal ...".
std::optional<CpuTimes> cpuTimesOf(QByteArrayView stat);
// Received plus sent bytes, from /proc/net/dev's text, of every interface but loopback; or of the one
// interface `only` names, loopback too (the tests make traffic of their own there).
std::optional<quint64> networkBytesOf(QByteArrayView dev, const QString& only = {});
// The interface the tests choose in VINTARO_TEST_NETWORK_INTERFACE (empty: all but loopback).
QString networkInterfaceChoice();
// /proc/stat, or the file of the same form the tests write in VINTARO_TEST_CPU_STAT: on a machine
// shared with other work, the CPU time of the test's own busy loop, and no one else's.
QString cpuStatPath();

class QuietSources : public QObject {
    Q_OBJECT
public:
    explicit QuietSources(std::function<void(const Sample&)> sampled);
    ~QuietSources() override;

    // Starts the readings for the idle, CPU and network conditions among `conditions` (media is read
    // elsewhere). The kind that cannot be read at all (no idle source answers): nothing is started.
    std::optional<ConditionKind> start(const std::vector<Condition>& conditions);
    void stop();
    // The idle source chosen: "mutter", "x11", "screensaver"; empty when none is in use.
    QString idleSource() const { return idleSourceName_; }

private:
    enum class IdleSource { none, mutter, x11, screenSaver };
    void readLoads();
    void readIdle();
    void idleRead(std::optional<double> ms, bool lasting);
    void onWatchFired(uint id);
    void addActiveWatch();
    void removeWatches();

    std::function<void(const Sample&)> sampled_;
    bool cpu_ = false, network_ = false;
    QString interface_;
    QTimer loadTimer_;
    std::optional<CpuTimes> lastCpu_;
    std::optional<quint64> lastBytes_;
    QElapsedTimer sinceBytes_;

    IdleSource idle_ = IdleSource::none;
    QString idleSourceName_;
    std::int64_t idlePeriodMs_ = 0;
    int idlePaceMs_ = 1000;
    QTimer idleTimer_;
    quint64 generation_ = 0;  // answers to calls made before a stop are dropped
    std::optional<uint> idleWatch_, activeWatch_;
};

}  // namespace vintaro
