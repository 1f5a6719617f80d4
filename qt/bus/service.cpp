// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/bus/service.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusVariant>
#include <memory>

#include "qt/common/weekdays.h"
#include "qt/common/texts.h"
#include "service_adaptor.h"

namespace vintaro {
namespace {

const QString kInterface = QString::fromLatin1(kBusName);

}  // namespace

Service::Service(App& app, bool dryRun) : app_(app), dryRun_(dryRun) { new ServiceAdaptor(this); }

bool Service::registerOnSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerService(QString::fromLatin1(kBusName))) return false;
    return bus.registerObject(QString::fromLatin1(kObjectPath), this);
}

// The session bus is the user's own already; this keeps it so even on a bus that lets others in. Who
// the caller is comes from the bus, asked without waiting like every other call; the call is answered
// once `act` has run, so a caller sees its effect (SecondsLeft, say) as soon as its call returns. `act`
// gives the reason when the arguments are bad, and then changes nothing.
void Service::asThisUser(std::function<std::optional<QString>()> act, std::function<QVariantList()> answer) {
    setDelayedReply(true);
    const QDBusMessage call = message();
    QDBusConnection bus = connection();
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixUser"));
    ask << call.service();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, kCallerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [bus, call, act = std::move(act), answer = std::move(answer)](QDBusPendingCallWatcher* w) mutable {
                w->deleteLater();
                const QDBusPendingReply<uint> uid = *w;
                if (!uid.isValid() || uid.value() != ::getuid()) {
                    bus.send(call.createErrorReply(QDBusError::AccessDenied,
                                                   QStringLiteral("only the session's own user may ask this")));
                    return;
                }
                const std::optional<QString> bad = act();
                bus.send(bad ? call.createErrorReply(QDBusError::InvalidArgs, *bad)
                             : call.createReply(answer ? answer() : QVariantList{}));
            });
}

namespace {

const QString kNotAnAction = QStringLiteral("not an action: poweroff, reboot, suspend, hibernate, logout, lock or stop-playback");
const QString kNotATime = QStringLiteral("not a time of day HH:MM or HH:MM:SS");
const QString kNotSeconds = QStringLiteral("seconds must be 1 to %1").arg(kLongestDuration);

}  // namespace

// Each method is one request, checked as every request is and carried out by the one handler.
void Service::ScheduleAt(const QString& time) {
    asThisUser([this, time]() -> std::optional<QString> {
        const std::optional<ClockTime> at = timeArgument(time);
        if (!at) return kNotATime;
        return carryOut(app_, {.at = at});
    });
}

void Service::ScheduleIn(uint seconds) {
    asThisUser([this, seconds]() -> std::optional<QString> {
        const std::optional<std::int64_t> in = secondsArgument(seconds);
        if (!in) return kNotSeconds;
        return carryOut(app_, {.in = in});
    });
}

void Service::SetAction(const QString& action) {
    asThisUser([this, action]() -> std::optional<QString> {
        const std::optional<Action> a = actionArgument(action);
        if (!a) return kNotAnAction;
        return carryOut(app_, {.action = a});
    });
}

QString Service::repeat() const { return weekdaysText(app_.settings().repeat); }

void Service::SetRepeat(const QString& days) {
    asThisUser([this, days]() -> std::optional<QString> {
        const std::optional<Weekdays> d = daysArgument(days);
        if (!d) return QStringLiteral("not \"\" (once), \"daily\" or days such as \"mon,wed\"");
        return carryOut(app_, {.every = d});
    });
}

void Service::ScheduleActionAt(const QString& action, const QString& time) {
    asThisUser([this, action, time]() -> std::optional<QString> {
        const std::optional<Action> a = actionArgument(action);
        if (!a) return kNotAnAction;
        const std::optional<ClockTime> at = timeArgument(time);
        if (!at) return kNotATime;
        return carryOut(app_, {.action = a, .at = at});
    });
}

void Service::ScheduleActionIn(const QString& action, uint seconds) {
    asThisUser([this, action, seconds]() -> std::optional<QString> {
        const std::optional<Action> a = actionArgument(action);
        if (!a) return kNotAnAction;
        const std::optional<std::int64_t> in = secondsArgument(seconds);
        if (!in) return kNotSeconds;
        return carryOut(app_, {.action = a, .in = in});
    });
}

void Service::WhenExits(const QString& action, const QString& process) {
    asThisUser([this, action, process]() -> std::optional<QString> {
        // No action: power-off, as for ScheduleIn and ScheduleAt, whatever the window has chosen.
        const std::optional<Action> a = action.isEmpty() ? Action::powerOff : actionArgument(action);
        if (!a) return kNotAnAction;
        return carryOut(app_, {.action = a, .whenExits = process});
    });
}

void Service::WhenQuiet(const QString& action, const QStringList& conditions) {
    asThisUser([this, action, conditions]() -> std::optional<QString> {
        const std::optional<Action> a = action.isEmpty() ? Action::powerOff : actionArgument(action);
        if (!a) return kNotAnAction;
        if (!conditionsArgument(conditions))
            return QStringLiteral("not 1 to 4 conditions, each kind once: idle=DURATION, media[=DURATION], "
                                  "cpu=PERCENT[:DURATION], network=RATE[:DURATION]");
        return carryOut(app_, {.action = a, .conditions = conditions});
    });
}

// Answered with whether a run was put off; the reply goes out once the caller is known (see asThisUser).
bool Service::Extend(uint seconds) {
    auto extended = std::make_shared<bool>(false);
    asThisUser(
        [this, seconds, extended]() -> std::optional<QString> {
            const std::optional<std::int64_t> by = putOffArgument(seconds);
            if (!by) return QStringLiteral("seconds must be 1 to %1").arg(kLongestPutOff);
            *extended = putOff(app_, *by);
            return std::nullopt;
        },
        [extended] { return QVariantList{*extended}; });
    return false;
}

void Service::Cancel() {
    asThisUser([this] { return carryOut(app_, {.cancel = true}); });
}

void Service::SayTime() {
    asThisUser([this] { return carryOut(app_, {.sayTime = true}); });
}

void Service::Show() {
    asThisUser([this] {
        showWindow(app_);
        return std::nullopt;
    });
}

// Show() with the caller's activation token, which the window hands to the desktop: on Wayland only a
// request that carries one may take the focus. An empty token is Show().
void Service::ShowWithToken(const QString& token) {
    asThisUser([this, token]() -> std::optional<QString> {
        if (!token.isEmpty() && !activationTokenArgument(token))
            return QStringLiteral("not an activation token: 1 to 256 printable ASCII characters, no space");
        if (!token.isEmpty() && tokenGiven) tokenGiven(token);
        showWindow(app_);
        return std::nullopt;
    });
}

namespace {

// How long a start waits for the running instance. The start has no window yet, so waiting here holds
// up nothing but itself.
constexpr int kHandOverTimeoutMs = 5000;

QDBusMessage callRunning(const QDBusConnection& bus, const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kBusName), QString::fromLatin1(kObjectPath),
                                                       kInterface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, kHandOverTimeoutMs);
}

// The window comes to the front with this start's activation token, where it has one; an instance of an
// earlier version, which knows only Show(), is asked that.
QDBusMessage showRunning(const QDBusConnection& bus, const QString& token) {
    if (token.isEmpty()) return callRunning(bus, QStringLiteral("Show"));
    QDBusMessage reply = callRunning(bus, QStringLiteral("ShowWithToken"), {token});
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
        reply = callRunning(bus, QStringLiteral("Show"));
    return reply;
}

}  // namespace

// Plain messages with a timeout of their own, no proxy: nothing is introspected, and an instance that
// hangs is reported rather than waited for.
HandOver handOver(const Request& request, QString& message) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return HandOver::noInstance;
    QDBusMessage owned =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    owned << QString::fromLatin1(kBusName);
    const QDBusReply<bool> running = bus.call(owned, QDBus::Block, kHandOverTimeoutMs);
    if (!running.isValid() || !running.value()) return HandOver::noInstance;

    if (request.dryRun && request.startsRun()) {
        QDBusMessage get =
            QDBusMessage::createMethodCall(QString::fromLatin1(kBusName), QString::fromLatin1(kObjectPath),
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << kInterface << QStringLiteral("DryRun");
        const QDBusReply<QDBusVariant> dryRun = bus.call(get, QDBus::Block, kHandOverTimeoutMs);
        if (!dryRun.isValid()) {
            message = dryRun.error().message();
            return HandOver::refused;
        }
        if (!dryRun.value().variant().toBool()) {
            message =
                QStringLiteral("the running instance really acts; a --dry-run start does not schedule on it");
            return HandOver::refused;
        }
    }
    QList<QDBusMessage> replies;
    const QString action = request.action ? QString::fromLatin1(actionKey(*request.action)) : QString();
    const bool runs = request.startsRun();
    if (request.cancel) replies << callRunning(bus, QStringLiteral("Cancel"));
    if (request.action && !runs) replies << callRunning(bus, QStringLiteral("SetAction"), {action});
    if (request.every) replies << callRunning(bus, QStringLiteral("SetRepeat"), {weekdaysText(*request.every)});
    if (request.at) {
        const QString at = QStringLiteral("%1:%2:%3")
                               .arg(request.at->hour, 2, 10, QLatin1Char('0'))
                               .arg(request.at->minute, 2, 10, QLatin1Char('0'))
                               .arg(request.at->second, 2, 10, QLatin1Char('0'));
        replies << (request.action ? callRunning(bus, QStringLiteral("ScheduleActionAt"), {action, at})
                                   : callRunning(bus, QStringLiteral("ScheduleAt"), {at}));
    }
    if (request.in) {
        const uint seconds = static_cast<uint>(*request.in);
        replies << (request.action ? callRunning(bus, QStringLiteral("ScheduleActionIn"), {action, seconds})
                                   : callRunning(bus, QStringLiteral("ScheduleIn"), {seconds}));
    }
    if (request.whenExits) replies << callRunning(bus, QStringLiteral("WhenExits"), {action, *request.whenExits});
    if (!request.conditions.isEmpty())
        replies << callRunning(bus, QStringLiteral("WhenQuiet"), {action, QVariant(request.conditions)});
    if (request.extend) {
        const QDBusMessage reply = callRunning(bus, QStringLiteral("Extend"), {static_cast<uint>(*request.extend)});
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().value(0).toBool()) {
            message = nothingToPutOffText();
            return HandOver::refused;
        }
        replies << reply;
    }
    if (request.sayTime) replies << callRunning(bus, QStringLiteral("SayTime"));
    if (!request.minimized) replies << showRunning(bus, request.activationToken);
    for (const QDBusMessage& reply : replies)
        if (reply.type() == QDBusMessage::ErrorMessage) {
            message = reply.errorMessage();
            return HandOver::refused;
        }
    return HandOver::done;
}

}  // namespace vintaro
