// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <algorithm>
#include <cstdlib>

#include "qt/system/quiet_sources.h"

namespace vintaro {
namespace {

const QString kMutter = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kMutterPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");

QDBusMessage mutterCall(const QString& method) {
    return QDBusMessage::createMethodCall(kMutter, kMutterPath, kMutter, method);
}

QDBusMessage screenSaverCall() {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("GetSessionIdleTime"));
}

// How long the first question to a desktop service may take when a run starts: the one that does not
// answer by then is taken to be absent.
constexpr int kProbeTimeoutMs = 2000;
constexpr int kReadTimeoutMs = 5000;

// The X server's connection, on an X11 desktop.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The X server's idle time in ms, from its XScreenSaver extension; none when it cannot tell.
std::optional<double> x11IdleMs() {
    xcb_connection_t* c = x11Connection();
    if (!c || xcb_connection_has_error(c)) return std::nullopt;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (!screens.rem) return std::nullopt;
    xcb_screensaver_query_info_reply_t* info =
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, screens.data->root), nullptr);
    if (!info) return std::nullopt;
    const double ms = info->ms_since_user_input;
    std::free(info);
    return ms;
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // These files give their size as 0: read to their end.
    QByteArray all = file.readAll();
    if (all.isEmpty()) return std::nullopt;
    return all;
}

}  // namespace

std::optional<CpuTimes> cpuTimesOf(QByteArrayView stat) {
    const qsizetype end = stat.indexOf('\n');
    const QList<QByteArray> fields = stat.first(end < 0 ? stat.size() : end).toByteArray().simplified().split(' ');
    if (fields.size() < 5 || fields[0] != "cpu") return std::nullopt;
    CpuTimes t;
    // user nice system idle iowait irq softirq steal; guest time is within user already.
    for (qsizetype i = 1; i < std::min<qsizetype>(fields.size(), 9); ++i) {
        bool ok = false;
        const quint64 v = fields[i].toULongLong(&ok);
        if (!ok) return std::nullopt;
        t.total += v;
        if (i != 4 && i != 5) t.busy += v;
    }
    return t;
}

std::optional<quint64> networkBytesOf(QByteArrayView dev, const QString& only) {
    quint64 sum = 0;
    bool any = false;
    // Two lines of headings, then "  name: rx_bytes packets errs drop fifo frame compressed multicast
    // tx_bytes ...".
    const QList<QByteArray> lines = dev.toByteArray().split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0) continue;
        const QString name = QString::fromLatin1(lines[i].first(colon).trimmed());
        if (only.isEmpty() ? name == u"lo" : name != only) continue;
        const QList<QByteArray> fields = lines[i].mid(colon + 1).simplified().split(' ');
        if (fields.size() < 9) return std::nullopt;
        bool rxOk = false, txOk = false;
        sum += fields[0].toULongLong(&rxOk) + fields[8].toULongLong(&txOk);
        if (!rxOk || !txOk) return std::nullopt;
        any = true;
    }
    // No interface at all is something to read: nothing goes over the network. The one chosen missing
    // is not.
    if (!only.isEmpty() && !any) return std::nullopt;
    return sum;
}

QString networkInterfaceChoice() { return qEnvironmentVariable("VINTARO_TEST_NETWORK_INTERFACE"); }

QString cpuStatPath() {
    const QString chosen = qEnvironmentVariable("VINTARO_TEST_CPU_STAT");
    return chosen.isEmpty() ? QStringLiteral("/proc/stat") : chosen;
}

QuietSources::QuietSources(std::function<void(const Sample&)> sampled) : sampled_(std::move(sampled)) {
    loadTimer_.setTimerType(Qt::CoarseTimer);
    connect(&loadTimer_, &QTimer::timeout, this, &QuietSources::readLoads);
    idleTimer_.setSingleShot(true);
    idleTimer_.setTimerType(Qt::CoarseTimer);
    connect(&idleTimer_, &QTimer::timeout, this, &QuietSources::readIdle);
}

QuietSources::~QuietSources() { stop(); }

std::optional<ConditionKind> QuietSources::start(const std::vector<Condition>& conditions) {
    stop();
    int loadPace = 0;
    std::optional<Condition> idle;
    for (const Condition& c : conditions) {
        if (c.kind == ConditionKind::cpu) cpu_ = true;
        if (c.kind == ConditionKind::network) network_ = true;
        if (c.kind == ConditionKind::cpu || c.kind == ConditionKind::network)
            loadPace = loadPace ? std::min(loadPace, samplePaceMs(c.seconds)) : samplePaceMs(c.seconds);
        if (c.kind == ConditionKind::idle) idle = c;
    }
    if (idle) {
        idlePeriodMs_ = idle->seconds * 1000;
        idlePaceMs_ = samplePaceMs(idle->seconds);
        QDBusConnection bus = QDBusConnection::sessionBus();
        const bool hasBus = bus.isConnected() && bus.interface();
        if (hasBus && bus.interface()->isServiceRegistered(kMutter)) {
            idle_ = IdleSource::mutter;
            idleSourceName_ = QStringLiteral("mutter");
        } else if (x11IdleMs()) {
            idle_ = IdleSource::x11;
            idleSourceName_ = QStringLiteral("x11");
        } else if (hasBus) {
            const QDBusMessage answer = bus.call(screenSaverCall(), QDBus::Block, kProbeTimeoutMs);
            if (answer.type() == QDBusMessage::ReplyMessage && answer.arguments().size() == 1) {
                idle_ = IdleSource::screenSaver;
                idleSourceName_ = QStringLiteral("screensaver");
            }
        }
        if (idle_ == IdleSource::none) {
            stop();
            return ConditionKind::idle;
        }
        if (idle_ == IdleSource::mutter)
            bus.connect(kMutter, kMutterPath, kMutter, QStringLiteral("WatchFired"), this, SLOT(onWatchFired(uint)));
        // The first reading once the run has begun: none arrives while it is being started.
        idleTimer_.start(0);
    }
    if (cpu_ || network_) {
        interface_ = networkInterfaceChoice();
        // The first reading is where the next counts from.
        if (cpu_)
            if (const std::optional<QByteArray> stat = readFile(cpuStatPath())) lastCpu_ = cpuTimesOf(*stat);
        if (network_)
            if (const std::optional<QByteArray> dev = readFile(QStringLiteral("/proc/net/dev")))
                lastBytes_ = networkBytesOf(*dev, interface_);
        sinceBytes_.start();
        loadTimer_.start(loadPace);
    }
    return std::nullopt;
}

void QuietSources::stop() {
    ++generation_;
    loadTimer_.stop();
    idleTimer_.stop();
    cpu_ = network_ = false;
    lastCpu_.reset();
    lastBytes_.reset();
    if (idle_ == IdleSource::mutter) {
        removeWatches();
        QDBusConnection::sessionBus().disconnect(kMutter, kMutterPath, kMutter, QStringLiteral("WatchFired"), this,
                                                 SLOT(onWatchFired(uint)));
    }
    idle_ = IdleSource::none;
    idleSourceName_.clear();
}

// A reading that cannot be made, or makes no sense (a counter that went back), is told as unreadable:
// never as a quiet one.
void QuietSources::readLoads() {
    if (cpu_) {
        const std::optional<QByteArray> stat = readFile(cpuStatPath());
        const std::optional<CpuTimes> now = stat ? cpuTimesOf(*stat) : std::nullopt;
        std::optional<double> percent;
        if (now && lastCpu_ && now->total > lastCpu_->total && now->busy >= lastCpu_->busy)
            percent = 100.0 * double(now->busy - lastCpu_->busy) / double(now->total - lastCpu_->total);
        lastCpu_ = now;
        sampled_({.kind = ConditionKind::cpu, .value = percent});
    }
    if (network_) {
        const std::optional<QByteArray> dev = readFile(QStringLiteral("/proc/net/dev"));
        const std::optional<quint64> now = dev ? networkBytesOf(*dev, interface_) : std::nullopt;
        const qint64 ms = sinceBytes_.restart();
        std::optional<double> rate;
        if (now && lastBytes_ && *now >= *lastBytes_ && ms > 0) rate = double(*now - *lastBytes_) * 1000.0 / double(ms);
        lastBytes_ = now;
        sampled_({.kind = ConditionKind::network, .value = rate});
    }
}

void QuietSources::readIdle() {
    const quint64 generation = generation_;
    switch (idle_) {
        case IdleSource::none:
            return;
        case IdleSource::x11:
            return idleRead(x11IdleMs(), false);
        case IdleSource::mutter:
        case IdleSource::screenSaver: {
            const QDBusMessage call = idle_ == IdleSource::mutter ? mutterCall(QStringLiteral("GetIdletime")) : screenSaverCall();
            auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, kReadTimeoutMs), this);
            connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                if (generation != generation_) return;
                const QDBusMessage reply = w->reply();
                std::optional<double> ms;
                if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1) {
                    bool ok = false;
                    const qulonglong v = reply.arguments().at(0).toULongLong(&ok);
                    if (ok) ms = double(v);  // both give milliseconds
                }
                // Idle for the whole period already: so until Mutter says the user is back.
                const bool full = idle_ == IdleSource::mutter && ms && *ms >= double(idlePeriodMs_);
                idleRead(ms, full);
                if (full) addActiveWatch();
                // Mutter tells when the period is full, and when the user is back: no polling.
                if (idle_ == IdleSource::mutter && !idleWatch_) {
                    QDBusMessage add = mutterCall(QStringLiteral("AddIdleWatch"));
                    add << quint64(idlePeriodMs_);
                    auto* adding = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(add, kReadTimeoutMs), this);
                    connect(adding, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* a) {
                        a->deleteLater();
                        const QDBusPendingReply<uint> id = *a;
                        if (generation != generation_ || !id.isValid()) {
                            if (generation == generation_) idleRead(std::nullopt, false);
                            return;
                        }
                        idleWatch_ = id.value();
                    });
                }
            });
            return;
        }
    }
}

// A polled idle time is read again when the period could first be full, and once it is, at the
// condition's pace to see the user come back.
void QuietSources::idleRead(std::optional<double> ms, bool lasting) {
    sampled_({.kind = ConditionKind::idle, .value = ms, .lasting = lasting});
    if (idle_ == IdleSource::mutter) return;
    std::int64_t next = idlePaceMs_;
    if (ms && *ms < double(idlePeriodMs_)) next = std::max<std::int64_t>(idlePaceMs_, idlePeriodMs_ - std::int64_t(*ms));
    idleTimer_.start(int(std::min<std::int64_t>(next, 3'600'000)));
}

void QuietSources::onWatchFired(uint id) {
    if (idle_ != IdleSource::mutter) return;
    if (idleWatch_ && id == *idleWatch_) {
        // Idle for the whole period, and so until the user is back.
        sampled_({.kind = ConditionKind::idle, .value = double(idlePeriodMs_), .lasting = true});
        addActiveWatch();
    } else if (activeWatch_ && id == *activeWatch_) {
        activeWatch_.reset();  // an active watch fires once
        sampled_({.kind = ConditionKind::idle, .value = 0.0, .lasting = false});
    }
}

void QuietSources::addActiveWatch() {
    const quint64 generation = generation_;
    auto* adding = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(mutterCall(QStringLiteral("AddUserActiveWatch")), kReadTimeoutMs), this);
    connect(adding, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* a) {
        a->deleteLater();
        const QDBusPendingReply<uint> id = *a;
        if (generation != generation_) return;
        if (!id.isValid()) return idleRead(std::nullopt, false);
        activeWatch_ = id.value();
    });
}

void QuietSources::removeWatches() {
    for (std::optional<uint>* watch : {&idleWatch_, &activeWatch_})
        if (*watch) {
            QDBusMessage remove = mutterCall(QStringLiteral("RemoveWatch"));
            remove << **watch;
            QDBusConnection::sessionBus().asyncCall(remove, kReadTimeoutMs);
            watch->reset();
        }
}

}  // namespace vintaro
