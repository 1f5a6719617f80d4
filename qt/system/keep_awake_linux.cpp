// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "core/version.h"
#include "platform/platform.h"
#include "qt/system/keep_awake.h"
#include "qt/common/log.h"
#include "qt/common/qtext.h"

namespace vintaro {
namespace {

// No logind, or no bus to reach it on: nothing to hold, and nothing to tell (a machine without logind
// has no idle sleep of its own either).
bool nobodyThere(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::Disconnected ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

// How long the program, on its way out, waits for the desktop to take the inhibition back: a message
// only queued when the process ends may never be sent.
constexpr int kGiveBackAtExitMs = 1000;

void giveBack(uint cookie, bool atExit) {
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    if (atExit)
        QDBusConnection::sessionBus().call(call, QDBus::Block, kGiveBackAtExitMs);
    else
        QDBusConnection::sessionBus().asyncCall(call, kRequestTimeoutMs);  // nothing to do with its answer
}

}  // namespace

KeepAwake::~KeepAwake() { release(true); }

void KeepAwake::hold(const std::optional<QString>& reason) {
    release();
    if (!reason) return;
    const quint64 generation = generation_;
    const QString who = qs(kProductName);

    // logind: an "idle" lock in block mode keeps its idle action (IdleAction=) from coming; the lock
    // lasts as long as the descriptor it hands back is open.
    QDBusConnection system = QDBusConnection::systemBus();
    if (system.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
        call << QStringLiteral("idle") << who << *reason << QStringLiteral("block");
        auto* watcher = new QDBusPendingCallWatcher(system.asyncCall(call, kRequestTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
            if (reply.isError()) {
                if (!nobodyThere(reply.error()) && !std::exchange(troubleTold_, true))
                    qCWarning(lcVintaro).noquote() << "the machine may sleep while the run waits (logind:"
                                                   << reply.error().message() + QLatin1Char(')');
                return;
            }
            // A lock granted after it was let go closes with the reply.
            if (generation == generation_) idleLock_ = reply.value();
        });
    }

    // The desktop's idle sleep and screen locker. Some desktops have none of it: then logind's alone.
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected()) {
        QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
        call << who << *reason;
        auto* watcher = new QDBusPendingCallWatcher(session.asyncCall(call, kRequestTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<uint> reply = *w;
            if (!reply.isValid()) return;
            if (generation == generation_)
                cookie_ = reply.value();
            else
                giveBack(reply.value(), false);
        });
    }
}

void KeepAwake::release(bool atExit) {
    ++generation_;
    idleLock_ = QDBusUnixFileDescriptor();
    if (cookie_) giveBack(*std::exchange(cookie_, std::nullopt), atExit);
}

}  // namespace vintaro
