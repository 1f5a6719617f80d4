// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "core/text.h"
#include "shutdown/run.h"

namespace vintaro {
namespace {

// The last second of the day, 23:59:59. A target that is not later than now is counted to from here,
// so the day's last second is not counted: with target 08:00:00, both 23:59:59 and 00:00:00 show 28800.
constexpr std::int64_t kLastSecondOfDay = 23 * 3600 + 59 * 60 + 59;

// Part by part, not by total: 10:75:00 is not later than 11:00:00.
bool isLater(const TimeParts& target, const TimeParts& now) {
    if (target.hour != now.hour) return target.hour > now.hour;
    if (target.minute != now.minute) return target.minute > now.minute;
    return target.second > now.second;
}

}  // namespace

TimeParts targetOf(const Form& form) {
    return {truncToInt(toNumber(form.text(hoursField)) * 3600), truncToInt(toNumber(form.text(minutesField)) * 60),
            truncToInt(toNumber(form.text(secondsField)))};
}

std::int64_t secondsUntilTarget(const TimeParts& target, const TimeParts& now) {
    if (isLater(target, now)) return target.total() - now.total();
    return kLastSecondOfDay - now.total() + target.total();
}

std::int64_t secondsUntilRepeat(const TimeParts& target, LocalMs now, Weekdays days, std::optional<std::int64_t> after) {
    const DateTime clock = toDateTime(now);
    const TimeParts nowParts{clock.hour * 3600, clock.minute * 60, clock.second};
    std::int64_t n = secondsUntilTarget(target, nowParts);
    if ((days & kEveryDay) == 0) return n;
    // The day the clock time next comes on, then on to the first of the run's days after `after`.
    int day = isLater(target, nowParts) ? 0 : 1;
    while ((days >> weekdayOf(now + day * 86'400'000LL) & 1) == 0 || (after && secondOf(now) + n <= *after)) {
        ++day;
        n += 86'400;
    }
    return n;
}

void Run::startTimedRun(const TimeParts& target) {
    run_.begin(RunKind::timed);
    run_.target = target;
    lockForRun(form_);
    targetTick();
}

void Run::targetTick() {
    if (!form_.checked(timedModeBox)) return;
    const LocalMs now = platform_.nowMs();
    // The notice shows 1 for one second only. When the program stalled or the machine slept over
    // that second, or the clock was set forward across it (also a daylight-saving change that skips the
    // target), the target passed while the run was active: act now, as a persistent system timer
    // catches up, instead of moving on to tomorrow. A clock set back just counts again.
    if (run_.dueSecond && secondOf(now) >= *run_.dueSecond) {
        showSecondsLeft(1);
        requestAction();
        return;
    }
    // Put off, it counts to the second it was put off to.
    const std::int64_t n = run_.putOffTo ? *run_.putOffTo - secondOf(now)
                                         : secondsUntilRepeat(run_.target, now, run_.repeat, run_.lastOccurrence);
    run_.dueSecond = secondOf(now) + n;
    form_.start(targetTimer);
    showSecondsLeft(n);
}

}  // namespace vintaro
