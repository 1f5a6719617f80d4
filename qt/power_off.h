#pragma once
// The operating system's side of a run's action: the request, and what its answer means.

#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/platform.h"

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
    void callLogind(const QString& method, const QVariantList& arguments);
    void logOut(int sessionManager);
    void replyFrom(const QDBusPendingCall& call, std::function<void(const ActionReply&)> then);

    std::function<void(const ActionReply&)> replied_;
};

// What the system's answer means, from its error's name (empty when it accepted) and its own words.
ActionReply actionReply(const QString& errorName, const QString& message);

}  // namespace vintaro
