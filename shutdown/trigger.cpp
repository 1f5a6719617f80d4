// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include <utility>

#include "shutdown/run.h"
#include "speech/announce.h"

namespace vintaro {

// The one way to the system's action, for the trigger and for a timed run catching up. One request is
// out at a time: a system that waits for the user's password, or hangs, is not asked again until it has
// answered (or the platform has given up waiting).
void Run::send() {
    run_.requestPending = true;
    run_.requested = true;
    run_.pendingAction = run_.action;
    platform_.requestAction(run_.action);
}

void Run::requestAction() {
    form_.stop(targetTimer);
    run_.triggered = true;
    if (run_.accepted || run_.requestPending) return;
    send();
}

void Run::askAgain() {
    if (!run_.triggered || !run_.active() || run_.accepted || run_.requestPending) return;
    send();
}

void Run::onActionReply(const ActionReply& reply) {
    run_.requestPending = false;
    if (!run_.active()) return;  // the run was cancelled meanwhile
    const bool accepted = reply.outcome == Outcome::accepted || reply.outcome == Outcome::underWay;
    if (!run_.requested) {
        // The answer to a run cancelled before it came: a system going down takes this run with it (a
        // sleep or a lock does not: the machine comes back, and this run is still to do); otherwise
        // this run asks for itself on its next tick.
        if (accepted && !keepsSession(run_.pendingAction)) run_.accepted = true;
        return;
    }
    switch (reply.outcome) {
        case Outcome::accepted:
        case Outcome::underWay:
            // A run that repeats counts on to its next day.
            if (run_.repeats()) {
                nextOccurrence();
                return;
            }
            // Asked for once: the run is over, as if cancelled, before the machine sleeps and wakes.
            if (keepsSession(run_.action)) {
                onCancelClick();
                return;
            }
            run_.accepted = true;
            return;
        case Outcome::refused:
            if (!std::exchange(run_.refusalTold, true)) platform_.tellTrouble(run_.action, reply);
            break;
        case Outcome::noAnswer:
            if (!std::exchange(run_.noAnswerTold, true)) platform_.tellTrouble(run_.action, reply);
            break;
    }
    // Stop playback is asked once: told why it did nothing, the run is over (or counts on to its next
    // day), and music started after its time plays on.
    if (askedOnce(run_.action)) {
        if (run_.repeats())
            nextOccurrence();
        else
            onCancelClick();
    }
}

void Run::nextOccurrence() {
    platform_.withdrawWarning();
    const std::optional<std::int64_t> acted = run_.dueSecond;
    const TimeParts target = run_.target;
    run_.begin(RunKind::timed);
    run_.target = target;
    run_.lastOccurrence = acted;
    form_.stop(countdownTimer);  // a run that caught up counted its last seconds on it
    targetTick();
}

// Speaks the time on the full hour, then asks for the action on the second the notice shows 1, and on
// every second after until the system takes it. The announcement runs on by itself through its pauses
// while this tick's check is made at once: the notice shows 1 for one second only, so a check that
// waited for the speech would miss an action due on the hour.
void Run::chimeTick(Routines& routines, const ChimeRules& rules) {
    const DateTime now = platform_.nowDateTime();
    if (now.minute == 0 && now.second == 0 && chimeSpeaks(rules, now.hour, now.minute))
        routines.spawn(Routine::announcement, announceNow(platform_));

    if (run_.shownLeft == 1)
        requestAction();
    else
        askAgain();
}

void stopShutdown(Form& form) {
    form.stop(countdownTimer);
    form.stop(targetTimer);
    form.stop(hourlyChimeTimer);
}

}  // namespace vintaro
