// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/bus/notifier.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>
#include <QImage>
#include <QSystemTrayIcon>

#include "core/controls.h"
#include "core/version.h"
#include "notifications_interface.h"
#include "qt/common/icons.h"
#include "qt/common/qtext.h"
#include "qt/common/texts.h"
#include "qt/common/translation.h"

namespace vintaro {
namespace {

const QString kCancelAction = QStringLiteral("cancel");
const QString kPutOffAction = QStringLiteral("put-off");
const QString kOfferAction = QStringLiteral("offer");
const QString kDefaultAction = QStringLiteral("default");

// The icon as the "image-data" hint: (width, height, rowstride, has alpha, bits per sample, channels,
// bytes), so the notification shows it without an installed icon theme entry.
QVariant iconData() {
    const QImage image = appIcon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument data;
    data.beginStructure();
    data << image.width() << image.height() << static_cast<int>(image.bytesPerLine()) << true << 8 << 4
         << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    data.endStructure();
    return QVariant::fromValue(data);
}

enum class Urgency : uchar { normal = 1, critical = 2 };

// The hints every notification carries: how urgent it is, the desktop entry and the icon, by which
// shells name the program and group its notifications.
QVariantMap hints(Urgency urgency) {
    return {{QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(urgency))},
            {QStringLiteral("desktop-entry"), qs(kAppId)},
            {QStringLiteral("image-data"), iconData()}};
}

}  // namespace

Notifier::Notifier(std::function<QSystemTrayIcon*()> tray, Actions actions)
    : tray_(std::move(tray)), actions_(std::move(actions)) {}

Notifier::~Notifier() = default;

void Notifier::show(const QString& title, const QString& body, bool putOffOffered) {
    next_ = Shown{title, body, putOffOffered};
    withdrawn_ = false;
    if (!sending_) send();
}

// One Notify call out at a time, so each warning replaces the one before in place even when the
// service is slow to give its id.
void Notifier::send() {
    if (!next_) return;
    const Shown shown = *std::exchange(next_, std::nullopt);
    connectService();
    QStringList actions{kDefaultAction, translated(menuOpenCaption), kCancelAction,
                        cancelCaption_.isEmpty() ? translated(menuCancelCaption) : cancelCaption_};
    if (shown.putOffOffered) actions << kPutOffAction << putOffText();
    sending_ = true;
    auto* watcher = new QDBusPendingCallWatcher(
        service_->Notify(shown.title, id_, qs(kAppId), shown.title, shown.body, actions,
                         hints(Urgency::critical), 0),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, shown](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        sending_ = false;
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            // No notification service, or one that does not answer: the tray tells it instead.
            QSystemTrayIcon* tray = tray_();
            if (!withdrawn_ && tray && QSystemTrayIcon::supportsMessages())
                tray->showMessage(shown.title, shown.body, QSystemTrayIcon::Warning);
        } else {
            id_ = reply.value();
            if (withdrawn_) withdraw();
        }
        send();
    });
}

// A proxy made from the interface description: it never asks the service to describe itself.
void Notifier::connectService() {
    if (service_) return;
    service_ = std::make_unique<OrgFreedesktopNotificationsInterface>(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QDBusConnection::sessionBus());
    service_->setTimeout(kCallTimeoutMs);
    connect(service_.get(), &OrgFreedesktopNotificationsInterface::ActionInvoked, this, &Notifier::onActionInvoked);
    connect(service_.get(), &OrgFreedesktopNotificationsInterface::NotificationClosed, this, [this](uint id, uint) {
        if (id == id_) id_ = 0;
        if (id == offerId_) offerId_ = 0;
    });
}

// Sent and forgotten: its answer is of no interest, and without a service the notice is simply not seen.
void Notifier::tell(const QString& title, const QString& body) {
    connectService();
    service_->Notify(title, 0, qs(kAppId), title, body, {}, hints(Urgency::normal), -1);
}

void Notifier::offer(const QString& title, const QString& body, const QString& caption, std::function<void()> taken) {
    connectService();
    offerId_ = 0;
    offerTaken_ = std::move(taken);
    const std::uint64_t serial = ++offerSerial_;
    auto* watcher = new QDBusPendingCallWatcher(
        service_->Notify(title, 0, qs(kAppId), title, body,
                         {kDefaultAction, translated(menuOpenCaption), kOfferAction, caption}, hints(Urgency::normal),
                         0),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, serial](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        // Without a service the notice is not seen, and nothing is offered.
        if (!reply.isError() && serial == offerSerial_) offerId_ = reply.value();
    });
}

void Notifier::withdraw() {
    next_.reset();
    if (sending_) {
        withdrawn_ = true;  // closed when the call out has given its id
        return;
    }
    withdrawn_ = false;
    if (id_ == 0 || !service_) return;
    service_->CloseNotification(id_);  // asynchronous; its answer is of no interest
    id_ = 0;
}

void Notifier::onActionInvoked(uint id, const QString& action) {
    if (id != 0 && id == offerId_) {
        if (action == kOfferAction && offerTaken_) std::exchange(offerTaken_, nullptr)();
        if (action == kDefaultAction && actions_.open) actions_.open();
        return;
    }
    if (id == 0 || id != id_) return;
    if (action == kCancelAction && actions_.cancel) actions_.cancel();
    if (action == kPutOffAction && actions_.putOff) actions_.putOff();
    if (action == kDefaultAction && actions_.open) actions_.open();
}

}  // namespace vintaro
