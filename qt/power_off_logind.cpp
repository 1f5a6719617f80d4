#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "qt/power_off.h"

namespace vintaro {

// On Linux the request goes to systemd-logind on the system bus. PowerOff(interactive = false) asks for
// the orderly shutdown without an authentication prompt: logind still honours block inhibitors and the
// polkit policy, and a refusal comes back as an error reply.
void PowerOff::request() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        replied_({"org.freedesktop.DBus.Error.Disconnected", bus.lastError().message().toStdString()});
        return;
    }
    QDBusInterface logind(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                          QStringLiteral("org.freedesktop.login1.Manager"), bus);
    auto* watcher = new QDBusPendingCallWatcher(logind.asyncCall(QStringLiteral("PowerOff"), false), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<> reply = *w;
        if (reply.isError())
            replied_({reply.error().name().toStdString(), reply.error().message().toStdString()});
        else
            replied_({});
    });
}

}  // namespace vintaro
