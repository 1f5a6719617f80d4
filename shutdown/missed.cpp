// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// A run whose time went by while nobody could see it: the machine asleep, the program held up, the
// clock set forward across it. Acting on it the moment the program looks again would power off (or
// restart, or log out) a machine whose user has just come back to it; not acting loses nothing that
// cannot be done again. So beyond a short grace it is not acted on, and the user is told.

#include <algorithm>

#include "shutdown/run.h"

namespace vintaro {
namespace {

constexpr std::int64_t kGraceMs = kMissedGraceSeconds * 1000LL;

// The most a daylight-saving change moves local time by. Local time that moves on by itself, without
// the platform telling of a clock set or a sleep and without the monotonic clock moving as far, is such
// a change (or a clock stepped by a time service the platform did not hear of).
constexpr std::int64_t kLongestZoneShiftMs = 3'600'000;

// Slack for reading the two clocks one after the other, and for the wakeup that comes after the jump.
constexpr std::int64_t kClockReadingSlackMs = 1'000;

// A sleep or a stall long enough that the user may not have been there for it.
bool away(const Lapse& lapse) { return lapse.wallMs > kGraceMs && (lapse.slept || lapse.monotonicMs > kGraceMs); }

}  // namespace

std::optional<MissReason> missedBecause(const Lapse& lapse, std::int64_t lateMs) {
    if (lateMs <= kGraceMs) return std::nullopt;
    if (lapse.slept) return MissReason::asleep;
    if (lapse.clockSet) return MissReason::clockSetForward;
    if (lapse.monotonicMs > kGraceMs) return MissReason::stalled;
    if (lapse.wallMs - lapse.monotonicMs > kLongestZoneShiftMs + kClockReadingSlackMs)
        return MissReason::clockSetForward;
    return std::nullopt;
}

void Run::afterLapse(const Lapse& lapse) {
    if (!run_.active() || run_.accepted || run_.watched) return;
    if (run_.kind == RunKind::condition && !run_.triggered) {
        // A sleep or a stall is no quiet time: the conditions begin again from the next readings, and
        // a warning already given is taken back.
        if (away(lapse)) {
            const std::int64_t now = platform_.monotonicMs();
            for (ConditionState& c : run_.conditions) {
                c.heldSince.reset();
                c.lastAt = now;
            }
            judgeConditions();
        }
        return;
    }
    if (run_.triggered) {
        // Asked for and not taken yet (refused, or unanswered): each tick asks again, but not across a
        // sleep or a stall. A clock set forward meanwhile held up no request.
        if (away(lapse))
            missRun(lapse.slept ? MissReason::asleep : MissReason::stalled,
                    run_.dueSecond.value_or(secondOf(platform_.nowMs())));
        return;
    }
    if (run_.kind == RunKind::timed) {
        if (!run_.dueSecond) return;
        if (const std::optional<MissReason> why = missedBecause(lapse, platform_.nowMs() - *run_.dueSecond * 1000))
            missRun(*why, *run_.dueSecond);
        return;
    }
    // Left, as the last tick showed it and as the next will (a stall counted on; a sleep did not).
    if (away(lapse) && form_.running(countdownTimer) && run_.shownLeft &&
        std::min(*run_.shownLeft, countdownLeft(run_, platform_.monotonicMs(), platform_.nowMs()) + 1) <= kProcessExitGrace)
        countGrace();
}

void Run::missRun(MissReason why, std::int64_t dueSecond) {
    const MissedRun missed{.action = run_.action, .dueSecond = dueSecond, .why = why, .repeats = run_.repeats()};
    if (run_.repeats()) {
        run_.dueSecond = dueSecond;  // the day missed is the day the next one comes after
        nextOccurrence();
    } else {
        onCancelClick();
    }
    platform_.tellMissed(missed);
}

void Run::actNow() {
    run_.begin(RunKind::timed);
    run_.target = targetOf(form_);  // a repeating run comes again at the time the fields show
    lockForRun(form_);
    run_.dueSecond = secondOf(platform_.nowMs());
    showSecondsLeft(1);
    requestAction();
}

}  // namespace vintaro
