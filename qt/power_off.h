#pragma once
// The operating system's side of a run's action: the request, and what its answer means.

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

    // Asks for an orderly power-off without an interactive authentication prompt. Never blocks.
    void request(Action action);

private:
    std::function<void(const ActionReply&)> replied_;
};

// What the system's answer means, from its error's name (empty when it accepted) and its own words.
ActionReply actionReply(const QString& errorName, const QString& message);

}  // namespace vintaro
