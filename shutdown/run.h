// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// One run over the window's form and the platform: the handlers that start it (execute, a number from
// outside, a process that ended, a kept run taken up), count it down once a second, ask for its action
// and end it. Each reads like the steps it takes, on the controls the window defines.

#include <algorithm>
#include <cstdint>

#include "core/form.h"
#include "core/task.h"
#include "platform/platform.h"
#include "shutdown/shutdown.h"
#include "shutdown/state.h"

namespace vintaro {

class Run {
public:
    Run(Form& form, Platform& platform) : form_(form), platform_(platform) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The run's numbers, which everything that follows the run reads.
    const RunState& state() const { return run_; }
    RunState& state() { return run_; }

    // Shows `n` seconds left in the notice label; the run keeps the number.
    void showSecondsLeft(std::int64_t n);

    // Countdown (倒时关机): a run that counts `seconds` down once a second, the window locked as execute
    // locks it. A countdown from the entered fields leaves execute on, so it can be started again from
    // them; the default run (`defaultRun`, nothing entered) shows its duration in the fields and locks all.
    void startCountdownRun(std::int64_t seconds, bool defaultRun);

    // Counts the active run's `seconds` down from the next tick, which shows them.
    void countDown(std::int64_t seconds);
    void countdownTick();

    // Timed run (定时关机) to the clock time `target`, the window locked for it.
    void startTimedRun(const TimeParts& target);

    // Timed run (定时关机): shows the seconds until the run's clock time. A target that passed while the
    // run was active is acted on at once.
    void targetTick();

    // Starts the ticked mode from the fields, read once here. A time field whose text is not a number is
    // marked and starts nothing, and so are all three for a countdown of zero seconds or less (all of them
    // "00" is the default run).
    void onExecuteClick();
    void onCancelClick();

    // Speaks the time on the full hour, and asks for the run's action on the second the notice shows 1.
    void chimeTick(Routines& routines, const ChimeRules& rules);

    // Warns the user 5 minutes, 1 minute and 10 seconds before the action, each once, and only those
    // still ahead when the run started; called whenever the notice label changes.
    void warnBeforeAction();

    // Stops the target engine and asks the system for the run's action, unless it has taken it already or
    // an earlier request is still unanswered.
    void requestAction();

    // Asks again for the action of a run whose second has passed while the system has not taken it (a
    // countdown's notice has moved on to "( 0 )" by then).
    void askAgain();

    // What the system's answer means for the run: accepted (or already under way) is not asked again; a
    // refusal, and a request left unanswered, are each told once per run and asked again on the next tick.
    // Suspend, hibernate and lock, once taken, end the run and return the window to idle.
    void onActionReply(const ActionReply& reply);

    // A process-exit run (程序结束时): waits for `process` to end with the window locked as for a timed run,
    // then warns once and counts the last kProcessExitGrace seconds down like a countdown.
    void startProcessExitRun(const ProcessFound& process);
    void onWatchedProcessEnded();

    // Warns once and counts the last kProcessExitGrace seconds down before the run's action (a process-exit
    // run whose process has ended, a kept run whose time passed while the program was not running).
    void countGrace(int seconds = kProcessExitGrace);

    // A condition run (when the user is away, the media players stop, the CPU or the network is quiet):
    // waits, with the window locked as for a timed run, until all `conditions` hold at once for their
    // whole periods, then warns and counts kConditionGrace seconds down; a condition that breaks during
    // them takes the run back to waiting, and the warning away. Returns the kind whose readings cannot
    // be had at all, and then starts nothing.
    std::optional<ConditionKind> startConditionRun(const std::vector<Condition>& conditions);
    void onSample(const Sample& sample);
    // Each second: a reading that stands until the next (an idle watch, the media players) holds on.
    void conditionTick();
    // The readings stop once no condition run waits for them (cancelled, its action asked for).
    void stopSamplingUnlessWanted();
    // The end-to-end tests count fewer seconds than kConditionGrace, never more, to stay short.
    void shortenConditionGrace(int seconds) { conditionGrace_ = std::clamp(seconds, 1, kConditionGrace); }

    // A run of `kind` (a timed one's clock time `target`), kept by a program that ended before its due
    // time and started again after it: the window is locked as for a timed run and the grace seconds are
    // counted at once.
    void catchUp(RunKind kind, const TimeParts& target);

    // The next day a repeating run comes on: the run begins again, warnings and all, and counts to it.
    void nextOccurrence();

    // Before the ticks of a second that follows `lapse`: a timed run whose due second went by in it more
    // than the grace ago, and a run whose action was asked for and not yet taken, after a sleep or stall
    // longer than the grace, are missed (missRun). A countdown counts only the time the machine is awake,
    // so a sleep does not bring its end nearer; after a long sleep or stall that leaves it
    // kProcessExitGrace seconds or fewer, it warns again and counts them anew, so it never acts the moment
    // the user comes back.
    void afterLapse(const Lapse& lapse);

    // A run that is not acted on: one that repeats counts on to its next day, a one-off ends as after
    // cancel. The user is told why (and offered a one-off's action now).
    void missRun(MissReason why, std::int64_t dueSecond);

    // A run that acts at once because the user asked for it (the action a missed run's notice offered): the
    // window is locked as for a timed run, the notice shows "( 1 )", and the action goes out as the
    // trigger's does, asked again each second until the system takes it.
    void actNow();

    // Whether the action can be put off by `seconds` now: the run has a due time (a process-exit run
    // once its process has ended), the system has not taken the action, and all its put-offs together
    // stay within kLongestPutOff.
    bool mayPutOff(std::int64_t seconds) const;
    // Puts the action off by `seconds` (延后): a countdown's due time and a timed run's due second move
    // by as much (a timed run past midnight too, not to its clock time on the next day; a repeating
    // one for this day only). An action whose second has come and that the system has not taken is put
    // off from now. The notice, the tray tip and the count follow at once, and the warnings still ahead
    // are given again. False, changing nothing, when it may not be put off.
    bool putOff(std::int64_t seconds);
    // A kept timed run taken up that had been put off by `putOff` seconds to the local second `dueSecond`,
    // still ahead: it counts to that second again.
    void resumePutOff(std::int64_t dueSecond, std::int64_t putOff);

private:
    // Sends the run's action to the system, one request at a time.
    void send();
    // Starts the grace once all conditions hold, goes back to waiting when one breaks during it, and
    // shows how they stand.
    void judgeConditions();
    void showWaiting();

    Form& form_;
    Platform& platform_;
    RunState run_;
    bool sampling_ = false;
    int conditionGrace_ = kConditionGrace;
    std::optional<WaitStatus> waitShown_;
};

}  // namespace vintaro
