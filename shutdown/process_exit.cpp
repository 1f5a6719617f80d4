#include "shutdown/shutdown.h"

namespace vintaro {

void startProcessExitRun(Form& form, Platform& platform, RunState& run, const ProcessFound& process) {
    run.begin(RunKind::processExit);
    run.watched = process;
    // Nothing counts until the process has ended: the label shows no count meanwhile.
    run.shownLeft.reset();
    lockForRun(form);
    form.setText(noticeLabel, std::string(idleNotice));
    platform.setTrayTipWaiting(run.action, process.name);
}

// The count cannot be known before the process ends, so there is one warning, given as it ends, and
// the countdown engine counts the grace seconds: the notice shows 10 on the next tick and the trigger
// asks on the tick after it shows 1.
void onWatchedProcessEnded(Form& form, Platform& platform, RunState& run) {
    if (run.kind != RunKind::processExit || !run.watched) return;
    run.watched.reset();
    countGrace(form, platform, run);
}

void countGrace(Form& form, Platform& platform, RunState& run) {
    // The count starts again: no "( 1 )" shown before stands for the trigger any more.
    run.shownLeft.reset();
    countDown(form, platform, run, kProcessExitGrace);
    run.firstLeft = kProcessExitGrace;
    run.lastWarning = kProcessExitGrace;
    platform.warn({kProcessExitGrace, run.action});
}

void catchUp(Form& form, Platform& platform, RunState& run, RunKind kind, const TimeParts& target) {
    run.begin(kind);
    run.target = target;
    lockForRun(form);
    countGrace(form, platform, run);
}

}  // namespace vintaro
