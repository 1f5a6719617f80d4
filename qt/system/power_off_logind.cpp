// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <array>
#include <utility>

#include "qt/common/log.h"
#include "qt/system/power_off.h"

namespace vintaro {
namespace {

// logind's and the bus's error names, and what each means for the user.
constexpr std::array<std::pair<const char*, Refusal>, 7> kRefusals{{
    {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", Refusal::needsAuthorisation},
    {"org.freedesktop.DBus.Error.AccessDenied", Refusal::notPermitted},
    {"org.freedesktop.login1.BlockedByInhibitorLock", Refusal::inhibited},
    {"org.freedesktop.DBus.Error.ServiceUnknown", Refusal::serviceUnavailable},
    {"org.freedesktop.DBus.Error.NameHasNoOwner", Refusal::serviceUnavailable},
    {"org.freedesktop.DBus.Error.Disconnected", Refusal::busUnavailable},
    {"org.freedesktop.DBus.Error.NotSupported", Refusal::unsupported},
}};

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");

// logind's method for each action that goes to it, and the question that says whether it can.
struct LogindCall {
    Action action;
    const char* method;
    const char* can;
};
constexpr LogindCall kLogindCalls[] = {
    {Action::powerOff, "PowerOff", "CanPowerOff"},
    {Action::reboot, "Reboot", "CanReboot"},
    {Action::suspend, "Suspend", "CanSuspend"},
    {Action::hibernate, "Hibernate", "CanHibernate"},
};

// The desktops' session managers, asked in turn for a log-out that lets open programs ask about
// unsaved work and shows no confirmation of its own: GNOME (and desktops that serve its interface),
// Plasma, Xfce.
struct SessionManager {
    const char* service;
    const char* path;
    const char* interface;
    const char* method;
    QVariantList arguments;
};
const SessionManager kSessionManagers[] = {
    {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Logout", {1u}},
    {"org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown", "logout", {}},
    {"org.kde.ksmserver", "/KSMServer", "org.kde.KSMServerInterface", "logout", {0, 0, 0}},
    {"org.xfce.SessionManager", "/org/xfce/SessionManager", "org.xfce.Session.Manager", "Logout", {false, true}},
};

// This session, as logind names it; empty asks logind for the caller's own session.
QString thisSession() { return qEnvironmentVariable("XDG_SESSION_ID"); }

// logind refuses an action another program blocks with BlockedByInhibitorLock, or, where the user
// could override the lock with a password or may not at all, as an authorisation it cannot ask for
// without a prompt.
bool mayBeBlocked(const ActionReply& reply) {
    return reply.outcome == Outcome::refused &&
           (reply.refusal == Refusal::inhibited || reply.refusal == Refusal::needsAuthorisation ||
            reply.refusal == Refusal::notPermitted);
}

// How long the list of locks may take: as long as the program waits for a bus's word elsewhere, and
// never beyond the request's own time.
constexpr int kListTimeoutMs = 5000;

// ListInhibitors' answer, a(ssssuu): what, who, why, mode, uid, pid. Anything else reads as no list.
QList<Inhibitor> inhibitorsOf(const QDBusMessage& answer) {
    QList<Inhibitor> locks;
    if (answer.type() != QDBusMessage::ReplyMessage || answer.signature() != QLatin1String("a(ssssuu)")) return locks;
    const QDBusArgument list = answer.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Inhibitor lock;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> lock.what >> lock.who >> lock.why >> lock.mode >> uid >> pid;
        list.endStructure();
        locks.append(lock);
    }
    list.endArray();
    return locks;
}

bool nobodyServes(const ActionReply& reply) {
    return reply.outcome == Outcome::refused &&
           (reply.refusal == Refusal::serviceUnavailable || reply.refusal == Refusal::unsupported);
}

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
    // A session manager that is there but does not have the method (an older Plasma, say).
    if (errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface"))
        return {Outcome::refused, Refusal::unsupported, detail};
    for (const auto& [name, refusal] : kRefusals)
        if (errorName == QLatin1String(name)) return {Outcome::refused, refusal, detail};
    return {Outcome::refused, Refusal::other, detail};
}

// Each call is a plain message (no proxy, so nothing is introspected) that never waits: its answer, or
// its timeout, comes later.
void PowerOff::replyFrom(const QDBusPendingCall& call, std::function<void(const ActionReply&)> then) {
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [then = std::move(then)](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<> reply = *w;
        then(reply.isError() ? actionReply(reply.error().name(), reply.error().message()) : ActionReply{});
    });
}

QList<Blocker> blockersOf(Action action, const QList<Inhibitor>& locks) {
    const QString covering = action == Action::powerOff || action == Action::reboot     ? QStringLiteral("shutdown")
                             : action == Action::suspend || action == Action::hibernate ? QStringLiteral("sleep")
                                                                                        : QString();
    QList<Blocker> blockers;
    if (covering.isEmpty()) return blockers;
    for (const Inhibitor& lock : locks)
        if (lock.mode == QLatin1String("block") && lock.what.split(QLatin1Char(':')).contains(covering))
            blockers.append({lock.who, lock.why});
    return blockers;
}

void PowerOff::callLogind(const QString& method, const QVariantList& arguments,
                          std::function<void(const ActionReply&)> then) {
    if (!then) then = replied_;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        then(actionReply(QStringLiteral("org.freedesktop.DBus.Error.Disconnected"), bus.lastError().message()));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kLogind, kLogindPath, kLogindManager, method);
    call.setArguments(arguments);
    replyFrom(bus.asyncCall(call, kRequestTimeoutMs), std::move(then));
}

// The refusal goes out as it came when logind lists no lock on the action, or does not answer in time.
void PowerOff::nameBlockers(Action action, const ActionReply& reply, qint64 spentMs) {
    const qint64 left = kRequestTimeoutMs - spentMs;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (left <= 0 || !bus.isConnected()) return replied_(reply);
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(kLogind, kLogindPath, kLogindManager, QStringLiteral("ListInhibitors"));
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(ask, static_cast<int>(std::min<qint64>(left, kListTimeoutMs))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, action, reply](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        ActionReply named = reply;
        const QString who = blockedByText(blockersOf(action, inhibitorsOf(w->reply())));
        if (!who.isEmpty()) named.detail = who.toStdString();
        replied_(named);
    });
}

// On Linux the actions go to systemd-logind on the system bus. interactive = false asks without an
// authentication prompt: logind still honours block inhibitors and the polkit policy, and a refusal
// comes back as an error reply. Log-out goes to the desktop's session manager first.
void PowerOff::request(Action action) {
    // Stopping playback is the media players' business (the binding sends it there): never the system's.
    if (action == Action::stopPlayback) return replied_({Outcome::refused, Refusal::unsupported, {}});
    QElapsedTimer asked;
    asked.start();
    for (const LogindCall& c : kLogindCalls)
        if (c.action == action)
            return callLogind(QLatin1String(c.method), {false}, [this, action, asked](const ActionReply& reply) {
                if (mayBeBlocked(reply))
                    nameBlockers(action, reply, asked.elapsed());
                else
                    replied_(reply);
            });
    if (action == Action::lock) return callLogind(QStringLiteral("LockSession"), {thisSession()});
    logOut(0);
}

// Asks each session manager in turn; where none is there, logind ends the session, which closes the
// programs in it without a chance to save (the manual page says so).
void PowerOff::logOut(int sessionManager) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (sessionManager >= static_cast<int>(std::size(kSessionManagers)) || !bus.isConnected()) {
        qCWarning(lcVintaro) << "no session manager answered; logind ends the session, unsaved work is lost";
        callLogind(QStringLiteral("TerminateSession"), {thisSession()});
        return;
    }
    const SessionManager& m = kSessionManagers[sessionManager];
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(m.service), QLatin1String(m.path),
                                                       QLatin1String(m.interface), QLatin1String(m.method));
    call.setArguments(m.arguments);
    replyFrom(bus.asyncCall(call, kRequestTimeoutMs), [this, sessionManager](const ActionReply& reply) {
        if (nobodyServes(reply))
            logOut(sessionManager + 1);
        else
            replied_(reply);
    });
}

void PowerOff::askAvailable(std::function<void(Action, const QString&)> unavailable) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return;
    for (const LogindCall& c : kLogindCalls) {
        const QDBusMessage ask =
            QDBusMessage::createMethodCall(kLogind, kLogindPath, kLogindManager, QLatin1String(c.can));
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, kRequestTimeoutMs), this);
        connect(
            watcher, &QDBusPendingCallWatcher::finished, this,
            [unavailable, action = c.action](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<QString> reply = *w;
                // "yes" and "challenge" (with a password) can be asked for; "no" and "na" cannot.
                if (reply.isValid() && (reply.value() == QLatin1String("no") || reply.value() == QLatin1String("na")))
                    unavailable(action, reply.value());
            });
    }
}

}  // namespace vintaro
