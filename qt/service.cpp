#include "qt/service.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

#include "qt/texts.h"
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

// The session bus is the user's own already; this keeps it so even on a bus that lets others in.
bool Service::callerIsThisUser() {
    const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
    if (uid.isValid() && uid.value() == ::getuid()) return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("only the session's own user may ask this"));
    return false;
}

std::optional<Action> Service::actionArgument(const QString& action) {
    const std::optional<Action> a = action.size() <= 16 ? actionOfKey(action.toStdString()) : std::nullopt;
    if (!a)
        sendErrorReply(QDBusError::InvalidArgs,
                       QStringLiteral("not an action: poweroff, reboot, suspend, hibernate, logout or lock"));
    return a;
}

std::optional<ClockTime> Service::timeArgument(const QString& time) {
    const std::optional<ClockTime> at = time.size() <= 8 ? parseClockTime(time.toStdString()) : std::nullopt;
    if (!at) sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("not a time of day HH:MM or HH:MM:SS"));
    return at;
}

bool Service::secondsArgument(uint seconds) {
    if (seconds >= 1 && seconds <= kLongestDuration) return true;
    sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("seconds must be 1 to %1").arg(kLongestDuration));
    return false;
}

void Service::ScheduleAt(const QString& time) {
    if (!callerIsThisUser()) return;
    if (const auto at = timeArgument(time)) scheduleAt(app_, *at);
}

void Service::ScheduleIn(uint seconds) {
    if (callerIsThisUser() && secondsArgument(seconds)) scheduleIn(app_, seconds);
}

void Service::SetAction(const QString& action) {
    if (!callerIsThisUser()) return;
    const std::optional<Action> a = actionArgument(action);
    if (a && !chooseAction(app_, *a))
        sendErrorReply(QDBusError::Failed, QStringLiteral("a run is active; its action is chosen before it starts"));
}

void Service::ScheduleActionAt(const QString& action, const QString& time) {
    if (!callerIsThisUser()) return;
    const std::optional<Action> a = actionArgument(action);
    if (!a) return;
    if (const auto at = timeArgument(time)) scheduleAt(app_, *at, a);
}

void Service::ScheduleActionIn(const QString& action, uint seconds) {
    if (!callerIsThisUser()) return;
    const std::optional<Action> a = actionArgument(action);
    if (a && secondsArgument(seconds)) scheduleIn(app_, seconds, a);
}

void Service::WhenExits(const QString& action, const QString& process) {
    if (!callerIsThisUser()) return;
    std::optional<Action> a;
    if (!action.isEmpty() && !(a = actionArgument(action))) return;
    const ProcessError error = whenExits(app_, process.toStdString(), a);
    if (error != ProcessError::none)
        sendErrorReply(QDBusError::InvalidArgs, processErrorText(error, process));
}

void Service::Cancel() {
    if (callerIsThisUser()) cancelRun(app_);
}

void Service::SayTime() {
    if (callerIsThisUser()) sayTime(app_);
}

void Service::Show() {
    if (callerIsThisUser()) showWindow(app_);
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

    if (request.dryRun && (request.at || request.in || request.whenExits)) {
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
    const bool runs = request.at || request.in || request.whenExits;
    if (request.cancel) replies << callRunning(bus, QStringLiteral("Cancel"));
    if (request.action && !runs) replies << callRunning(bus, QStringLiteral("SetAction"), {action});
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
    if (request.sayTime) replies << callRunning(bus, QStringLiteral("SayTime"));
    if (!request.minimized) replies << callRunning(bus, QStringLiteral("Show"));
    for (const QDBusMessage& reply : replies)
        if (reply.type() == QDBusMessage::ErrorMessage) {
            message = reply.errorMessage();
            return HandOver::refused;
        }
    return HandOver::done;
}

}  // namespace vintaro
