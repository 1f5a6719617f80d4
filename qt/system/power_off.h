// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The operating system's side of a run's action: the request, and what its answer means.

#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/platform.h"
#include "qt/common/texts.h"

namespace vintaro {

class PowerOff : public QObject {
    Q_OBJECT
public:
    // `replied` receives the answer to each request, once, within kRequestTimeoutMs.
    explicit PowerOff(std::function<void(const ActionReply&)> replied) : replied_(std::move(replied)) {}

    // Asks for `action` without an interactive authentication prompt. Never blocks.
    void request(Action action);

    // Asks the system, without waiting, which actions it can carry out; `answered` gets each answer
    // that says it cannot, with the system's word for why ("na", "no", ...).
    void askAvailable(std::function<void(Action, const QString&)> unavailable);

private:
    // `then` gets the answer (by default the request's own answer).
    void callLogind(const QString& method, const QVariantList& arguments,
                    std::function<void(const ActionReply&)> then = {});
    // A refusal that may come from another program's lock: its holders, as logind lists them, are
    // named in the answer's detail. Asked within what is left of the request's time.
    void nameBlockers(Action action, const ActionReply& reply, qint64 spentMs);
    void logOut(int sessionManager);
    void replyFrom(const QDBusPendingCall& call, std::function<void(const ActionReply&)> then);

    std::function<void(const ActionReply&)> replied_;
};

// What the system's answer means, from its error's name (empty when it accepted) and its own words.
ActionReply actionReply(const QString& errorName, const QString& message);

// One of logind's inhibitor locks, as ListInhibitors lists them.
struct Inhibitor {
    QString what;  // "shutdown", "sleep", "idle", … joined by ':'
    QString who, why, mode;
};
// Those of `locks` that block `action`: block mode, on shutdown for power-off and restart, on sleep for
// suspend and hibernate (none for log-out and lock, which logind's locks do not cover).
QList<Blocker> blockersOf(Action action, const QList<Inhibitor>& locks);

}  // namespace vintaro
