// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The simulated platform: a virtual clock that tests set and advance, virtual timers, and a record of
// everything the program asked of the outside world, stamped with virtual time. A simulated day of
// ticks runs in a fraction of a second.

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace vintaro {

class SimPlatform : public Platform {
public:
    explicit SimPlatform(LocalMs start = toLocalMs({2024, 5, 1, 12, 0, 0}));

    // --- Platform
    LocalMs nowMs() override { return now_; }
    void wakeAt(LocalMs at, std::function<void()> wake) override;
    void cancelWake() override { wake_.reset(); }
    void resumeAfter(int ms, std::coroutine_handle<> paused) override;
    void playClip(const Clip& clip) override;
    void setVoiceVolume(int percent) override { voiceVolumes.emplace_back(now_, percent); }
    void setTrayIcon() override { calls.emplace_back("setTrayIcon"); }
    void setTrayTip(std::optional<TimeLeft> left) override { tips.emplace_back(now_, left); }
    void setTrayTipWaiting(Action action, const std::string& name) override {
        tips.emplace_back(now_, std::nullopt);
        waitingTips.emplace_back(action, name);
    }
    void removeTrayIcon() override;
    void popupMenu() override;
    void requestAction(Action action) override;
    void withdrawRequest() override;
    void tellTrouble(Action action, const ActionReply& reply) override;
    void keepAwake(std::optional<Action> forRun) override { awake.emplace_back(now_, forRun); }
    void warn(TimeLeft left, bool putOffOffered) override {
        warnings.emplace_back(now_, left);
        warningsOfferPutOff.push_back(putOffOffered);
    }
    void offerPutOff(bool offered) override { putOffOffers.emplace_back(now_, offered); }
    void showUsualRuns(const std::vector<UsualRun>& presets, const std::vector<UsualRun>& recent) override {
        usualRuns.emplace_back(presets, recent);
    }
    void withdrawWarning() override { warnings.emplace_back(now_, std::nullopt); }
    ProcessFound findProcess(std::string_view target) override;
    bool watchProcess(ProcessId pid, std::function<void()> ended) override;
    void unwatchProcess() override { watch_.reset(); }
    std::optional<ConditionKind> startSampling(const std::vector<Condition>& conditions) override;
    void stopSampling() override;
    void showWaiting(const std::optional<WaitStatus>& status) override { waits.emplace_back(now_, status); }
    void sampleTurned(const Sample& sample, const ConditionShown& now) override { turned.emplace_back(now_, sample, now); }
    void showSchedule(std::optional<Schedule> schedule) override { schedules.emplace_back(now_, schedule); }
    void keepSettings(const Settings& settings) override { keptSettings.push_back(settings); }
    void keepRun(const std::optional<KeptRun>& run) override { keptRuns.emplace_back(now_, run); }
    std::int64_t monotonicMs() override { return monotonic_; }
    std::string bootId() override { return boot; }
    void tellKeptRun(const KeptRun& run, bool resumed) override {
        toldKeptRuns.emplace_back(run, resumed);
        calls.push_back(resumed ? "tell resumed" : "tell left");
    }
    void tellMissed(const MissedRun& missed) override;
    void endProgram() override;
    void cancelPending() override;

    // --- Driving the simulation
    // Runs everything that falls due up to `until`, in time order, and leaves the clock there.
    void advanceTo(LocalMs until);
    void advance(std::int64_t ms) { advanceTo(now_ + ms); }
    // Moves the wall clock without telling the program (a slew, or a change it did not hear of).
    // Pending timers run on the monotonic clock, so they still fire after the same delay.
    void jumpTo(LocalMs to);
    // Sets the wall clock as the user or a time service does, then tells the program (clockChanged).
    void setClock(LocalMs to);
    // A suspend of `ms`: the program is told it is about to sleep, the wall clock moves on while the
    // monotonic clock stands, so every pending timer fires that much later on the wall clock, and on
    // resume the program is told how long it slept.
    void suspend(std::int64_t ms);
    // The user takes the action the last notice of a missed one-off run offered.
    void takeMissedOffer();
    // Where the monotonic clock stands (a program started again in the same boot finds it moved on).
    void setMonotonic(std::int64_t ms) { monotonic_ = ms; }
    // The wakeups of the timer grid so far, and the time the next one is asked for.
    int wakeups = 0;
    std::optional<LocalMs> wakeDue() const { return wake_ ? std::optional(wake_->first) : std::nullopt; }
    // How late each wakeup of the timer grid arrives, in ms (a busy machine). Default: on time.
    std::function<int()> lateness;

    // --- What the program did
    struct Sound {
        LocalMs at;
        std::string word;  // the clip's word; empty for a pause with no clip before it
        int pauseAfterMs = 0;
    };
    std::vector<Sound> sounds;
    std::vector<std::pair<LocalMs, int>> voiceVolumes;  // each volume handed over, in percent
    std::vector<LocalMs> powerOffs;                    // when each power-off request was made
    std::vector<std::pair<LocalMs, Action>> requests;  // every action request, power-off included
    // How the system answers a request: what, and after how long (none: never, so the platform's own
    // timeout answers noAnswer after kRequestTimeoutMs). Default: accepted at once.
    struct Answer {
        ActionReply reply;
        std::optional<int> afterMs = 0;
    };
    std::function<Answer()> answer = [] { return Answer{}; };
    // The requests sent and not answered yet.
    int requestsPending() const { return requestsPending_; }
    // Each change of the machine kept awake: for a run's action, or none (let go).
    std::vector<std::pair<LocalMs, std::optional<Action>>> awake;
    std::optional<Action> keptAwakeFor() const { return awake.empty() ? std::nullopt : awake.back().second; }

    std::vector<std::pair<LocalMs, std::optional<TimeLeft>>> tips;      // each tray tip set (none: idle)
    std::vector<std::pair<LocalMs, std::optional<TimeLeft>>> warnings;  // each warning (none: withdrawn)
    std::vector<bool> warningsOfferPutOff;  // whether each warning given offered to put the action off
    std::vector<std::pair<LocalMs, bool>> putOffOffers;  // each change of the tray menu's put-off item
    // Each list of the tray menu's usual runs shown: the presets and the last runs started.
    std::vector<std::pair<std::vector<UsualRun>, std::vector<UsualRun>>> usualRuns;
    // The user chooses the preset (or, with `preset` false, the last run started) at `index` of the list
    // shown last.
    void chooseUsualRun(std::size_t index, bool preset = true) {
        const auto& [presets, recent] = usualRuns.back();
        if (usualRunChosen) usualRunChosen((preset ? presets : recent).at(index), preset);
    }
    // The user takes 延后 10 分钟 in the tray menu or a warning.
    void takePutOff() {
        if (putOffTaken) putOffTaken();
    }
    std::vector<std::pair<Action, std::string>> waitingTips;  // each tip of a run waiting for a process
    // Tray, menu, request, message and end-of-program calls, e.g. "pause 500", "request powerOff",
    // "tell refused needsAuthorisation: Interactive authentication required."
    std::vector<std::string> calls;
    bool ended = false;

    std::vector<std::pair<LocalMs, std::optional<Schedule>>> schedules;  // each schedule shown (none: none)
    std::vector<Settings> keptSettings;                                  // each write of the settings
    std::vector<std::pair<LocalMs, std::optional<KeptRun>>> keptRuns;    // each write of the run kept
    std::vector<std::pair<KeptRun, bool>> toldKeptRuns;
    std::vector<std::pair<LocalMs, MissedRun>> missedRuns;  // each missed run told, when
    std::string boot = "boot-1";  // this boot's id
    // The kept run as the program last wrote it.
    std::optional<KeptRun> keptRun() const { return keptRuns.empty() ? std::nullopt : keptRuns.back().second; }

    // The conditions read now (none: no readings), each start and stop of them, and the kinds whose
    // sources do not answer.
    std::optional<std::vector<Condition>> samplingFor;
    int samplingStarts = 0;
    std::vector<ConditionKind> cannotSample;
    // Delivers a reading, as a source would, while its kind is read.
    void feed(const Sample& sample);
    std::vector<std::pair<LocalMs, std::optional<WaitStatus>>> waits;  // each status shown (none: gone)
    std::vector<std::tuple<LocalMs, Sample, ConditionShown>> turned;   // each reading that changed one

    // The machine's processes, oldest first; `ours` is false for another user's.
    struct Process {
        ProcessId pid;
        std::string name;
        bool ours = true;
    };
    std::vector<Process> processes;
    // Ends a process; a watch on it fires at once.
    void endProcess(ProcessId pid);
    std::optional<ProcessId> watched() const { return watch_ ? std::optional(watch_->first) : std::nullopt; }

    // The clips played from `from` on, each with the pause that followed it.
    std::vector<std::pair<std::string, int>> clipsSince(LocalMs from) const;

private:
    struct Pending {
        LocalMs due;
        std::uint64_t order;
        std::coroutine_handle<> paused;     // empty for the grid's wakeup and for replies
        std::optional<ActionReply> reply;  // a reply to an action request, when it is one
        Action action = Action::powerOff;  // and the action it answers
    };
    std::optional<Pending> nextDue() const;

    LocalMs now_;
    std::int64_t monotonic_ = 1'000'000;  // moves with advanceTo only: not with the clock set, nor in a suspend
    std::uint64_t order_ = 0;
    std::optional<std::pair<LocalMs, std::function<void()>>> wake_;
    std::uint64_t wakeOrder_ = 0;
    std::vector<Pending> resumes_;  // paused routines and replies still to come
    int requestsPending_ = 0;
    std::optional<std::pair<ProcessId, std::function<void()>>> watch_;
};

}  // namespace vintaro
