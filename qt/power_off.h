#pragma once
// The operating system's power-off request.

#include <QObject>
#include <functional>

namespace vintaro {

class PowerOff : public QObject {
    Q_OBJECT
public:
    // `failed` receives a short reason when the system refuses or cannot be asked.
    explicit PowerOff(std::function<void(const QString& reason)> failed) : failed_(std::move(failed)) {}

    // Asks for an orderly power-off without an interactive authentication prompt.
    void request();

private:
    std::function<void(const QString&)> failed_;
};

}  // namespace vintaro
