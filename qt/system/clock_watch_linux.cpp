// Linux: a CLOCK_REALTIME timerfd set for a time far ahead with TFD_TIMER_CANCEL_ON_SET. The kernel
// cancels it, and makes it readable, when the realtime clock is set and on every resume (it treats a
// resume as a clock change), so one descriptor covers both. It never expires by itself.

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "qt/system/clock_watch.h"
#include "qt/common/log.h"

namespace vintaro {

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

ClockWatch::ClockWatch(std::function<void()> changed) : changed_(std::move(changed)) {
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
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        // ECANCELED is the news; the read also clears it. The timer is set again for the next change.
        if (read(source_->fd, &expirations, sizeof expirations) < 0 && errno != ECANCELED) return;
        source_->arm();
        if (changed_) changed_();
    });
}

ClockWatch::~ClockWatch() = default;

}  // namespace vintaro
