// A run whose time went by while nobody could see it: the machine asleep, the program held up, the
// clock set forward across it. Acting on it the moment the program looks again would power off (or
// restart, or log out) a machine whose user has just come back to it; not acting loses nothing that
// cannot be done again. So beyond a short grace it is not acted on, and the user is told.

#include <algorithm>

#include "shutdown/shutdown.h"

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

void afterLapse(Form& form, Platform& platform, RunState& run, const Lapse& lapse) {
    if (!run.active() || run.accepted || run.watched) return;
    if (run.triggered) {
        // Asked for and not taken yet (refused, or unanswered): each tick asks again, but not across a
        // sleep or a stall. A clock set forward meanwhile held up no request.
        if (away(lapse))
            missRun(form, platform, run, lapse.slept ? MissReason::asleep : MissReason::stalled,
                    run.dueSecond.value_or(secondOf(platform.nowMs())));
        return;
    }
    if (run.kind == RunKind::timed) {
        if (!run.dueSecond) return;
        if (const std::optional<MissReason> why = missedBecause(lapse, platform.nowMs() - *run.dueSecond * 1000))
            missRun(form, platform, run, *why, *run.dueSecond);
        return;
    }
    // Left, as the last tick showed it and as the next will (a stall counted on; a sleep did not).
    if (away(lapse) && form.running(countdownTimer) && run.shownLeft &&
        std::min(*run.shownLeft, countdownLeft(run, platform.monotonicMs()) + 1) <= kProcessExitGrace)
        countGrace(form, platform, run);
}

void missRun(Form& form, Platform& platform, RunState& run, MissReason why, std::int64_t dueSecond) {
    const MissedRun missed{.action = run.action, .dueSecond = dueSecond, .why = why, .repeats = run.repeats()};
    if (run.repeats()) {
        run.dueSecond = dueSecond;  // the day missed is the day the next one comes after
        nextOccurrence(form, platform, run);
    } else {
        onCancelClick(form, platform, run);
    }
    platform.tellMissed(missed);
}

void actNow(Form& form, Platform& platform, RunState& run) {
    run.begin(RunKind::timed);
    run.target = targetOf(form);  // a repeating run comes again at the time the fields show
    lockForRun(form);
    run.dueSecond = secondOf(platform.nowMs());
    showSecondsLeft(form, run, 1);
    requestAction(form, platform, run);
}

}  // namespace vintaro
