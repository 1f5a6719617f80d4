#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <array>
#include <utility>

#include "qt/power_off.h"

namespace vintaro {
namespace {

// logind's and the bus's error names, and what each means for the user.
constexpr std::array<std::pair<const char*, Refusal>, 6> kRefusals{{
    {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", Refusal::needsAuthorisation},
    {"org.freedesktop.DBus.Error.AccessDenied", Refusal::notPermitted},
    {"org.freedesktop.login1.BlockedByInhibitorLock", Refusal::inhibited},
    {"org.freedesktop.DBus.Error.ServiceUnknown", Refusal::serviceUnavailable},
    {"org.freedesktop.DBus.Error.NameHasNoOwner", Refusal::serviceUnavailable},
    {"org.freedesktop.DBus.Error.Disconnected", Refusal::busUnavailable},
}};

}  // namespace

ActionReply actionReply(const QString& errorName, const QString& message) {
    if (errorName.isEmpty()) return {};
    const std::string detail = (message.isEmpty() ? errorName : message).toStdString();
    if (errorName == QLatin1String("org.freedesktop.login1.OperationInProgress"))
        return {Outcome::underWay, Refusal::other, detail};
    // The call's own timeout, or the bus giving up on logind: the request may still be going on.
    if (errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
        return {Outcome::noAnswer, Refusal::other, detail};
    for (const auto& [name, refusal] : kRefusals)
        if (errorName == QLatin1String(name)) return {Outcome::refused, refusal, detail};
    return {Outcome::refused, Refusal::other, detail};
}

// On Linux the request goes to systemd-logind on the system bus. PowerOff(interactive = false) asks for
// the orderly shutdown without an authentication prompt: logind still honours block inhibitors and the
// polkit policy, and a refusal comes back as an error reply. The call is made from a plain message
// (no proxy, so nothing is introspected) and never waits: its answer, or its timeout, comes later.
void PowerOff::request(Action) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        replied_(actionReply(QStringLiteral("org.freedesktop.DBus.Error.Disconnected"), bus.lastError().message()));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << false;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kRequestTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<> reply = *w;
        replied_(reply.isError() ? actionReply(reply.error().name(), reply.error().message()) : ActionReply{});
    });
}

}  // namespace vintaro
