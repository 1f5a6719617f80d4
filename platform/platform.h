// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The one interface between the program's logic and the outside world: the clock, timers, sound,
// pauses, the tray, the power-off request and the end of the program. The Qt binding implements it
// for real; the simulated platform implements it on a virtual clock for the tests.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/datetime.h"
#include "platform/keep.h"

namespace vintaro {

// A recorded voice clip: the word it speaks and the resource that holds its WAV image.
struct Clip {
    std::string_view word;
    std::string_view resource;
};

// What happened at the tray icon, with the codes the window definition gives the tray event.
enum class TrayCode { other = 0, click = 1, doubleClick = 2, rightClick = 3 };

// What a run does when its time comes. Stop playback is the gentle sleep timer: it fades the media
// players that play, pauses them and puts their volume back; it asks nothing of the system.
enum class Action { powerOff, reboot, suspend, hibernate, logout, lock, stopPlayback };
inline constexpr Action kActions[] = {Action::powerOff, Action::reboot, Action::suspend,     Action::hibernate,
                                      Action::logout,   Action::lock,   Action::stopPlayback};

// The action's name on the command line, over D-Bus and in the trace.
constexpr std::string_view actionKey(Action action) {
    constexpr std::string_view keys[] = {"poweroff", "reboot", "suspend", "hibernate", "logout", "lock", "stop-playback"};
    return keys[static_cast<int>(action)];
}
constexpr std::optional<Action> actionOfKey(std::string_view key) {
    for (Action a : kActions)
        if (actionKey(a) == key) return a;
    return std::nullopt;
}

// Suspend, hibernate, lock and stop playback leave the session running: once the action is taken, the
// run is over, so the machine is not put to sleep again the moment it wakes, nor the music stopped
// again the moment the user starts it.
constexpr bool keepsSession(Action action) {
    return action == Action::suspend || action == Action::hibernate || action == Action::lock ||
           action == Action::stopPlayback;
}

// Asked once, whatever the answer: stopping playback is not asked again each second after a refusal
// (no player playing, say), or it would stop the music the user starts after the run's time.
constexpr bool askedOnce(Action action) { return action == Action::stopPlayback; }

// The seconds left before a run's action, for the tray tip and the warnings.
struct TimeLeft {
    std::int64_t seconds;
    Action action;
    bool operator==(const TimeLeft&) const = default;
};

// The system's answer to an action request.
enum class Outcome {
    accepted,
    underWay,  // refused because the same or another power-off or sleep is already under way
    refused,
    noAnswer,  // no answer within kRequestTimeoutMs: the request may still be going on
};

// Why the system refused, as far as the user can be told. `unsupported`: the system cannot do the
// action at all (no swap to hibernate to, say).
enum class Refusal {
    other,
    needsAuthorisation,
    notPermitted,
    inhibited,
    serviceUnavailable,
    busUnavailable,
    unsupported,
    nothingPlaying  // stop playback: no media player was playing, so there was nothing to stop
};

struct ActionReply {
    Outcome outcome = Outcome::accepted;
    Refusal refusal = Refusal::other;
    std::string detail;  // the system's own words, shown to the user beside the reason
    bool operator==(const ActionReply&) const = default;
};

// A process a run waits for. Found by its id, or by its name (the newest of the user's own processes
// of that name).
using ProcessId = std::int64_t;
enum class ProcessError { none, notFound, otherUser, cannotWatch };
struct ProcessFound {
    ProcessId pid = 0;
    ProcessError error = ProcessError::none;
    std::string name;  // what the process is called, for the user
};

// What a run can wait for besides a time or a process: the user away (no keyboard or pointer input),
// every media player stopped or paused, the CPU quiet, the network quiet.
enum class ConditionKind { idle, media, cpu, network };
inline constexpr ConditionKind kConditionKinds[] = {ConditionKind::idle, ConditionKind::media, ConditionKind::cpu,
                                                    ConditionKind::network};
// The kind's name on the command line, over D-Bus and in the trace.
constexpr std::string_view conditionKey(ConditionKind kind) {
    constexpr std::string_view keys[] = {"idle", "media", "cpu", "network"};
    return keys[static_cast<int>(kind)];
}

// One condition of a run: it must hold for `seconds` on end. `below` is the CPU's use in percent of the
// whole machine, or the network's bytes per second received and sent (loopback left out); idle and
// media have none.
struct Condition {
    ConditionKind kind = ConditionKind::idle;
    double below = 0;
    std::int64_t seconds = 0;
    bool operator==(const Condition&) const = default;
};

// One reading of a condition's source, as it arrives. `value`: idle, the milliseconds since the last
// input; media, 1 while a player plays (or its state cannot be read), else 0; cpu, the percent in use
// since the last reading; network, the bytes per second since the last reading. None: the source could
// not be read, which never counts as quiet. `lasting`: the reading stands until the next one (a source
// that tells each change: the media players, an idle watch that fired); otherwise it is known up to the
// moment it was read only.
struct Sample {
    ConditionKind kind = ConditionKind::idle;
    std::optional<double> value{};
    bool lasting = false;
    bool noPlayer = false;  // media: there is no player at all
    bool operator==(const Sample&) const = default;
};

// How often a polled source is read for a condition that must hold `seconds`: often enough that the
// period ends within a tenth of it, never more than once a second nor less than once in ten.
constexpr int samplePaceMs(std::int64_t seconds) {
    const std::int64_t tenth = seconds * 100;
    return static_cast<int>(tenth < 1000 ? 1000 : tenth > 10'000 ? 10'000 : tenth);
}

// How a condition stands, for the window, the tray tip and D-Bus: the last reading (none: not read yet,
// or unreadable), whether it has held for its whole period.
struct ConditionShown {
    Condition condition;
    std::optional<double> reading{};
    bool unreadable = false;
    bool noPlayer = false;
    bool quiet = false;  // quiet since some time, as far as the readings go
    bool holds = false;  // and for the whole period
    bool operator==(const ConditionShown&) const = default;
};
struct WaitStatus {
    Action action = Action::powerOff;
    std::vector<ConditionShown> conditions;
    bool operator==(const WaitStatus&) const = default;
};

// A timed run that repeats, as the window and the tray tip show it ("每天 23:30 关机").
struct Schedule {
    Weekdays days = 0;
    int hour = 0, minute = 0, second = 0;
    Action action = Action::powerOff;
    bool operator==(const Schedule&) const = default;
};

// How long the platform waits for the system to answer an action request before it replies noAnswer.
inline constexpr int kRequestTimeoutMs = 40'000;

// Why a run's due second went by unseen.
enum class MissReason {
    asleep,           // the machine slept over it
    notRunning,       // the program was not running (killed, crashed, or the session ended)
    clockSetForward,  // the wall clock was set forward across it
    stalled,          // the program was held up (stopped, or the machine too busy to run it)
};

// A run that was not acted on because its due second had passed too long ago when the program saw it.
struct MissedRun {
    Action action = Action::powerOff;
    std::int64_t dueSecond = 0;  // the local second it was due in (LocalMs / 1000)
    MissReason why = MissReason::asleep;
    // It counts on to its next day. Otherwise it has ended, and the notice offers its action now.
    bool repeats = false;
    bool operator==(const MissedRun&) const = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Local wall-clock time (see LocalMs).
    virtual LocalMs nowMs() = 0;
    DateTime nowDateTime() { return toDateTime(nowMs()); }

    // Calls `wake` once at (or just after) local time `at`. A later call replaces an earlier one.
    // The timer grid uses this to wake once per second, or once at the next chime while it sleeps.
    // The wait runs on a clock that neither a clock change nor a suspend moves, so `at` is missed by
    // as much as either shifted local time; clockChanged and woke tell when that happened, before the
    // first wakeup after it.
    virtual void wakeAt(LocalMs at, std::function<void()> wake) = 0;
    // Forgets the wake asked for, if any.
    virtual void cancelWake() = 0;
    // Told after the wall clock was set (not for a daylight-saving change, which only moves local time).
    std::function<void()> clockChanged;
    // Told as the machine is about to sleep (when the system says so beforehand), and after it woke from
    // a sleep of `ms` milliseconds of the wall clock. Until then the wall clock's moving on is a sleep.
    std::function<void()> sleeping;
    std::function<void(std::int64_t ms)> woke;

    // Resumes `paused` after `ms` milliseconds, dispatching other events meanwhile.
    virtual void resumeAfter(int ms, std::coroutine_handle<> paused) = 0;

    // Starts a clip and returns at once; a clip still playing is cut off.
    virtual void playClip(const Clip& clip) = 0;
    // How loud the clips play from now on, in percent (kVoiceVolumeMin to kVoiceVolumeMax) as the
    // desktop's volume controls count it.
    virtual void setVoiceVolume(int percent) = 0;

    // The tray icon, with the program's name and version as its tip.
    virtual void setTrayIcon() = 0;
    // The tip: the time left while a run is active, otherwise the name and version.
    virtual void setTrayTip(std::optional<TimeLeft> left) = 0;
    // The tip while a run waits for the process `name` to end before its `action`.
    virtual void setTrayTipWaiting(Action action, const std::string& name) = 0;
    virtual void removeTrayIcon() = 0;
    // Pops the tray menu (托盘菜单) up at the tray icon.
    virtual void popupMenu() = 0;

    // Asks the operating system to carry out `action`, never blocking. The answer comes through
    // `actionReplied`, exactly once per request: later, or before this returns, and noAnswer at the
    // latest after kRequestTimeoutMs.
    virtual void requestAction(Action action) = 0;
    std::function<void(const ActionReply&)> actionReplied;
    // Calls off the request still unanswered, where it takes time and can still be stopped: a stop of
    // playback fading the players puts their volume back and pauses nothing. Its reply still comes.
    // Nothing happens to a request of the system, which is out of the program's hands once sent.
    virtual void withdrawRequest() {}

    // Tells the user, where they will see it, that the system refused `action` or did not answer.
    virtual void tellTrouble(Action action, const ActionReply& reply) = 0;

    // Keeps the machine from going to sleep by itself while the user is away, for as long as a run is
    // to do `forRun` (none: the machine may sleep when idle again). A suspend, power-off or lid the user
    // or the system asks for still goes ahead.
    virtual void keepAwake(std::optional<Action> forRun) = 0;

    // Finds the user's process `target` names: its id in decimal, or its name.
    virtual ProcessFound findProcess(std::string_view target) = 0;
    // Calls `ended` once when process `pid` has ended (at once if it has already), without polling.
    // A later call replaces an earlier watch; false when the process cannot be watched.
    virtual bool watchProcess(ProcessId pid, std::function<void()> ended) = 0;
    virtual void unwatchProcess() = 0;

    // Starts reading the sources of `conditions` (each kind once), each at its own pace or as its source
    // tells a change; the readings arrive through `sampled` until stopSampling. The kind none of whose
    // sources answers (no idle time on a bare Wayland compositor): nothing is started.
    virtual std::optional<ConditionKind> startSampling(const std::vector<Condition>& conditions) = 0;
    virtual void stopSampling() = 0;
    std::function<void(const Sample&)> sampled;
    // Shows what a run waits for and how it stands (none: no such run any more).
    virtual void showWaiting(const std::optional<WaitStatus>& status) = 0;
    // A reading that changed what a condition stands at: began to hold, held for its period, broke.
    virtual void sampleTurned(const Sample& sample, const ConditionShown& now) = 0;

    // Shows the warning before the action (a desktop notification, replaced in place by the next one)
    // with the action 取消关机 (or its action's word), which arrives as a click on the cancel button, and,
    // when `putOffOffered`, 延后 10 分钟, which arrives through putOffTaken; clicking the warning itself
    // arrives as the tray menu's open item.
    virtual void warn(TimeLeft left, bool putOffOffered) = 0;
    virtual void withdrawWarning() = 0;
    // The runs the tray menu starts in one click: the presets, then the last runs started (none: the
    // block is left out). The user choosing one arrives through usualRunChosen, with whether it was a
    // preset.
    virtual void showUsualRuns(const std::vector<UsualRun>& presets, const std::vector<UsualRun>& recent) = 0;
    std::function<void(const UsualRun& run, bool preset)> usualRunChosen;

    // Whether the tray menu offers to put the run's action off by kPutOffStep (延后 10 分钟); the user
    // taking it, there or in a warning, arrives through putOffTaken.
    virtual void offerPutOff(bool offered) = 0;
    std::function<void()> putOffTaken;

    // Shows the repeating run in the window and the tray tip, or that none is active.
    virtual void showSchedule(std::optional<Schedule> schedule) = 0;

    // What outlasts the program: the settings, and the active run (none: no run to take up). Each is
    // written whole, replacing what was kept before.
    virtual void keepSettings(const Settings& settings) = 0;
    virtual void keepRun(const std::optional<KeptRun>& run) = 0;
    // The monotonic clock (it stands still while the machine sleeps), and this boot's id: a kept run's
    // countdown is taken up in the same boot only.
    virtual std::int64_t monotonicMs() = 0;
    virtual std::string bootId() = 0;
    // Tells the user that a run kept by an earlier start was taken up (`resumed`), or left because it
    // belonged to an earlier boot.
    virtual void tellKeptRun(const KeptRun& run, bool resumed) = 0;
    // Tells the user that `missed` was not acted on, and why. A one-off's notice offers its action now:
    // the user taking it arrives through missedActionTaken.
    virtual void tellMissed(const MissedRun& missed) = 0;
    std::function<void(Action)> missedActionTaken;

    // Leaves the event loop; the exit clean-up runs before the process ends.
    virtual void endProgram() = 0;

    // Forgets every pending wake and resumption (the logic that asked for them is going away).
    virtual void cancelPending() = 0;

    // `co_await pauseMs(500)` inside a handler coroutine.
    auto pauseMs(int ms) {
        struct Pause {
            Platform& platform;
            int ms;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h) { platform.resumeAfter(ms, h); }
            void await_resume() const noexcept {}
        };
        return Pause{*this, ms};
    }
};

}  // namespace vintaro
