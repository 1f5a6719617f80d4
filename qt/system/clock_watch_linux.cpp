// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Linux: a CLOCK_REALTIME timerfd set for a time far ahead with TFD_TIMER_CANCEL_ON_SET. The kernel
// cancels it, and makes it readable, when the realtime clock is set and on every resume (it treats a
// resume as a clock change), so one descriptor covers both; it never expires by itself. Which of the
// two it was, and how long a sleep lasted, CLOCK_BOOTTIME tells: it counts the time asleep, which
// CLOCK_MONOTONIC leaves out. logind also says when a sleep begins and ends (PrepareForSleep), which
// the kernel does not say beforehand.

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDateTime>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "qt/system/clock_watch.h"
#include "qt/common/log.h"

namespace vintaro {
namespace {

// A resume that slept less than this is taken for a clock change: the two clocks are read one after
// the other.
constexpr std::int64_t kShortestSleepMs = 1000;

std::int64_t clockMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1'000'000;
}

// The time the machine has slept since it booted.
std::int64_t sleptSinceBoot() { return clockMs(CLOCK_BOOTTIME) - clockMs(CLOCK_MONOTONIC); }

}  // namespace

struct ClockWatch::Source {
    explicit Source(int descriptor) : fd(descriptor) {}
    ~Source() { close(fd); }
    int fd;

    bool arm() const {
        itimerspec far{};
        far.it_value.tv_sec = std::int64_t{1} << 40;  // never: the kernel caps it in the year 2262
        return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) == 0;
    }
};

ClockWatch::ClockWatch(Told told) : told_(std::move(told)), sleptMs_(sleptSinceBoot()) {
    const int fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        qCWarning(lcVintaro, "clock changes will not be noticed: timerfd_create: %s", strerror(errno));
        return;
    }
    source_ = std::make_unique<Source>(fd);
    if (!source_->arm()) {
        qCWarning(lcVintaro, "clock changes will not be noticed: timerfd_settime: %s", strerror(errno));
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &ClockWatch::check);
}

ClockWatch::~ClockWatch() = default;

void ClockWatch::check() {
    if (!notifier_) return;
    std::uint64_t expirations = 0;
    // ECANCELED is the news; the read also clears it. Nothing to read (EAGAIN): no news since.
    if (read(source_->fd, &expirations, sizeof expirations) < 0 && errno != ECANCELED) return;
    source_->arm();  // for the next change
    const std::int64_t slept = sleptSinceBoot();
    const std::int64_t sleep = slept - std::exchange(sleptMs_, slept);
    if (sleep >= kShortestSleepMs) {
        if (told_.woke) told_.woke(sleep);
    } else if (told_.set) {
        told_.set();
    }
}

// Any sender may emit the signal; only logind has reason to. One that is not logind can make the
// program take a missed time for a sleep, never make it act.
void ClockWatch::listenForSleep() {
    if (std::exchange(listening_, true)) return;
    QDBusConnection::systemBus().connect({}, QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void ClockWatch::prepareForSleep(bool start) {
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    if (start) {
        sleepFrom_ = now;
        if (told_.sleeping) told_.sleeping();
        return;
    }
    const std::optional<std::int64_t> from = std::exchange(sleepFrom_, std::nullopt);
    if (told_.woke) told_.woke(from ? std::max<std::int64_t>(0, now - *from) : 0);
}

}  // namespace vintaro
