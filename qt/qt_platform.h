// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The platform on a real desktop: Qt widgets, timers and tray, sound through the desktop's sound
// server, and the power-off request through the operating system.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "qt/options.h"
#include "qt/system/kept_files.h"

namespace vintaro {

class App;
class ClipPlayer;
class ClockWatch;
class MainWindowWidget;
class KeepAwake;
class MediaPlayers;
class Notifier;
class PowerOff;
class SettingsDialog;
class Tray;
struct DesktopPlaces;
class ProcessWatch;
class QuietSources;

// The autostart entry and the voice folder, as the settings dialog shows and changes them.
DesktopPlaces desktopPlaces();

class QtPlatform : public QObject, public Platform {
    Q_OBJECT
public:
    explicit QtPlatform(Options options);
    ~QtPlatform() override;

    // Builds the window and tray for `app` and mirrors its form from then on.
    void attach(App& app);

    LocalMs nowMs() override;
    void wakeAt(LocalMs at, std::function<void()> wake) override;
    void cancelWake() override;
    void resumeAfter(int ms, std::coroutine_handle<> paused) override;
    void playClip(const Clip& clip) override;
    void setVoiceVolume(int percent) override;
    void setTrayIcon() override;
    void setTrayTip(std::optional<TimeLeft> left) override;
    void setTrayTipWaiting(Action action, const std::string& name) override;
    void removeTrayIcon() override;
    void popupMenu() override;
    void requestAction(Action action) override;
    void withdrawRequest() override;
    void tellTrouble(Action action, const ActionReply& reply) override;
    void keepAwake(std::optional<Action> forRun) override;
    void warn(TimeLeft left, bool putOffOffered) override;
    void offerPutOff(bool offered) override;
    void showUsualRuns(const std::vector<UsualRun>& presets, const std::vector<UsualRun>& recent) override;
    void withdrawWarning() override;
    ProcessFound findProcess(std::string_view target) override;
    bool watchProcess(ProcessId pid, std::function<void()> ended) override;
    void unwatchProcess() override;
    std::optional<ConditionKind> startSampling(const std::vector<Condition>& conditions) override;
    void stopSampling() override;
    void showWaiting(const std::optional<WaitStatus>& status) override;
    void sampleTurned(const Sample& sample, const ConditionShown& now) override;
    void showSchedule(std::optional<Schedule> schedule) override;
    void keepSettings(const Settings& settings) override;
    void keepRun(const std::optional<KeptRun>& run) override;
    std::int64_t monotonicMs() override;
    std::string bootId() override;
    void tellKeptRun(const KeptRun& run, bool resumed) override;
    void tellMissed(const MissedRun& missed) override;
    void endProgram() override;
    void cancelPending() override;

    // What the program kept at its last run, read at start.
    KeptFiles& keptFiles() { return files_; }

    MainWindowWidget* window() const { return window_.get(); }

    // The desktop's activation token for the next time the window is brought to the front.
    void giveActivationToken(const QString& token);
    // --minimized, before the program starts. On X11 the window is mapped minimised. xdg-shell maps
    // no window minimised (weston ignores a minimise before the first frame), so on Wayland the window
    // is shown and minimised once drawn, if there is a tray to bring it back from; without one it
    // stays shown, and the user is told why.
    void startMinimised();

    // Told "started", "cancelled" or "<action>-requested" ("power-off-requested", "reboot-requested",
    // ...) as a run changes state.
    std::function<void(const QString&)> runStateChanged;

private:
    void showAction(Action action);
    void stopPlayback();
    void askForProcess(const QString& trouble = {});
    void showSettings();
    void switchStartAtLogin(bool on);
    void takePutOff();
    void settleMinimisedStart();

    Options options_;
    App* app_ = nullptr;
    std::unique_ptr<MainWindowWidget> window_;
    std::unique_ptr<Tray> tray_;
    std::unique_ptr<SettingsDialog> settings_;  // made when first asked for
    std::unique_ptr<Notifier> notifier_;
    std::unique_ptr<ClipPlayer> player_;
    int voiceVolume_ = kVoiceVolumeMax;  // handed to the player when it is made
    std::unique_ptr<PowerOff> powerOff_;
    std::unique_ptr<ProcessWatch> processWatch_;
    std::unique_ptr<KeepAwake> keepAwake_;
    std::unique_ptr<QuietSources> quietSources_;
    bool mediaSampled_ = false;
    QTimer mediaFirst_;  // the players' first reading, once they have been listed
    void sampleMedia();
    std::optional<WaitStatus> waiting_;
    void askForConditions(const QString& trouble = {});
    std::unique_ptr<MediaPlayers> media_;  // made when a run first stops playback

    QTimer wakeTimer_;
    std::unique_ptr<ClockWatch> clockWatch_;
    std::function<void()> wake_;
    std::vector<QPointer<QTimer>> pauses_;
    QString trayTip_;
    void updateTrayTip();
    std::optional<TimeLeft> tipLeft_;
    std::optional<Schedule> schedule_;
    KeptFiles files_;
    bool minimiseOnceDrawn_ = false;  // Wayland, --minimized: waiting for the first frame and the tray's answer
    bool drawn_ = false;
};

}  // namespace vintaro
