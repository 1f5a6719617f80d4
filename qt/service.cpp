#include "qt/service.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <unistd.h>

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

void Service::ScheduleAt(const QString& time) {
    if (!callerIsThisUser()) return;
    const std::optional<ClockTime> at = time.size() <= 8 ? parseClockTime(time.toStdString()) : std::nullopt;
    if (!at) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("not a time of day HH:MM or HH:MM:SS"));
        return;
    }
    scheduleAt(app_, *at);
}

void Service::ScheduleIn(uint seconds) {
    if (!callerIsThisUser()) return;
    if (seconds < 1 || seconds > kLongestDuration) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("seconds must be 1 to %1").arg(kLongestDuration));
        return;
    }
    scheduleIn(app_, seconds);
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

HandOver handOver(const Request& request, QString& message) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(QString::fromLatin1(kBusName)).value())
        return HandOver::noInstance;
    QDBusInterface running(QString::fromLatin1(kBusName), QString::fromLatin1(kObjectPath), kInterface, bus);
    if (request.dryRun && (request.at || request.in) && !running.property("DryRun").toBool()) {
        message = QStringLiteral("the running instance really powers off; a --dry-run start does not schedule on it");
        return HandOver::refused;
    }
    QList<QDBusMessage> replies;
    if (request.cancel) replies << running.call(QStringLiteral("Cancel"));
    if (request.at)
        replies << running.call(QStringLiteral("ScheduleAt"),
                                QStringLiteral("%1:%2:%3")
                                    .arg(request.at->hour, 2, 10, QLatin1Char('0'))
                                    .arg(request.at->minute, 2, 10, QLatin1Char('0'))
                                    .arg(request.at->second, 2, 10, QLatin1Char('0')));
    if (request.in) replies << running.call(QStringLiteral("ScheduleIn"), static_cast<uint>(*request.in));
    if (request.sayTime) replies << running.call(QStringLiteral("SayTime"));
    if (!request.minimized) replies << running.call(QStringLiteral("Show"));
    for (const QDBusMessage& reply : replies)
        if (reply.type() == QDBusMessage::ErrorMessage) {
            message = reply.errorMessage();
            return HandOver::refused;
        }
    return HandOver::done;
}

}  // namespace vintaro
