// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include <algorithm>

#include "shutdown/run.h"

namespace vintaro {
namespace {

// An idle time read twice gives the same last input within this much: the reads themselves take time.
constexpr std::int64_t kIdleJitterMs = 1000;

// `quiet` says only that a quiet stretch has begun; `holds` says it has also lasted the
// condition's full length.
ConditionShown shownOf(const ConditionState& c, std::int64_t nowMs) {
    return {.condition = c.condition,
            .reading = c.reading,
            .unreadable = c.unreadable,
            .noPlayer = c.noPlayer,
            .quiet = c.heldSince.has_value(),
            .holds = conditionHolds(c, nowMs)};
}

}  // namespace

// Folds one reading into the state. `heldSince` is the start of the unbroken quiet stretch, and
// empty means there is none.
void takeSample(ConditionState& c, const Sample& sample, std::int64_t nowMs) {
    // Kept before `lastAt` moves on, since the cpu and network cases date their stretch from the
    // previous reading.
    const std::int64_t from = c.lastAt;
    c.lastAt = nowMs;
    c.lasting = sample.lasting;
    c.reading = sample.value;
    c.unreadable = !sample.value;
    c.noPlayer = sample.noPlayer;
    // A failed reading breaks the stretch, so time nobody could measure never counts as quiet.
    if (!sample.value) {
        c.lasting = false;
        c.heldSince.reset();
        return;
    }
    const double value = *sample.value;
    switch (c.condition.kind) {
        case ConditionKind::idle: {
            // The last input: no later than the last one read before, unless there was input since.
            const std::int64_t lastInput = nowMs - static_cast<std::int64_t>(std::max(value, 0.0));
            // Input at 60000 may be read back as 60010 or 59990. The later value is ignored, the
            // earlier one taken, and only one past 61000 counts as new input.
            if (!c.heldSince || lastInput > *c.heldSince + kIdleJitterMs || lastInput < *c.heldSince)
                c.heldSince = lastInput;
            return;
        }
        case ConditionKind::media:
            // Stays set once a player was seen: silence counts from then on, even after the player
            // has gone, but not before.
            if (!sample.noPlayer) c.sawPlayer = true;
            if (value > 0 || !c.sawPlayer) {
                c.heldSince.reset();
                return;
            }
            if (!c.heldSince) c.heldSince = nowMs;
            return;
        case ConditionKind::cpu:
        case ConditionKind::network:
            // The reading stands for the time since the one before it.
            if (value >= c.condition.below) {
                c.heldSince.reset();
                return;
            }
            // With readings at 5000 and 10000, a low second one starts the stretch at 5000.
            // afterLapse() moves `lastAt` up to the present, so a stretch cannot reach back into a
            // sleep.
            if (!c.heldSince) c.heldSince = from;
            return;
    }
}

bool conditionHolds(const ConditionState& c, std::int64_t nowMs) {
    if (!c.heldSince) return false;
    // Unless the sample was marked lasting, quiet is vouched for only up to the last reading, and
    // time passing alone cannot fulfil the condition.
    const std::int64_t through = c.lasting ? nowMs : c.lastAt;
    return through - *c.heldSince >= c.condition.seconds * 1000;
}

// Returns the kind that cannot be sampled. An empty list also returns nothing, but starts no run.
std::optional<ConditionKind> Run::startConditionRun(const std::vector<Condition>& conditions) {
    if (conditions.empty()) return std::nullopt;
    // Sampling is tried before `run_` is touched, so a refusal leaves the present run as it was.
    if (const std::optional<ConditionKind> cannot = platform_.startSampling(conditions)) {
        platform_.stopSampling();
        return cannot;
    }
    run_.begin(RunKind::condition);
    sampling_ = true;
    const std::int64_t now = platform_.monotonicMs();
    for (const Condition& c : conditions) run_.conditions.push_back({.condition = c, .lastAt = now});
    // Nothing counts until the conditions hold: the label shows no count meanwhile.
    run_.shownLeft.reset();
    lockForRun(form_);
    form_.setText(noticeLabel, std::string(idleNotice));
    // Forgets what was last shown, so the new run's status goes out even if it equals the old one.
    waitShown_.reset();
    showWaiting();
    return std::nullopt;
}

void Run::onSample(const Sample& sample) {
    if (run_.kind != RunKind::condition || run_.triggered) return;
    const std::int64_t now = platform_.monotonicMs();
    for (ConditionState& c : run_.conditions) {
        if (c.condition.kind != sample.kind) continue;
        // Both views use the same `now`, so a difference comes from the sample and not from time
        // passing.
        const ConditionShown before = shownOf(c, now);
        const std::optional<std::int64_t> since = c.heldSince;
        takeSample(c, sample, now);
        const ConditionShown after = shownOf(c, now);
        if (since != c.heldSince || before.holds != after.holds || before.unreadable != after.unreadable ||
            before.noPlayer != after.noPlayer)
            platform_.sampleTurned(sample, after);
    }
    judgeConditions();
}

// Lasting conditions can come to hold between samples, by time alone.
void Run::conditionTick() {
    if (run_.kind != RunKind::condition || run_.triggered) return;
    judgeConditions();
}

void Run::judgeConditions() {
    const std::int64_t now = platform_.monotonicMs();
    const bool all = std::all_of(run_.conditions.begin(), run_.conditions.end(),
                                 [now](const ConditionState& c) { return conditionHolds(c, now); });
    // `conditionsHeld` lets the grace count start once, not again at each judgement while the
    // conditions go on holding.
    if (all && !run_.conditionsHeld) {
        run_.conditionsHeld = true;
        countGrace(conditionGrace_);
    } else if (!all && run_.conditionsHeld && !run_.triggered) {
        // Broken before the action: back to waiting, the warning taken away.
        run_.conditionsHeld = false;
        // The timer must stop along with the reset: with no due time countdownLeft() gives 0, and
        // a further tick would request the action at once.
        form_.stop(countdownTimer);
        run_.shownLeft.reset();
        run_.counted = false;
        run_.dueSecond.reset();
        run_.dueMonotonicMs.reset();
        run_.firstLeft.reset();
        run_.lastWarning.reset();
        platform_.withdrawWarning();
        form_.setText(noticeLabel, std::string(idleNotice));
    }
    showWaiting();
}

void Run::showWaiting() {
    std::optional<WaitStatus> status;
    if (run_.kind == RunKind::condition && !run_.triggered) {
        const std::int64_t now = platform_.monotonicMs();
        status = WaitStatus{.action = run_.action, .conditions = {}};
        for (const ConditionState& c : run_.conditions) status->conditions.push_back(shownOf(c, now));
    }
    // Called on every tick and sample, so an unchanged status is not sent again.
    if (status == waitShown_) return;
    waitShown_ = status;
    platform_.showWaiting(status);
}

void Run::stopSamplingUnlessWanted() {
    if (sampling_ && (run_.kind != RunKind::condition || run_.triggered)) {
        sampling_ = false;
        platform_.stopSampling();
    }
    // The run is no longer waiting, so this sends an empty status, once.
    if (run_.kind != RunKind::condition || run_.triggered) showWaiting();
}

}  // namespace vintaro
