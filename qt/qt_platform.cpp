// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/qt_platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QSystemTrayIcon>
#include <cstdio>

#include "app/app.h"
#include "core/version.h"
#include "qt/common/icons.h"
#include "qt/system/autostart.h"
#include "qt/system/boot_id.h"
#include "qt/sound/clip_player.h"
#include "qt/system/clock_watch.h"
#include "qt/system/keep_awake.h"
#include "qt/media/players.h"
#include "qt/common/log.h"
#include "qt/window/main_window.h"
#include "qt/bus/notifier.h"
#include "qt/system/power_off.h"
#include "qt/system/process_watch.h"
#include "qt/system/quiet_sources.h"
#include "qt/common/qtext.h"
#include "qt/tray/settings_dialog.h"
#include "qt/tray/tray.h"
#include "qt/common/texts.h"
#include "qt/sound/voice_folder.h"
#include "app/remote.h"
#include "qt/common/translation.h"
#include "qt/window/widgets.h"
#include "qt/window/conditions_dialog.h"
#include "qt/bus/request.h"
#include "ui/layout.h"

namespace vintaro {
namespace {

// The clock is rendered in the interface's language from the time it shows; every other text as it is.
QString shownText(const App& app, const Control& c) {
    const std::string text = c.text.value_or("");
    if (c.name == clockLabel && !text.empty()) return clockDisplay(app.clockShown());
    return QString::fromStdString(text);
}

// A stop of playback fades the players down over this long before it pauses them.
constexpr std::chrono::milliseconds kFadeOver{30'000};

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

DesktopPlaces desktopPlaces() {
    return {.startsAtLogin = [] { return startsAtLogin(); },
            .setStartsAtLogin = [](bool on) { return setStartsAtLogin(on); },
            .voiceFolder = voiceFolderPath(),
            .openVoiceFolder = [] { openVoiceFolder(); }};
}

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
            // The action is chosen between runs: a run keeps the one it started with.
            tray_->setRunActive(!c.disabled);
            window_->setActionChoiceEnabled(c.disabled);
            if (runStateChanged) runStateChanged(c.disabled ? QStringLiteral("cancelled") : QStringLiteral("started"));
        }
        if (options_.trace) trace(c, p);
    };

    tray_ = std::make_unique<Tray>(
        Tray::Hooks{.menuClicked = [&app](ControlName n) { app.dispatch(n, Event::Click); },
                    .putOffChosen = [this] { takePutOff(); },
                    .usualRunChosen =
                        [this](const UsualRun& run, bool preset) {
                            if (options_.trace) printLine(QStringLiteral("usual run chosen ") + usualRunText(run));
                            if (usualRunChosen) usualRunChosen(run, preset);
                        },
                    .activated = [&app](TrayCode code) { app.dispatch(MainWindow, Event::Tray, code); },
                    .actionChosen = [&app](Action a) { chooseAction(app, a); },
                    .settingsAsked = [this] { showSettings(); },
                    .startsAtLogin = [] { return startsAtLogin(); },
                    .startAtLoginSwitched = [this](bool on) { switchStartAtLogin(on); },
                    .mayShow = [this] { return window_->isMinimized() || !window_->isVisible(); },
                    .missing = [this] {
                        // Told before a --minimized start is settled (settleMinimisedStart), which then keeps
                        // the window shown.
                        notifier_->tell(qs(kProductName), minimiseOnceDrawn_ ? noTrayNotMinimisedText() : noTrayText());
                    },
                    .hostChanged = [this] { settleMinimisedStart(); }},
        app.run().action, !app.form().disabled(menuCancelCaption));
    app.actionChosen = [this](Action a) { showAction(a); };
    window_->actionChosen = [this](Action a) { chooseAction(*app_, a); };
    window_->processRunAsked = [this] { askForProcess(); };
    window_->conditionRunAsked = [this] { askForConditions(); };
    window_->settingsAsked = [this] { showSettings(); };

    // The tray icon's first show waits on the display server: it comes after the window's first paint.
    connect(window_.get(), &MainWindowWidget::firstPainted, this, [this] {
        clockWatch_->listenForSleep();
        if (options_.trace) printLine(QStringLiteral("window painted"));
        tray_->windowPainted();
        drawn_ = true;
        settleMinimisedStart();
    });
    if (options_.trace) window_->traced = [](const QString& line) { printLine(line); };
    notifier_ = std::make_unique<Notifier>(
        [this] { return tray_->shownIcon(); },
        Notifier::Actions{.cancel = [this] { app_->dispatch(cancelButton, Event::Click); },
                          .putOff = [this] { takePutOff(); },
                          .open = [this] { app_->dispatch(menuOpenCaption, Event::Click); }});

    // Asked when the tip is about to show: on X11 a notification area can appear at any time, and
    // Qt's XEmbed icon moves in without telling.
    window_->noticeTip = [this] {
        if (tray_->missing()) return noTrayText();
        return waiting_ && !tipLeft_ ? waitingText(*waiting_) : QString();
    };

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
            tray_->setActionUnavailable(a, why);
        });
    processWatch_ = std::make_unique<ProcessWatch>();
    showAction(app.run().action);
}

void QtPlatform::giveActivationToken(const QString& token) {
    if (!token.isEmpty()) window_->giveActivationToken(token);
}

void QtPlatform::startMinimised() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        minimiseOnceDrawn_ = true;
    else
        app_->followWindowState(WindowState::minimized);
}

// Once the window has been drawn and the session bus has said whether there is a tray. The minimise
// waits for the frame to go out (the first paint hands it over only after this), as the desktop
// ignores a minimise of a window it has not mapped.
void QtPlatform::settleMinimisedStart() {
    if (!minimiseOnceDrawn_ || !drawn_ || !tray_ || !tray_->hostKnown()) return;
    minimiseOnceDrawn_ = false;
    if (tray_->missing()) {
        qCWarning(lcVintaro) << "started with --minimized, but the desktop has no notification area to bring the"
                                " window back from (on Wayland a minimised window has no other way back): it"
                                " stays shown";
        return;
    }
    QTimer::singleShot(0, this, [this] { app_->followWindowState(WindowState::minimized); });
}

// Everything that names the action follows the user's choice: the window's captions and chooser, the
// tray menu, and the tip and warnings as they are next made.
void QtPlatform::showAction(Action action) {
    window_->showAction(action);
    tray_->showAction(action);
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

// Asks which conditions a run should wait for, the fields filled with the settings' defaults; asks
// again, saying why, when the choice starts nothing.
void QtPlatform::askForConditions(const QString& trouble) {
    std::array<QString, 4> values;
    const std::array<std::string, 4> defaults = conditionValues(app_->settings().conditionDefaults);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = QString::fromStdString(defaults[i]);
    auto* dialog = new ConditionsDialog(values, trouble, window_.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->chosen = [this](const QStringList& ticked) {
        QString why;
        const std::optional<std::vector<Condition>> conditions = conditionsArgument(ticked, app_->settings().conditionDefaults);
        if (ticked.isEmpty())
            why = translated(QT_TRANSLATE_NOOP("vintaro", "请至少选择一个条件"));
        else if (!conditions)
            why = translated(QT_TRANSLATE_NOOP("vintaro", "条件的写法有误（如 10m、30s、10%:5m、50K:5m）"));
        else if (const std::optional<ConditionKind> cannot = whenQuiet(*app_, *conditions, app_->settings().action))
            why = conditionErrorText(*cannot);
        if (!why.isEmpty()) QTimer::singleShot(0, this, [this, why] { askForConditions(why); });
    };
    dialog->open();
}

// One dialog: asked for again, it comes to the front as it stands. It has a window of its own, not one
// over the main window, which may be minimised to the tray.
void QtPlatform::showSettings() {
    if (!settings_) settings_ = std::make_unique<SettingsDialog>(*app_, desktopPlaces());
    settings_->present();
}

// A failure leaves the item as the entry is, and says why.
void QtPlatform::switchStartAtLogin(bool on) {
    if (const std::optional<QString> trouble = setStartsAtLogin(on)) {
        qCWarning(lcVintaro).noquote() << *trouble;
        notifier_->tell(qs(kProductName), *trouble);
    }
    const bool there = startsAtLogin();
    tray_->showStartsAtLogin(there);
    if (options_.trace) printLine(QStringLiteral("start at login %1").arg(there ? 1 : 0));
}

ProcessFound QtPlatform::findProcess(std::string_view target) { return vintaro::findProcess(target); }

bool QtPlatform::watchProcess(ProcessId pid, std::function<void()> ended) {
    if (options_.trace) printLine(QStringLiteral("watch %1").arg(pid));
    return processWatch_->watch(pid, std::move(ended));
}

void QtPlatform::unwatchProcess() { processWatch_->stop(); }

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
    if (!player_) {
        player_ = std::make_unique<ClipPlayer>();
        player_->setVolume(voiceVolume_);
    }
    const ClipSource source = player_->play(clip);
    if (options_.trace) {  // "clip <word>", so a run can be checked for what it said, and in whose voice
        std::printf("clip %s%s\n", std::string(clip.word).c_str(),
                    source == ClipSource::voiceFolder ? " (voice folder)" : "");
        std::fflush(stdout);
    }
}

void QtPlatform::setTrayIcon() {
    setTrayTip(std::nullopt);
    tray_->want(true);
    // A window started minimised is not painted until it is restored: no first paint to wait for.
    if (window_->isMinimized())
        QTimer::singleShot(0, this, [this] { clockWatch_->listenForSleep(); });
}

void QtPlatform::setTrayTip(std::optional<TimeLeft> left) {
    tipLeft_ = left;
    updateTrayTip();
}

// The name, a repeating run's schedule, and the time left, what a run waits for, or the version.
void QtPlatform::updateTrayTip() {
    trayTip_ = waiting_ && !tipLeft_ ? qs(kProductName) + QLatin1Char('\n') + waitingText(*waiting_) : trayTipText(tipLeft_);
    if (schedule_) trayTip_.insert(trayTip_.indexOf(QLatin1Char('\n')) + 1, scheduleText(*schedule_) + QLatin1Char('\n'));
    tray_->setTip(trayTip_);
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
    tray_->setTip(trayTip_);
}


void QtPlatform::offerPutOff(bool offered) {
    if (options_.trace) printLine(QStringLiteral("put off offered %1").arg(offered ? 1 : 0));
    tray_->setPutOffOffered(offered);
}

void QtPlatform::showUsualRuns(const std::vector<UsualRun>& presets, const std::vector<UsualRun>& recent) {
    tray_->setUsualRuns(presets, recent);
}

// 延后 10 分钟, from the tray menu or a warning.
void QtPlatform::takePutOff() {
    if (options_.trace) printLine(QStringLiteral("put off taken"));
    if (putOffTaken) putOffTaken();
}

// A screen reader hears the notice at each warning as well, the count of that moment included.
void QtPlatform::setVoiceVolume(int percent) {
    voiceVolume_ = percent;
    if (player_) player_->setVolume(percent);
    if (options_.trace) printLine(QStringLiteral("voice volume %1").arg(percent));
}

void QtPlatform::warn(TimeLeft left, bool putOffOffered) {
    notifier_->show(qs(kProductName), warningText(left), putOffOffered);
    window_->announceNotice();
}

void QtPlatform::withdrawWarning() { notifier_->withdraw(); }

void QtPlatform::removeTrayIcon() {
    trayTip_.clear();
    tray_->want(false);
}

void QtPlatform::popupMenu() { tray_->popupMenu(); }

void QtPlatform::requestAction(Action action) {
    if (runStateChanged) runStateChanged(actionWord(action) + QStringLiteral("-requested"));
    if (options_.trace) printLine(QStringLiteral("request ") + actionWord(action));
    if (options_.dryRun) {
        const QString at = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        printLine(actionWord(action) + QStringLiteral(" requested (dry run) at ") + at);
        if (actionReplied) actionReplied({});
        return;
    }
    if (action == Action::stopPlayback) {
        stopPlayback();
        return;
    }
    powerOff_->request(action);
}

// The players on the session bus are faded, paused and given their volume back; the system is not
// asked anything. The answer: accepted when at least one player was paused, otherwise that nothing
// played (or that none of those playing let itself be paused).
void QtPlatform::stopPlayback() {
    if (!media_) media_ = std::make_unique<MediaPlayers>(QDBusConnection::sessionBus());
    media_->fadeAndPause(kFadeOver, [this](int paused) {
        if (options_.trace) printLine(QStringLiteral("paused %1").arg(paused));
        if (actionReplied) actionReplied(paused > 0 ? ActionReply{} : ActionReply{Outcome::refused, Refusal::nothingPlaying, {}});
    });
}

void QtPlatform::withdrawRequest() {
    if (!media_ || !media_->fading()) return;
    media_->cancelFade();
    if (options_.trace) printLine(QStringLiteral("fade called off"));
    // Its answer, as every request has one; the run that called it off has ended and looks at it no more.
    QTimer::singleShot(0, this, [this] {
        if (actionReplied) actionReplied({Outcome::refused, Refusal::other, {}});
    });
}

void QtPlatform::tellTrouble(Action action, const ActionReply& reply) {
    const Trouble told = troubleText(action, reply);
    qCWarning(lcVintaro).noquote() << told.title + QStringLiteral(": ") + told.message;
    if (QSystemTrayIcon* icon = tray_->shownIcon(); icon && QSystemTrayIcon::supportsMessages())
        icon->showMessage(told.title, told.message, QSystemTrayIcon::Warning);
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

namespace {

QString readingWord(const Sample& sample) {
    if (!sample.value) return QStringLiteral("unreadable");
    if (sample.kind == ConditionKind::media)
        return *sample.value > 0 ? QStringLiteral("playing") : sample.noPlayer ? QStringLiteral("no-player") : QStringLiteral("stopped");
    return QString::number(*sample.value, 'f', sample.kind == ConditionKind::cpu ? 1 : 0);
}

}  // namespace

std::optional<ConditionKind> QtPlatform::startSampling(const std::vector<Condition>& conditions) {
    if (!quietSources_)
        quietSources_ = std::make_unique<QuietSources>([this](const Sample& sample) {
            if (sampled) sampled(sample);
        });
    if (const std::optional<ConditionKind> cannot = quietSources_->start(conditions)) {
        if (options_.trace) printLine(QStringLiteral("sampling refused ") + QLatin1String(conditionKey(*cannot)));
        return cannot;
    }
    mediaSampled_ = std::any_of(conditions.begin(), conditions.end(),
                                [](const Condition& c) { return c.kind == ConditionKind::media; });
    if (mediaSampled_) {
        if (!media_) media_ = std::make_unique<MediaPlayers>(QDBusConnection::sessionBus());
        connect(media_.get(), &MediaPlayers::changed, this, &QtPlatform::sampleMedia, Qt::UniqueConnection);
        media_->watch(true);
        // The players are listed without waiting; none there is told once the list has come.
        mediaFirst_.setSingleShot(true);
        mediaFirst_.callOnTimeout(this, &QtPlatform::sampleMedia, Qt::UniqueConnection);
        mediaFirst_.start(1000);
    }
    if (options_.trace) {
        QStringList kinds;
        for (const Condition& c : conditions) kinds << QLatin1String(conditionKey(c.kind));
        const QString idle = quietSources_->idleSource();
        printLine(QStringLiteral("sampling ") + kinds.join(QLatin1Char(' ')) +
                  (idle.isEmpty() ? QString() : QStringLiteral(" (idle from %1)").arg(idle)));
    }
    return std::nullopt;
}

// Every change of the players: whether one plays (a state not read counts as playing), and whether
// there is any at all.
void QtPlatform::sampleMedia() {
    if (!mediaSampled_ || !media_) return;
    mediaFirst_.stop();
    if (sampled)
        sampled({.kind = ConditionKind::media,
                 .value = media_->anyPlaying() ? 1.0 : 0.0,
                 .lasting = true,
                 .noPlayer = media_->playerCount() == 0});
}

void QtPlatform::stopSampling() {
    if (quietSources_) quietSources_->stop();
    if (mediaSampled_ && media_) media_->watch(false);
    mediaSampled_ = false;
    mediaFirst_.stop();
    if (options_.trace) printLine(QStringLiteral("sampling stopped"));
}

// In the heading over the fields (where a repeating run's days are shown, which a condition run has
// none of), the tray tip, the notice's tip and StateChanged.
void QtPlatform::showWaiting(const std::optional<WaitStatus>& status) {
    waiting_ = status;
    const QString text = status ? waitingText(*status) : QString();
    if (options_.trace) printLine(QStringLiteral("waiting ") + (status ? text : QStringLiteral("none")));
    if (window_) window_->showSchedule(status ? text : schedule_ ? scheduleText(*schedule_) : QString());
    updateTrayTip();
    if (status && runStateChanged) runStateChanged(QStringLiteral("waiting: ") + text);
}

// "sample network 1200000 quiet": the reading and what the condition stands at after it.
void QtPlatform::sampleTurned(const Sample& sample, const ConditionShown& now) {
    if (!options_.trace) return;
    const QString state = now.holds ? QStringLiteral("held") : now.quiet ? QStringLiteral("quiet")
                                      : now.unreadable            ? QStringLiteral("unreadable")
                                                                  : QStringLiteral("busy");
    printLine(QStringLiteral("sample %1 %2 %3").arg(QLatin1String(conditionKey(sample.kind)), readingWord(sample), state));
}

}  // namespace vintaro
