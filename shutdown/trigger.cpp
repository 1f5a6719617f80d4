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
    run.requestWaits = false;
    run.pendingAction = run.action;
    platform.requestAction(run.action);
}

}  // namespace

void requestAction(Form& form, Platform& platform, RunState& run) {
    form.stop(targetTimer);
    if (run.accepted) return;
    if (run.requestPending) {
        run.requestWaits = true;
        return;
    }
    send(platform, run);
}

void onActionReply(Form& form, Platform& platform, RunState& run, const ActionReply& reply) {
    run.requestPending = false;
    if (!run.active()) return;  // the run was cancelled meanwhile
    const bool accepted = reply.outcome == Outcome::accepted || reply.outcome == Outcome::underWay;
    if (!run.requested) {
        // The answer to a run cancelled before it came. A system going down takes this run with it
        // (a suspend or a lock does not: the machine comes back, and this run is still to do);
        // otherwise a trigger of this run that came meanwhile sends its own request now (a countdown
        // shows 1 for one second only, and that second has passed).
        if (accepted && !keepsSession(run.pendingAction))
            run.accepted = true;
        else if (run.requestWaits)
            send(platform, run);
        return;
    }
    switch (reply.outcome) {
        case Outcome::accepted:
        case Outcome::underWay:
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

// Speaks the time on the full hour, then asks for the action on the second the notice shows 1. The
// announcement runs on by itself through its pauses while this tick's check is made at once: the notice
// shows 1 for one second only, so a check that waited for the speech would miss an action due on the
// hour.
void chimeTick(Form& form, Platform& platform, Routines& routines, RunState& run) {
    const DateTime now = platform.nowDateTime();
    if (form.checked(hourlyChimeBox) && now.minute == 0 && now.second == 0)
        routines.spawn(Routine::announcement, announceNow(platform));

    if (run.shownLeft == 1) requestAction(form, platform, run);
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
