// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "shutdown/run.h"

namespace vintaro {

void Run::startProcessExitRun(const ProcessFound& process) {
    run_.begin(RunKind::processExit);
    run_.watched = process;
    // Nothing counts until the process has ended: the label shows no count meanwhile.
    run_.shownLeft.reset();
    lockForRun(form_);
    form_.setText(noticeLabel, std::string(idleNotice));
    platform_.setTrayTipWaiting(run_.action, process.name);
}

// The count cannot be known before the process ends, so there is one warning, given as it ends, and
// the countdown engine counts the grace seconds: the notice shows 10 on the next tick and the trigger
// asks on the tick after it shows 1.
void Run::onWatchedProcessEnded() {
    if (run_.kind != RunKind::processExit || !run_.watched) return;
    run_.watched.reset();
    countGrace();
}

void Run::countGrace(int seconds) {
    // The count starts again: no "( 1 )" shown before stands for the trigger any more.
    run_.shownLeft.reset();
    countDown(seconds);
    run_.firstLeft = seconds;
    run_.lastWarning = seconds;
    platform_.warn({seconds, run_.action}, mayPutOff(kPutOffStep));
}

void Run::catchUp(RunKind kind, const TimeParts& target) {
    run_.begin(kind);
    run_.target = target;
    lockForRun(form_);
    countGrace();
}

}  // namespace vintaro
