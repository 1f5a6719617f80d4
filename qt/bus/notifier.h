// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The warning before the action as a desktop notification (org.freedesktop.Notifications on the session
// bus), one notification replaced in place, with the actions 取消关机 and 延后 10 分钟. Where no notification service
// answers, the tray's own message stands in. Nothing here waits for the service: a hung one delays the
// warning, never the program. A notice (`tell`) is a notification of its own, without actions; an offer
// is one with a single action (a missed run's 立即关机).

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QSystemTrayIcon;
class OrgFreedesktopNotificationsInterface;

namespace vintaro {

class Notifier : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> cancel;  // the action 取消关机
        std::function<void()> putOff;  // the action 延后 10 分钟
        std::function<void()> open;    // a click on the notification itself
    };
    // `tray` gives the tray icon while it is shown, else none.
    Notifier(std::function<QSystemTrayIcon*()> tray, Actions actions);
    ~Notifier() override;

    // The warning, with 延后 10 分钟 beside the cancel action when `putOffOffered`.
    void show(const QString& title, const QString& body, bool putOffOffered);
    void withdraw();
    // The caption of the cancel action ("取消关机", or its action's word).
    void setCancelCaption(const QString& caption) { cancelCaption_ = caption; }
    // A notice that stays apart from the warning: no actions, never replaced or withdrawn.
    void tell(const QString& title, const QString& body);
    // A notice of its own with one action, `caption`, which calls `taken` when the user chooses it. It
    // stays until the user acts on it or closes it; a later offer leaves it, and only the later one's
    // action is taken.
    void offer(const QString& title, const QString& body, const QString& caption, std::function<void()> taken);

    // How long a call to the service may take before the warning goes to the tray instead.
    static constexpr int kCallTimeoutMs = 5000;

private:
    void send();
    void connectService();
    void onActionInvoked(uint id, const QString& action);

    std::function<QSystemTrayIcon*()> tray_;
    Actions actions_;
    std::unique_ptr<OrgFreedesktopNotificationsInterface> service_;
    uint id_ = 0;           // the notification on screen, 0 for none
    bool sending_ = false;  // a Notify call is out; what comes meanwhile waits for its id
    struct Shown {
        QString title, body;
        bool putOffOffered = false;
    };
    std::optional<Shown> next_;  // the warning to show once the call out has answered
    bool withdrawn_ = false;     // withdrawn while a call was out
    QString cancelCaption_;
    uint offerId_ = 0;  // the notification of the last offer, once the service gave its id
    std::uint64_t offerSerial_ = 0;
    std::function<void()> offerTaken_;
};

}  // namespace vintaro
