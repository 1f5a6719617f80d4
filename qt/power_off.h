#pragma once
// The operating system's power-off request.

#include <QObject>
#include <functional>

#include "platform/platform.h"

namespace vintaro {

class PowerOff : public QObject {
    Q_OBJECT
public:
    // `replied` receives the system's answer to each request.
    explicit PowerOff(std::function<void(const PowerOffReply&)> replied) : replied_(std::move(replied)) {}

    // Asks for an orderly power-off without an interactive authentication prompt.
    void request();

private:
    std::function<void(const PowerOffReply&)> replied_;
};

}  // namespace vintaro
