// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <utility>

#include "core/text.h"
#include "shutdown/run.h"

namespace vintaro {
namespace {

// The hidden working fields hold the hours, minutes and seconds left.
void showWorkingFields(Form& form, std::int64_t left) {
    form.setText(workHoursField, toText(left / 3600));
    form.setText(workMinutesField, toText(left / 60 % 60));
    form.setText(workSecondsField, toText(left % 60));
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

std::string bracketed(std::int64_t n) { return concatTexts("( ", toText(n), " )"); }

void Run::showSecondsLeft(std::int64_t n) {
    run_.shownLeft = n;
    run_.counted = true;
    // A count above one puts the action's second ahead again (a countdown restarted from its fields
    // just after the last one's trigger).
    if (n > 1) run_.triggered = false;
    form_.setText(noticeLabel, bracketed(n));
}

std::int32_t fieldsTotalSeconds(const Form& form) {
    return truncToInt(toNumber(form.text(hoursField)) * 3600 + toNumber(form.text(minutesField)) * 60 +
                      toNumber(form.text(secondsField)));
}

void Run::startCountdownRun(std::int64_t seconds, bool defaultRun) {
    run_.begin(RunKind::countdown);
    form_.setDisabled({menuCancelCaption}, false);
    if (defaultRun) {
        form_.setText(hoursField, toText(seconds / 3600));
        form_.setText(minutesField, toText(seconds / 60 % 60));
        form_.setDisabled({countdownModeBox, timedModeBox, hoursField, minutesField, secondsField, executeButton}, true);
    } else {
        form_.setDisabled({timedModeBox, hoursField, minutesField, secondsField}, true);
    }
    countDown(seconds);
}

void Run::countDown(std::int64_t seconds) {
    run_.countFrom = seconds;
    run_.countShown = false;
    form_.start(countdownTimer);
    if (seconds <= 0) return;
    // The next tick shows `seconds`, one less each second after, and the trigger acts in the second
    // after "( 1 )": the action is due seconds + 1 ticks from now.
    const LocalMs now = platform_.nowMs();
    run_.dueSecond = secondOf(now) + seconds + 1;
    run_.dueMonotonicMs = platform_.monotonicMs() + (*run_.dueSecond * 1000 + kMidSecond - now);
}

// The count turns at the end of each second (the due time is the middle of its second) and ticks land
// just after the wall clock's second boundary, so whole seconds come out however late a tick is within
// its second. The two clocks are read apart and to the millisecond: a tick a millisecond after the
// boundary can read a little before it on the monotonic clock, and would show a second too many, then
// skip one. Read within kSameBoundaryMs before a boundary on the monotonic clock and within as much
// after one on the wall clock, both readings are of the boundary the tick came after.
std::int64_t countdownLeft(const RunState& run, std::int64_t monotonicMs, LocalMs now) {
    constexpr std::int64_t kSameBoundaryMs = 50;
    if (!run.dueMonotonicMs) return 0;
    const std::int64_t toEnd = *run.dueMonotonicMs + kMidSecond - monotonicMs;
    const std::int64_t left = floorDiv(toEnd, 1000);
    const bool monotonicJustBefore = toEnd - left * 1000 < kSameBoundaryMs;
    const bool wallJustAfter = now - floorDiv(now, 1000) * 1000 < kSameBoundaryMs;
    return monotonicJustBefore && wallJustAfter ? left - 1 : left;
}

void Run::countdownTick() {
    // The first tick shows all of the count, also when it comes in the second the count began in (a
    // wakeup running late when the count was started).
    if (!std::exchange(run_.countShown, true) && run_.dueSecond && run_.dueMonotonicMs &&
        secondOf(platform_.nowMs()) == *run_.dueSecond - run_.countFrom - 1) {
        *run_.dueSecond -= 1;
        *run_.dueMonotonicMs -= 1000;
    }
    const std::int64_t left = std::max<std::int64_t>(countdownLeft(run_, platform_.monotonicMs(), platform_.nowMs()), 0);
    // A tick held up past the "( 1 )" second shows it and acts at once, as a timed run whose target
    // passed does; the next tick shows "( 0 )".
    if (left == 0 && !(run_.counted && run_.shownLeft == 1) && !run_.triggered) {
        showWorkingFields(form_, 1);
        showSecondsLeft(1);
        requestAction();
        return;
    }
    showWorkingFields(form_, left);
    showSecondsLeft(left);
    if (left == 0) form_.stop(countdownTimer);
}

}  // namespace vintaro
