// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/tray/tray.h"

#include <QActionGroup>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <utility>

#include "qt/common/icons.h"
#include "qt/common/texts.h"
#include "qt/common/translation.h"

namespace vintaro {
namespace {

const QString kStatusNotifierWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

}  // namespace

Tray::Tray(Hooks hooks, Action chosen, bool cancelEnabled) : hooks_(std::move(hooks)), runActive_(cancelEnabled) {
    x11_ = QGuiApplication::platformName() == QLatin1String("xcb");
    buildMenu(chosen, cancelEnabled);
    watchHost();
}

Tray::~Tray() = default;

void Tray::buildMenu(Action chosen, bool cancelEnabled) {
    menu_ = std::make_unique<QMenu>();
    const auto item = [this](ControlName caption) {
        return menu_->addAction(translated(caption), this, [this, caption] { hooks_.menuClicked(caption); });
    };
    item(menuOpenCaption);
    cancelItem_ = item(menuCancelCaption);
    cancelItem_->setEnabled(cancelEnabled);
    // Putting the run off: on while it can be.
    putOffItem_ = menu_->addAction(putOffText(), this, [this] { hooks_.putOffChosen(); });
    putOffItem_->setEnabled(false);
    // The usual runs go before this separator (setUsualRuns).
    usualEnd_ = menu_->addSeparator();
    actionMenu_ = menu_->addMenu(translated(QT_TRANSLATE_NOOP("vintaro", "到时执行")));
    auto* choices = new QActionGroup(actionMenu_);
    for (Action a : kActions) {
        QAction* choice = actionMenu_->addAction(actionText(a, ActionWording::name), this,
                                                 [this, a] { hooks_.actionChosen(a); });
        choice->setCheckable(true);
        choice->setChecked(a == chosen);
        choice->setData(static_cast<int>(a));
        choices->addAction(choice);
    }
    startAtLoginItem_ = menu_->addAction(translated(QT_TRANSLATE_NOOP("vintaro", "登录时启动")));
    startAtLoginItem_->setCheckable(true);
    startAtLoginItem_->setChecked(hooks_.startsAtLogin());
    connect(startAtLoginItem_, &QAction::triggered, this, [this](bool on) { hooks_.startAtLoginSwitched(on); });
    // The user may remove the autostart entry by hand at any time.
    connect(menu_.get(), &QMenu::aboutToShow, this, [this] { startAtLoginItem_->setChecked(hooks_.startsAtLogin()); });
    menu_->addAction(translated(QT_TRANSLATE_NOOP("vintaro", "设置…")), this, [this] { hooks_.settingsAsked(); });
    menu_->addSeparator();
    item(menuExitCaption);
}

void Tray::setRunActive(bool active) {
    runActive_ = active;
    for (QAction* usual : usualItems_) usual->setEnabled(!active);
    cancelItem_->setEnabled(active);
    actionMenu_->setEnabled(!active);
}

void Tray::setPutOffOffered(bool offered) { putOffItem_->setEnabled(offered); }

// The block is made again whenever the list changes: a few items, rarely.
void Tray::setUsualRuns(const std::vector<UsualRun>& presets, const std::vector<UsualRun>& recent) {
    for (QAction* old : usualItems_) {
        menu_->removeAction(old);
        old->deleteLater();
    }
    usualItems_.clear();
    usualEnd_->setVisible(!presets.empty() || !recent.empty());
    if (!usualEnd_->isVisible()) return;
    usualItems_.append(new QAction(menu_.get()));
    usualItems_.back()->setSeparator(true);
    for (const auto& [runs, preset] : {std::pair{&presets, true}, std::pair{&recent, false}})
        for (const UsualRun& run : *runs) {
            auto* item = new QAction(usualRunText(run), menu_.get());
            connect(item, &QAction::triggered, this, [this, run, preset = preset] { hooks_.usualRunChosen(run, preset); });
            usualItems_.append(item);
        }
    for (QAction* item : usualItems_) {
        item->setEnabled(!runActive_);
        menu_->insertAction(usualEnd_, item);
    }
}

void Tray::showAction(Action action) {
    cancelItem_->setText(actionText(action, ActionWording::cancel));
    for (QAction* choice : actionMenu_->actions()) choice->setChecked(choice->data().toInt() == static_cast<int>(action));
}

void Tray::setActionUnavailable(Action action, const QString& why) {
    for (QAction* choice : actionMenu_->actions())
        if (choice->data().toInt() == static_cast<int>(action)) {
            choice->setEnabled(false);
            choice->setToolTip(why);
        }
}

void Tray::showStartsAtLogin(bool on) { startAtLoginItem_->setChecked(on); }

// Whether the tray is a StatusNotifierItem host is followed as the watcher comes and goes, without ever
// waiting for the bus: one asynchronous question at start, then its owner changes.
void Tray::watchHost() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        hostKnown_ = true;
        hostChanged();
        return;
    }
    auto* watcher =
        new QDBusServiceWatcher(kStatusNotifierWatcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                statusNotifierHost_ = !owner.isEmpty();
                hostKnown_ = true;
                hostChanged();
            });
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << kStatusNotifierWatcher;
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(ask, 5000), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<bool> reply = *w;
        if (hostKnown_) return;  // an owner change came first and is newer
        statusNotifierHost_ = reply.isValid() && reply.value();
        hostKnown_ = true;
        hostChanged();
    });
}

// The icon is made once the session bus has told whether a StatusNotifierItem host runs, so Qt, which
// asks the same once per process and keeps the answer, makes a StatusNotifierItem where there is a
// host. Without one: on X11 an XEmbed icon, which appears whenever a notification area does; on other
// displays (Wayland) nothing, until a host appears, since Qt's XEmbed icon cannot work there.
void Tray::hostChanged() {
    if (!hostKnown_) return;
    if (x11_ || statusNotifierHost_) makeIcon();
    check();
    if (hooks_.hostChanged) hooks_.hostChanged();
}

void Tray::makeIcon() {
    if (icon_) return;
    icon_ = std::make_unique<QSystemTrayIcon>(appIcon());
    icon_->setToolTip(tip_);
    // A StatusNotifierItem exports the menu over D-Bus (com.canonical.dbusmenu) and its host shows it.
    // An XEmbed icon gets no menu of its own: its right click goes through the program like every
    // other tray event, and the program pops the menu up.
    statusNotifierItem_ = statusNotifierHost_;
    if (statusNotifierItem_) icon_->setContextMenu(menu_.get());
    connect(icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason r) { hooks_.activated(codeOf(r)); });
    if (wanted_ && (painted_ || hooks_.mayShow())) show();
}

// Qt is asked only about an XEmbed icon (on X11, once Qt has made its one check of the session bus):
// then the answer is one X property, the notification area's owner.
bool Tray::available() const {
    if (!icon_) return false;
    if (statusNotifierItem_) return statusNotifierHost_;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool Tray::missing() const { return hostKnown_ && wanted_ && !available(); }

// Without a notification area the user is told once, and the notice's tooltip says so while there is
// none. A minimised window, --minimized included, keeps its taskbar entry all along, so nothing else
// changes.
void Tray::check() {
    if (!missing()) return;
    if (!std::exchange(missingTold_, true)) hooks_.missing();
}

void Tray::show() {
    if (icon_) icon_->show();
}

void Tray::want(bool wanted) {
    wanted_ = wanted;
    if (!wanted) {
        tip_.clear();
        if (!icon_) return;
        icon_->hide();
        icon_->setToolTip({});
        return;
    }
    // A window started minimised is not painted until it is restored: its icon shows at once. Otherwise
    // the icon is shown, and the notification area looked for, once the window is up: both wait on the
    // display server.
    if (painted_ || hooks_.mayShow()) {
        QTimer::singleShot(0, this, [this] {
            if (wanted_) show();
        });
        check();
    }
}

void Tray::windowPainted() {
    painted_ = true;
    if (!wanted_) return;
    show();
    check();
}

void Tray::setTip(const QString& tip) {
    tip_ = tip;
    if (icon_) icon_->setToolTip(tip_);
}

QSystemTrayIcon* Tray::shownIcon() const { return icon_ && icon_->isVisible() ? icon_.get() : nullptr; }

// At the XEmbed icon. A StatusNotifierItem host shows the exported menu itself; one that asks the item
// instead (ContextMenu) gets it at the pointer, since Qt does not pass on where it asked for it. On
// Wayland a menu without a parent window cannot be placed at all: there the exported menu is the menu.
void Tray::popupMenu() {
    if (!icon_) return;
    const QRect at = icon_->geometry();
    if (at.isValid()) return menu_->popup(at.center());
    if (x11_) menu_->popup(QCursor::pos());
}

// StatusNotifierItem hosts report a single "activate" gesture and never a double click, so there the
// activation stands for the double click that restores the window.
TrayCode Tray::codeOf(QSystemTrayIcon::ActivationReason reason) const {
    switch (reason) {
        case QSystemTrayIcon::Context:
            return TrayCode::rightClick;
        case QSystemTrayIcon::DoubleClick:
            return TrayCode::doubleClick;
        case QSystemTrayIcon::Trigger:
            return statusNotifierItem_ ? TrayCode::doubleClick : TrayCode::click;
        default:
            return TrayCode::other;
    }
}

}  // namespace vintaro
