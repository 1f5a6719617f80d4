// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Putting the action off (延后): the run's due time moves on, and everything that follows the run
// follows it at once.

#include "shutdown/run.h"

namespace vintaro {

bool Run::mayPutOff(std::int64_t seconds) const {
    return seconds >= 1 && seconds <= kLongestPutOff && run_.active() && !run_.accepted && !run_.watched &&
           run_.dueSecond && run_.putOff + seconds <= kLongestPutOff;
}

bool Run::putOff(std::int64_t seconds) {
    if (!mayPutOff(seconds)) return false;
    const LocalMs now = platform_.nowMs();
    const std::int64_t second = secondOf(now);
    // A countdown (also a process-exit run's grace, or a run caught up after a restart) counts on the
    // monotonic clock; a timed run to its local second. A timed run whose window box was unticked
    // meanwhile (one acted on at once from a missed run's notice) has no target engine to count with:
    // it counts on the monotonic clock from here.
    const bool monotonic = run_.dueMonotonicMs || !form_.checked(timedModeBox);
    const bool due =
        run_.triggered || (monotonic ? !run_.dueMonotonicMs || countdownLeft(run_, platform_.monotonicMs(), now) <= 0
                                     : *run_.dueSecond <= second);
    run_.putOff += seconds;
    run_.triggered = false;
    // The warnings still ahead of the new due time are given again, and the one shown is out of date.
    run_.firstLeft.reset();
    run_.lastWarning.reset();
    platform_.withdrawWarning();
    if (monotonic) {
        if (due) {
            run_.dueSecond = second + seconds;
            run_.dueMonotonicMs = platform_.monotonicMs() + (*run_.dueSecond * 1000 + kMidSecond - now);
            run_.countFrom = seconds;
            run_.countShown = true;
        } else {
            *run_.dueSecond += seconds;
            *run_.dueMonotonicMs += seconds * 1000;
            run_.countFrom += seconds;
        }
        form_.start(countdownTimer);
        // A count not shown yet shows from its first tick, as ever.
        if (run_.countShown) countdownTick();
        return true;
    }
    run_.putOffTo = (due ? second : *run_.dueSecond) + seconds;
    run_.dueSecond = run_.putOffTo;
    targetTick();
    return true;
}

void Run::resumePutOff(std::int64_t dueSecond, std::int64_t putOff) {
    if (run_.kind != RunKind::timed || run_.dueMonotonicMs || putOff <= 0) return;
    run_.putOff = putOff;
    run_.putOffTo = dueSecond;
    run_.dueSecond = dueSecond;
    run_.firstLeft.reset();
    run_.lastWarning.reset();
    targetTick();
}

}  // namespace vintaro
