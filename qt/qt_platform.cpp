#include "qt/qt_platform.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QMenu>
#include <QSystemTrayIcon>
#include <cstdio>

#include "app/app.h"
#include "qt/clip_player.h"
#include "qt/log.h"
#include "qt/main_window.h"
#include "qt/notifier.h"
#include "qt/power_off.h"
#include "qt/qtext.h"
#include "qt/translation.h"
#include "qt/widgets.h"
#include "ui/layout.h"

Q_LOGGING_CATEGORY(lcVintaro, "vintaro", QtWarningMsg)

namespace vintaro {
namespace {

// StatusNotifierItem hosts report a single "activate" gesture and never a double click, so there the
// activation stands for the double click that restores the window.
bool trayHostIsStatusNotifier() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

// One line per change: "<property> <control> <value>".
void trace(const Control& c, Prop p) {
    std::printf("%s %s %s\n", std::string(propName(p)).c_str(), c.name.c_str(), propertyText(c, p).c_str());
    std::fflush(stdout);
}

}  // namespace

QtPlatform::QtPlatform(Options options) : options_(options) {
    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&wakeTimer_, &QTimer::timeout, this, [this] {
        if (auto wake = std::exchange(wake_, nullptr)) wake();
    });
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::attach(App& app) {
    app_ = &app;
    window_ = std::make_unique<MainWindowWidget>(
        app.form, WindowInput{.clicked = [&app](ControlName n) { app.dispatch(n, Event::Click); },
                              .typed = [&app](ControlName n, std::string text) { app.typed(n, std::move(text)); }});
    app.mirror = [this](const Control& c, Prop p) {
        window_->apply(c, p);
        if (c.name == menuCancelCaption && p == Prop::disabled) {
            cancelItem_->setEnabled(!c.disabled);
            if (runStateChanged) runStateChanged(c.disabled ? QStringLiteral("cancelled") : QStringLiteral("started"));
        }
        if (options_.trace) trace(c, p);
    };

    menu_ = std::make_unique<QMenu>();
    const auto item = [this](ControlName caption) {
        return menu_->addAction(translated(caption), this, [this, caption] { app_->dispatch(caption, Event::Click); });
    };
    item(menuOpenCaption);
    cancelItem_ = item(menuCancelCaption);
    cancelItem_->setEnabled(!app.form.disabled(menuCancelCaption));
    menu_->addSeparator();
    item(menuExitCaption);

    tray_ = std::make_unique<QSystemTrayIcon>(appIcon());
    // The tray icon's first show waits on the display server: it comes after the window's first paint.
    connect(window_.get(), &MainWindowWidget::firstPainted, this, [this] {
        windowPainted_ = true;
        if (trayWanted_) tray_->show();
    });
    notifier_ = std::make_unique<Notifier>(
        *tray_, Notifier::Actions{.cancel = [this] { app_->dispatch(cancelButton, Event::Click); },
                                  .open = [this] { app_->dispatch(menuOpenCaption, Event::Click); }});
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason r) { app_->dispatch(MainWindow, Event::Tray, trayCode(r)); });

    powerOff_ = std::make_unique<PowerOff>([this](const PowerOffReply& reply) {
        if (powerOffReplied) powerOffReplied(reply);
    });
}

LocalMs QtPlatform::nowMs() {
    const QDateTime now = QDateTime::currentDateTime();
    return now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000LL;
}

void QtPlatform::wakeAt(LocalMs at, std::function<void()> wake) {
    wake_ = std::move(wake);
    wakeTimer_.start(static_cast<int>(std::max<LocalMs>(0, at - nowMs())));
}

void QtPlatform::resumeAfter(int ms, std::coroutine_handle<> paused) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [timer, paused] {
        timer->deleteLater();
        paused.resume();
    });
    std::erase_if(pauses_, [](const QPointer<QTimer>& t) { return t.isNull(); });
    pauses_.emplace_back(timer);
    timer->start(ms);
}

void QtPlatform::cancelPending() {
    wakeTimer_.stop();
    wake_ = nullptr;
    for (const QPointer<QTimer>& t : pauses_) delete t.data();
    pauses_.clear();
}

void QtPlatform::playClip(const Clip& clip) {
    if (options_.trace) {  // "clip <word>", so a run can be checked for what it said
        std::printf("clip %s\n", std::string(clip.word).c_str());
        std::fflush(stdout);
    }
    if (!player_) player_ = std::make_unique<ClipPlayer>();
    player_->play(clip);
}

void QtPlatform::setTrayIcon(std::string_view tip) {
    setTrayTip(tip);
    trayWanted_ = true;
    // A window started minimised is not painted until it is restored: its icon shows at once.
    if (windowPainted_ || window_->isMinimized() || !window_->isVisible())
        QTimer::singleShot(0, this, [this] {
            if (trayWanted_) tray_->show();
        });
}

// The tip's lines end in CR LF; a lone line feed is what tooltips and StatusNotifierItem hosts break on.
void QtPlatform::setTrayTip(std::string_view tip) {
    tray_->setToolTip(qs(tip).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void QtPlatform::warn(std::string_view body) { notifier_->show(qs(body)); }

void QtPlatform::withdrawWarning() { notifier_->withdraw(); }

void QtPlatform::removeTrayIcon() {
    trayWanted_ = false;
    tray_->hide();
    tray_->setToolTip({});
}

void QtPlatform::popupMenu() {
    const QRect at = tray_->geometry();
    menu_->popup(at.isValid() ? at.center() : QCursor::pos());
}

TrayCode QtPlatform::trayCode(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Context:
            return TrayCode::rightClick;
        case QSystemTrayIcon::DoubleClick:
            return TrayCode::doubleClick;
        case QSystemTrayIcon::Trigger:
            return trayHostIsStatusNotifier() ? TrayCode::doubleClick : TrayCode::click;
        default:
            return TrayCode::other;
    }
}

void QtPlatform::shutdownSystem(int, bool) {
    if (runStateChanged) runStateChanged(QStringLiteral("power-off-requested"));
    if (options_.dryRun) {
        const QString at = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        std::printf("power-off requested (dry run) at %s\n", at.toUtf8().constData());
        std::fflush(stdout);
        if (powerOffReplied) powerOffReplied({});
        return;
    }
    powerOff_->request();
}

void QtPlatform::tellUser(std::string_view title, std::string_view message) {
    qCWarning(lcVintaro).noquote() << qs(title) + QStringLiteral(": ") + qs(message);
    if (tray_ && tray_->isVisible() && QSystemTrayIcon::supportsMessages())
        tray_->showMessage(qs(title), qs(message), QSystemTrayIcon::Warning);
}

void QtPlatform::endProgram() { QCoreApplication::exit(0); }

}  // namespace vintaro
