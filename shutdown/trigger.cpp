#include <utility>

#include "shutdown/shutdown.h"
#include "speech/announce.h"

namespace vintaro {

// The one way to the system's action, for the trigger and for a timed run catching up. One request is
// out at a time: a system that waits for the user's password, or hangs, is not asked again until it has
// answered (or the platform has given up waiting).
namespace {

void send(Platform& platform, RunState& run) {
    run.requestPending = true;
    run.requested = true;
    run.pendingAction = run.action;
    platform.requestAction(run.action);
}

}  // namespace

void requestAction(Form& form, Platform& platform, RunState& run) {
    form.stop(targetTimer);
    run.triggered = true;
    if (run.accepted || run.requestPending) return;
    send(platform, run);
}

void askAgain(Platform& platform, RunState& run) {
    if (!run.triggered || !run.active() || run.accepted || run.requestPending) return;
    send(platform, run);
}

void onActionReply(Form& form, Platform& platform, RunState& run, const ActionReply& reply) {
    run.requestPending = false;
    if (!run.active()) return;  // the run was cancelled meanwhile
    const bool accepted = reply.outcome == Outcome::accepted || reply.outcome == Outcome::underWay;
    if (!run.requested) {
        // The answer to a run cancelled before it came: a system going down takes this run with it (a
        // sleep or a lock does not: the machine comes back, and this run is still to do); otherwise
        // this run asks for itself on its next tick.
        if (accepted && !keepsSession(run.pendingAction)) run.accepted = true;
        return;
    }
    switch (reply.outcome) {
        case Outcome::accepted:
        case Outcome::underWay:
            // A run that repeats counts on to its next day.
            if (run.repeats()) {
                nextOccurrence(form, platform, run);
                return;
            }
            // Asked for once: the run is over, as if cancelled, before the machine sleeps and wakes.
            if (keepsSession(run.action)) {
                onCancelClick(form, platform, run);
                return;
            }
            run.accepted = true;
            return;
        case Outcome::refused:
            if (!std::exchange(run.refusalTold, true)) platform.tellTrouble(run.action, reply);
            return;
        case Outcome::noAnswer:
            if (!std::exchange(run.noAnswerTold, true)) platform.tellTrouble(run.action, reply);
            return;
    }
}

void nextOccurrence(Form& form, Platform& platform, RunState& run) {
    platform.withdrawWarning();
    const std::optional<std::int64_t> acted = run.dueSecond;
    const TimeParts target = run.target;
    run.begin(RunKind::timed);
    run.target = target;
    run.lastOccurrence = acted;
    form.stop(countdownTimer);  // a run that caught up counted its last seconds on it
    targetTick(form, platform, run);
}

// Speaks the time on the full hour, then asks for the action on the second the notice shows 1, and on
// every second after until the system takes it. The announcement runs on by itself through its pauses
// while this tick's check is made at once: the notice shows 1 for one second only, so a check that
// waited for the speech would miss an action due on the hour.
void chimeTick(Form& form, Platform& platform, Routines& routines, RunState& run) {
    const DateTime now = platform.nowDateTime();
    if (form.checked(hourlyChimeBox) && now.minute == 0 && now.second == 0)
        routines.spawn(Routine::announcement, announceNow(platform));

    if (run.shownLeft == 1)
        requestAction(form, platform, run);
    else
        askAgain(platform, run);
}

void halfHourTick(Form& form, Platform& platform, Routines& routines) {
    const DateTime now = platform.nowDateTime();
    if (form.checked(halfHourChimeBox) && now.minute == 30 && now.second == 0)
        routines.spawn(Routine::announcement, announceNow(platform));
}

void stopShutdown(Form& form) {
    form.stop(countdownTimer);
    form.stop(targetTimer);
    form.stop(hourlyChimeTimer);
}

}  // namespace vintaro
