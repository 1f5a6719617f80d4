#pragma once
// The power-off warning as a desktop notification (org.freedesktop.Notifications on the session bus),
// one notification replaced in place, with the action 取消关机. Without a notification service the
// tray's own message stands in.

#include <QObject>
#include <QString>
#include <functional>

class QSystemTrayIcon;

namespace vintaro {

class Notifier : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> cancel;  // the action 取消关机
        std::function<void()> open;    // a click on the notification itself
    };
    Notifier(QSystemTrayIcon& tray, Actions actions);

    void show(const QString& body);
    void withdraw();

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    bool serviceAvailable() const;

    QSystemTrayIcon& tray_;
    Actions actions_;
    uint id_ = 0;  // the notification on screen, 0 for none
    bool connected_ = false;
};

}  // namespace vintaro
