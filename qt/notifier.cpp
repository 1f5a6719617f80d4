#include "qt/notifier.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QIcon>
#include <QImage>
#include <QSystemTrayIcon>

#include "core/controls.h"
#include "core/version.h"
#include "qt/qtext.h"
#include "qt/widgets.h"

namespace vintaro {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kCancelAction = QStringLiteral("cancel");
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

}  // namespace

Notifier::Notifier(QSystemTrayIcon& tray, Actions actions) : tray_(tray), actions_(std::move(actions)) {}

bool Notifier::serviceAvailable() const {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
}

void Notifier::show(const QString& body) {
    const QString title = qs(kProductName);
    if (!serviceAvailable()) {
        if (tray_.isVisible() && QSystemTrayIcon::supportsMessages())
            tray_.showMessage(title, body, QSystemTrayIcon::Warning);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!connected_) {
        bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
        connected_ = true;
    }
    QDBusInterface notifications(kService, kPath, kService, bus);
    const QStringList actions{kDefaultAction, qs(menuOpenCaption), kCancelAction, qs(menuCancelCaption)};
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(2))},
                            {QStringLiteral("desktop-entry"), QStringLiteral("vintaro")},
                            {QStringLiteral("image-data"), iconData()}};
    const QDBusReply<uint> reply = notifications.call(QStringLiteral("Notify"), title, id_, QString(), title, body,
                                                      actions, hints, 0);
    if (reply.isValid()) id_ = reply.value();
}

void Notifier::withdraw() {
    if (id_ == 0) return;
    QDBusInterface notifications(kService, kPath, kService, QDBusConnection::sessionBus());
    notifications.asyncCall(QStringLiteral("CloseNotification"), id_);
    id_ = 0;
}

void Notifier::onActionInvoked(uint id, const QString& action) {
    if (id == 0 || id != id_) return;
    if (action == kCancelAction && actions_.cancel) actions_.cancel();
    if (action == kDefaultAction && actions_.open) actions_.open();
}

void Notifier::onClosed(uint id, uint) {
    if (id == id_) id_ = 0;
}

}  // namespace vintaro
