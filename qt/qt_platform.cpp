#include "qt/qt_platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QActionGroup>
#include <QDateTime>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMenu>
#include <QSystemTrayIcon>
#include <cstdio>

#include "app/app.h"
#include "core/version.h"
#include "qt/autostart.h"
#include "qt/clip_player.h"
#include "qt/clock_watch.h"
#include "qt/keep_awake.h"
#include "qt/log.h"
#include "qt/main_window.h"
#include "qt/notifier.h"
#include "qt/power_off.h"
#include "qt/process_watch.h"
#include "qt/qtext.h"
#include "qt/settings_dialog.h"
#include "qt/texts.h"
#include "app/remote.h"
#include "qt/translation.h"
#include "qt/widgets.h"
#include "ui/layout.h"

Q_LOGGING_CATEGORY(lcVintaro, "io.github.kestu.vintaro", QtWarningMsg)

namespace vintaro {
namespace {

const QString kStatusNotifierWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// The clock is rendered in the interface's language from the time it shows; every other text as it is.
QString shownText(const App& app, const Control& c) {
    const std::string text = c.text.value_or("");
    if (c.name == clockLabel && !text.empty()) return clockDisplay(app.clockShown());
    return QString::fromStdString(text);
}

// How the trace, the dry run and StateChanged name each action.
QString actionWord(Action action) {
    return action == Action::powerOff ? QStringLiteral("power-off") : QString::fromLatin1(actionKey(action));
}

// How the trace names why a run was missed.
QString missReasonWord(MissReason why) {
    constexpr const char* words[] = {"asleep", "not-running", "clock-set-forward", "stalled"};
    return QString::fromLatin1(words[static_cast<int>(why)]);
}

void printLine(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// One line per change: "<property> <control> <value>".
void trace(const Control& c, Prop p) {
    std::printf("%s %s %s\n", std::string(propName(p)).c_str(), c.name.c_str(), propertyText(c, p).c_str());
    std::fflush(stdout);
}

}  // namespace

QtPlatform::QtPlatform(Options options) : options_(options), files_(!options.defaults, options.dryRun) {
    KeptFiles::removeOldCache();
    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&wakeTimer_, &QTimer::timeout, this, [this] {
        clockWatch_->check();  // a clock set or a resume is heard of before the tick that follows it
        if (auto wake = std::exchange(wake_, nullptr)) wake();
    });
    clockWatch_ = std::make_unique<ClockWatch>(ClockWatch::Told{
        .set = [this] {
            if (clockChanged) clockChanged();
        },
        .sleeping = [this] {
            if (options_.trace) printLine(QStringLiteral("machine sleeping"));
            if (sleeping) sleeping();
        },
        .woke = [this](std::int64_t ms) {
            if (options_.trace) printLine(QStringLiteral("machine woke after %1 s").arg(ms / 1000));
            if (woke) woke(ms);
        }});
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::attach(App& app) {
    app_ = &app;
    window_ = std::make_unique<MainWindowWidget>(
        app.form(), WindowInput{.clicked = [&app](ControlName n) { app.dispatch(n, Event::Click); },
                              .typed = [&app](ControlName n, std::string text) { app.typed(n, std::move(text)); },
                              .shown = [&app](const Control& c) { return shownText(app, c); },
                              .windowStateChanged = [&app](WindowState s) { app.followWindowState(s); }});
    app.mirror = [this](const Control& c, Prop p) {
        window_->apply(c, p);
        if (c.name == menuCancelCaption && p == Prop::disabled) {
            cancelItem_->setEnabled(!c.disabled);
            // The action is chosen between runs: a run keeps the one it started with.
            window_->setActionChoiceEnabled(c.disabled);
            actionMenu_->setEnabled(c.disabled);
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
    cancelItem_->setEnabled(!app.form().disabled(menuCancelCaption));
    actionMenu_ = menu_->addMenu(translated(QT_TRANSLATE_NOOP("vintaro", "到时执行")));
    auto* choices = new QActionGroup(actionMenu_);
    for (Action a : kActions) {
        QAction* choice = actionMenu_->addAction(actionText(a, ActionWording::name), this,
                                                 [this, a] { chooseAction(*app_, a); });
        choice->setCheckable(true);
        choice->setChecked(a == app.run().action);
        choice->setData(static_cast<int>(a));
        choices->addAction(choice);
    }
    startAtLoginItem_ = menu_->addAction(translated(QT_TRANSLATE_NOOP("vintaro", "登录时启动")));
    startAtLoginItem_->setCheckable(true);
    startAtLoginItem_->setChecked(startsAtLogin());
    connect(startAtLoginItem_, &QAction::triggered, this, &QtPlatform::switchStartAtLogin);
    // The autostart entry is the setting, and the user may remove it by hand at any time.
    connect(menu_.get(), &QMenu::aboutToShow, this, [this] { startAtLoginItem_->setChecked(startsAtLogin()); });
    menu_->addAction(translated(QT_TRANSLATE_NOOP("vintaro", "设置…")), this, &QtPlatform::showSettings);
    menu_->addSeparator();
    item(menuExitCaption);
    app.actionChosen = [this](Action a) { showAction(a); };
    window_->actionChosen = [this](Action a) { chooseAction(*app_, a); };
    window_->processRunAsked = [this] { askForProcess(); };
    window_->settingsAsked = [this] { showSettings(); };

    // The tray icon's first show waits on the display server: it comes after the window's first paint.
    connect(window_.get(), &MainWindowWidget::firstPainted, this, [this] {
        windowPainted_ = true;
        clockWatch_->listenForSleep();
        if (options_.trace) printLine(QStringLiteral("window painted"));
        if (!trayWanted_) return;
        showTray();
        checkTray();
    });
    notifier_ = std::make_unique<Notifier>(
        [this] { return tray_ && tray_->isVisible() ? tray_.get() : nullptr; },
        Notifier::Actions{.cancel = [this] { app_->dispatch(cancelButton, Event::Click); },
                          .open = [this] { app_->dispatch(menuOpenCaption, Event::Click); }});

    x11_ = QGuiApplication::platformName() == QLatin1String("xcb");
    // Asked when the tip is about to show: on X11 a notification area can appear at any time, and
    // Qt's XEmbed icon moves in without telling.
    window_->noticeTip = [this] { return trayHostKnown_ && trayWanted_ && !trayAvailable() ? noTrayText() : QString(); };

    powerOff_ = std::make_unique<PowerOff>([this](const ActionReply& reply) {
        if (actionReplied) actionReplied(reply);
    });
    // The chooser offers what the system cannot do as unavailable, with the reason; a dry run asks
    // nothing of the system.
    if (!options_.dryRun)
        powerOff_->askAvailable([this](Action a, const QString& answer) {
            if (options_.trace) printLine(QStringLiteral("unavailable %1 %2").arg(QLatin1String(actionKey(a)), answer));
            const QString why = unavailableText(a, answer);
            window_->setActionUnavailable(a, why);
            for (QAction* choice : actionMenu_->actions())
                if (choice->data().toInt() == static_cast<int>(a)) {
                    choice->setEnabled(false);
                    choice->setToolTip(why);
                }
        });
    processWatch_ = std::make_unique<ProcessWatch>();
    watchTrayHost();
    showAction(app.run().action);
}

// Everything that names the action follows the user's choice: the window's captions and chooser, the
// tray menu, and the tip and warnings as they are next made.
void QtPlatform::showAction(Action action) {
    window_->showAction(action);
    cancelItem_->setText(actionText(action, ActionWording::cancel));
    for (QAction* choice : actionMenu_->actions()) choice->setChecked(choice->data().toInt() == static_cast<int>(action));
    notifier_->setCancelCaption(actionText(action, ActionWording::cancel));
}

// Asks for the process a run should wait for, without holding up the event loop: the dialog answers
// later, and asks again, saying why, when the process is not one to wait for.
void QtPlatform::askForProcess(const QString& trouble) {
    auto* dialog = new QInputDialog(window_.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("processDialog"));
    dialog->setWindowTitle(translated(QT_TRANSLATE_NOOP("vintaro", "程序结束时执行")));
    const QString prompt = translated(QT_TRANSLATE_NOOP("vintaro", "等待结束的进程（进程号或进程名）："));
    dialog->setLabelText(trouble.isEmpty() ? prompt : trouble + QLatin1Char('\n') + prompt);
    connect(dialog, &QInputDialog::textValueSelected, this, [this](const QString& value) {
        const QString target = value.trimmed();
        const ProcessError error = whenExits(*app_, target.toStdString(), app_->settings().action);
        if (error != ProcessError::none)
            QTimer::singleShot(0, this, [this, error, target] { askForProcess(processErrorText(error, target)); });
    });
    dialog->open();
}

// One dialog: asked for again, it comes to the front as it stands. It has a window of its own, not one
// over the main window, which may be minimised to the tray.
void QtPlatform::showSettings() {
    if (!settings_) settings_ = std::make_unique<SettingsDialog>(*app_);
    settings_->present();
}

// A failure leaves the item as the entry is, and says why.
void QtPlatform::switchStartAtLogin(bool on) {
    if (const std::optional<QString> trouble = setStartsAtLogin(on)) {
        qCWarning(lcVintaro).noquote() << *trouble;
        notifier_->tell(qs(kProductName), *trouble);
    }
    startAtLoginItem_->setChecked(startsAtLogin());
    if (options_.trace) printLine(QStringLiteral("start at login %1").arg(startAtLoginItem_->isChecked() ? 1 : 0));
}

ProcessFound QtPlatform::findProcess(std::string_view target) { return vintaro::findProcess(target); }

bool QtPlatform::watchProcess(ProcessId pid, std::function<void()> ended) {
    if (options_.trace) printLine(QStringLiteral("watch %1").arg(pid));
    return processWatch_->watch(pid, std::move(ended));
}

void QtPlatform::unwatchProcess() { processWatch_->stop(); }

// Whether the tray is a StatusNotifierItem host is followed as the watcher comes and goes, without ever
// waiting for the bus: one asynchronous question at start, then its owner changes.
void QtPlatform::watchTrayHost() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        trayHostKnown_ = true;
        trayHostChanged();
        return;
    }
    auto* watcher =
        new QDBusServiceWatcher(kStatusNotifierWatcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                statusNotifierHost_ = !owner.isEmpty();
                trayHostKnown_ = true;
                trayHostChanged();
            });
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << kStatusNotifierWatcher;
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(ask, 5000), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<bool> reply = *w;
        if (trayHostKnown_) return;  // an owner change came first and is newer
        statusNotifierHost_ = reply.isValid() && reply.value();
        trayHostKnown_ = true;
        trayHostChanged();
    });
}

// The tray icon is made once the session bus has told whether a StatusNotifierItem host runs, so Qt,
// which asks the same once per process and keeps the answer, makes a StatusNotifierItem where there is
// a host. Without one: on X11 an XEmbed icon, which appears whenever a notification area does; on
// other displays (Wayland) nothing, until a host appears, since Qt's XEmbed icon cannot work there.
void QtPlatform::trayHostChanged() {
    if (!trayHostKnown_) return;
    if (x11_ || statusNotifierHost_) makeTray();
    checkTray();
}

void QtPlatform::makeTray() {
    if (tray_) return;
    tray_ = std::make_unique<QSystemTrayIcon>(appIcon());
    tray_->setToolTip(trayTip_);
    // A StatusNotifierItem exports the menu over D-Bus (com.canonical.dbusmenu) and its host shows it.
    // An XEmbed icon gets no menu of its own: its right click goes through the program like every
    // other tray event, and the program pops the menu up.
    statusNotifierItem_ = statusNotifierHost_;
    if (statusNotifierItem_) tray_->setContextMenu(menu_.get());
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason r) { app_->dispatch(MainWindow, Event::Tray, trayCode(r)); });
    if (trayWanted_ && (windowPainted_ || window_->isMinimized() || !window_->isVisible())) showTray();
}

// Qt is asked only about an XEmbed icon (on X11, once Qt has made its one check of the session bus):
// then the answer is one X property, the notification area's owner.
bool QtPlatform::trayAvailable() const {
    if (!tray_) return false;
    if (statusNotifierItem_) return statusNotifierHost_;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// Without a notification area the user is told once in a notification, and the notice's tooltip says
// so while there is none. A minimised window, --minimized included, keeps its taskbar entry all along,
// so nothing else changes.
void QtPlatform::checkTray() {
    if (!trayHostKnown_ || !trayWanted_ || trayAvailable()) return;
    if (!std::exchange(noTrayTold_, true)) notifier_->tell(qs(kProductName), noTrayText());
}

void QtPlatform::showTray() {
    if (tray_) tray_->show();
}

LocalMs QtPlatform::nowMs() {
    const QDateTime now = QDateTime::currentDateTime();
    return now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000LL;
}

void QtPlatform::wakeAt(LocalMs at, std::function<void()> wake) {
    wake_ = std::move(wake);
    wakeTimer_.start(static_cast<int>(std::max<LocalMs>(0, at - nowMs())));
}

void QtPlatform::cancelWake() {
    wakeTimer_.stop();
    wake_ = nullptr;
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
    cancelWake();
    for (const QPointer<QTimer>& t : pauses_) delete t.data();
    pauses_.clear();
}

void QtPlatform::playClip(const Clip& clip) {
    if (!player_) player_ = std::make_unique<ClipPlayer>();
    const ClipSource source = player_->play(clip);
    if (options_.trace) {  // "clip <word>", so a run can be checked for what it said, and in whose voice
        std::printf("clip %s%s\n", std::string(clip.word).c_str(),
                    source == ClipSource::voiceFolder ? " (voice folder)" : "");
        std::fflush(stdout);
    }
}

void QtPlatform::setTrayIcon() {
    setTrayTip(std::nullopt);
    trayWanted_ = true;
    // A window started minimised is not painted until it is restored: its icon shows at once. Otherwise
    // the icon is shown, and the notification area looked for, once the window is up: both wait on the
    // display server.
    if (windowPainted_ || window_->isMinimized() || !window_->isVisible()) {
        QTimer::singleShot(0, this, [this] {
            if (trayWanted_) showTray();
            if (window_->isMinimized()) clockWatch_->listenForSleep();  // no first paint to wait for
        });
        checkTray();
    }
}

void QtPlatform::setTrayTip(std::optional<TimeLeft> left) {
    tipLeft_ = left;
    updateTrayTip();
}

// The name, a repeating run's schedule, and the time left or the version.
void QtPlatform::updateTrayTip() {
    trayTip_ = trayTipText(tipLeft_);
    if (schedule_) trayTip_.insert(trayTip_.indexOf(QLatin1Char('\n')) + 1, scheduleText(*schedule_) + QLatin1Char('\n'));
    if (tray_) tray_->setToolTip(trayTip_);
}

void QtPlatform::showSchedule(std::optional<Schedule> schedule) {
    schedule_ = schedule;
    if (options_.trace) {
        std::printf("schedule %s\n", schedule ? qUtf8Printable(scheduleText(*schedule)) : "none");
        std::fflush(stdout);
    }
    if (window_) window_->showSchedule(schedule ? scheduleText(*schedule) : QString());
    updateTrayTip();
}

void QtPlatform::keepSettings(const Settings& settings) { files_.saveSettings(settings); }

void QtPlatform::keepRun(const std::optional<KeptRun>& run) { files_.saveRun(run); }

std::int64_t QtPlatform::monotonicMs() {
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

std::string QtPlatform::bootId() {
    static const std::string id = currentBootId();
    return id;
}

void QtPlatform::tellKeptRun(const KeptRun& run, bool resumed) {
    const QString text = keptRunText(run, resumed);
    if (options_.trace) {
        std::printf("kept run %s\n", resumed ? "resumed" : "left");
        std::fflush(stdout);
    }
    notifier_->tell(qs(kProductName), text);
}

void QtPlatform::tellMissed(const MissedRun& missed) {
    const QString text = missedRunText(missed);
    qCWarning(lcVintaro).noquote() << text;
    if (options_.trace) printLine(QStringLiteral("missed run told ") + missReasonWord(missed.why));
    if (missed.repeats) return notifier_->tell(qs(kProductName), text);
    const Action action = missed.action;
    notifier_->offer(qs(kProductName), text, actionText(action, ActionWording::now), [this, action] {
        if (options_.trace) printLine(QStringLiteral("missed run offer taken"));
        if (missedActionTaken) missedActionTaken(action);
    });
}

void QtPlatform::setTrayTipWaiting(Action action, const std::string& name) {
    trayTip_ = trayTipWaitingText(action, QString::fromStdString(name));
    if (tray_) tray_->setToolTip(trayTip_);
}

void QtPlatform::warn(TimeLeft left) { notifier_->show(qs(kProductName), warningText(left)); }

void QtPlatform::withdrawWarning() { notifier_->withdraw(); }

void QtPlatform::removeTrayIcon() {
    trayWanted_ = false;
    trayTip_.clear();
    if (!tray_) return;
    tray_->hide();
    tray_->setToolTip({});
}

// At the XEmbed icon. A StatusNotifierItem host shows the exported menu itself; one that asks the item
// instead (ContextMenu) gets it at the pointer, since Qt does not pass on where it asked for it. On
// Wayland a menu without a parent window cannot be placed at all: there the exported menu is the menu.
void QtPlatform::popupMenu() {
    if (!tray_) return;
    const QRect at = tray_->geometry();
    if (at.isValid()) return menu_->popup(at.center());
    if (x11_) menu_->popup(QCursor::pos());
}

// StatusNotifierItem hosts report a single "activate" gesture and never a double click, so there the
// activation stands for the double click that restores the window.
TrayCode QtPlatform::trayCode(QSystemTrayIcon::ActivationReason reason) const {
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

void QtPlatform::requestAction(Action action) {
    if (runStateChanged) runStateChanged(actionWord(action) + QStringLiteral("-requested"));
    if (options_.trace) printLine(QStringLiteral("request ") + actionWord(action));
    if (options_.dryRun) {
        const QString at = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        printLine(actionWord(action) + QStringLiteral(" requested (dry run) at ") + at);
        if (actionReplied) actionReplied({});
        return;
    }
    powerOff_->request(action);
}

void QtPlatform::tellTrouble(Action action, const ActionReply& reply) {
    const Trouble told = troubleText(action, reply);
    qCWarning(lcVintaro).noquote() << told.title + QStringLiteral(": ") + told.message;
    if (tray_ && tray_->isVisible() && QSystemTrayIcon::supportsMessages())
        tray_->showMessage(told.title, told.message, QSystemTrayIcon::Warning);
}

// A dry run keeps the machine awake as well: it waits like any other run, and the locks act on nothing
// but the idle sleep.
void QtPlatform::keepAwake(std::optional<Action> forRun) {
    if (options_.trace)
        printLine(QStringLiteral("keep awake ") + (forRun ? QLatin1String(actionKey(*forRun)) : QLatin1String("off")));
    if (!keepAwake_) keepAwake_ = std::make_unique<KeepAwake>();
    keepAwake_->hold(forRun ? std::optional(keepAwakeText(*forRun)) : std::nullopt);
}

void QtPlatform::endProgram() { QCoreApplication::exit(0); }

}  // namespace vintaro
