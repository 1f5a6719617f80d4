// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "core/text.h"
#include "shutdown/run.h"

namespace vintaro {
std::string clockDuration(std::int64_t seconds) {
    return concatTexts(toText(seconds / 3600), ":", twoDigits(seconds / 60 % 60), ":", twoDigits(seconds % 60));
}

std::optional<TimeLeft> timeLeft(const RunState& run) {
    if (!run.active() || !run.shownLeft || *run.shownLeft <= 0) return std::nullopt;
    return TimeLeft{*run.shownLeft, run.action};
}

void Run::warnBeforeAction() {
    const std::optional<TimeLeft> left = timeLeft(run_);
    if (!left || run_.accepted) return;
    if (!run_.firstLeft) run_.firstLeft = left->seconds;
    // The nearest warning the count has reached, if it was still ahead when the run started and has not
    // been given yet. A count that jumps over several (a clock set forward) gives only the nearest.
    std::optional<int> due;
    for (int at : run_.warnAt)
        if (left->seconds <= at && *run_.firstLeft > at && (!run_.lastWarning || at < *run_.lastWarning) &&
            (!due || at < *due))
            due = at;
    if (!due) return;
    run_.lastWarning = due;
    platform_.warn(*left, mayPutOff(kPutOffStep));
}

}  // namespace vintaro
