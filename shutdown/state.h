// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The shutdown engines' state: the active run.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace vintaro {

// A clock time as the target engine compares it: each part already in seconds (hours × 3600, ...).
struct TimeParts {
    std::int64_t hour, minute, second;
    std::int64_t total() const { return hour + minute + second; }
};

// A due time on the monotonic clock stands for the middle of its second: the two clocks are read one
// after the other, and a due time at the very start of the second could read back a few milliseconds
// into the second before, and act a second early.
inline constexpr std::int64_t kMidSecond = 500;

// A process-exit run waits for a process to end, then counts the last kProcessExitGrace seconds down.
enum class RunKind { none, timed, countdown, processExit, condition };
inline constexpr int kProcessExitGrace = 10;

// A condition run (when the user is away, the film is over, the CPU or the network quiet) counts a
// minute down once its conditions have held, with the warning and its cancel shown all along. Unlike
// a process that ends, these conditions can hold while the user sits at the machine, reading or
// thinking: a minute is long enough to notice the warning and reach it (a desktop's own idle warning
// is of this order), short enough that a machine left for the night is not kept up much longer.
inline constexpr int kConditionGrace = 60;

// How one condition of a run stands, on the monotonic clock (a sleep counts as no quiet time).
struct ConditionState {
    Condition condition;
    std::optional<std::int64_t> heldSince{};  // quiet from then on, as far as the readings go
    std::int64_t lastAt = 0;                  // the last reading (or the start of the run)
    bool lasting = false;                     // the last reading stands until the next
    std::optional<double> reading{};
    bool unreadable = false;
    bool noPlayer = false;
    bool sawPlayer = false;  // media: a player was there at some time during the run
};

// A due second that went by unseen (the machine asleep, the program held up or not running, the clock
// set forward across it) is still acted on when the program sees it at most this long after it, and
// never when later. A minute is longer than anything a running desktop does to a timer: a busy
// machine's late wakeups and stalls of a few seconds, a time service stepping a drifted clock by
// seconds. It is shorter than any sleep or absence worth the name: by then the user may have walked
// away, or come back to work, and an action out of the blue would be a surprise.
inline constexpr int kMissedGraceSeconds = 60;

// One run, from execute to cancel (or exit). Everything that follows the run (the notice, the tray
// tip, the warnings, the trigger, what D-Bus reports) reads these numbers; text is made only where it
// is shown.
struct RunState {
    RunKind kind = RunKind::none;
    // The action the user chose: it stays chosen from run to run, as do the days a timed run repeats on
    // and the times the user is warned at (seconds before the action, longest first).
    Action action = Action::powerOff;
    Weekdays repeat = 0;
    std::vector<int> warnAt{kDefaultWarnings.begin(), kDefaultWarnings.end()};
    // Counts the runs begun, so a run started again is told from the one before.
    std::uint64_t serial = 0;
    // A process-exit run's process, until it has ended.
    std::optional<ProcessFound> watched{};
    // A condition run's conditions, and whether they all held and it counts the grace down.
    std::vector<ConditionState> conditions{};
    bool conditionsHeld = false;
    // The seconds left that the notice label shows ("( N )"): the trigger acts on the second it is 1.
    // It outlives a restart until the engine's first count, as the label does.
    std::optional<std::int64_t> shownLeft{};
    bool counted = false;  // this run has shown a count of its own
    // The local second (LocalMs / 1000) the action is due in: a timed run's from its last tick, a
    // countdown's from its start (a clock change does not move it).
    std::optional<std::int64_t> dueSecond{};
    // A timed run's clock time.
    TimeParts target{0, 0, 0};
    // A countdown's due second on the monotonic clock, which stands still while the machine sleeps: its
    // seconds left are counted from it, so a late tick loses none and a sleep adds its length. And the
    // seconds it started to count from (all of them are left until its first tick).
    std::optional<std::int64_t> dueMonotonicMs{};
    std::int64_t countFrom = 0;
    bool countShown = false;  // the count's first tick has come
    // The seconds left when the run first showed them, and the last warning given (5 min, 1 min, 10 s).
    std::optional<std::int64_t> firstLeft{};
    std::optional<int> lastWarning{};
    bool accepted = false;      // the system took the request (or was already doing it): ask no more
    bool refusalTold = false;   // a refusal is told once per run
    bool noAnswerTold = false;  // and so is a request left unanswered
    // The action's second has come: from then on each tick asks again until the system takes it (a
    // countdown's notice moves on to "( 0 )", a timed run's stays at "( 1 )").
    bool triggered = false;
    bool requested = false;  // this run has sent a request of its own
    // The seconds the action has been put off by (延后), all put-offs together, and a timed run's due
    // second once put off: it counts to that second from then on, not to its clock time, until it acts
    // (a repeating run's next day comes at its clock time again).
    std::int64_t putOff = 0;
    std::optional<std::int64_t> putOffTo{};
    // A repeating run's last day: the local second it acted in. The hour an autumn clock change
    // repeats does not bring the same day's time round again.
    std::optional<std::int64_t> lastOccurrence{};
    // A request sent and not answered yet: no second one goes out until it is. It belongs to the
    // system, not to the run, so a cancel or a new run does not forget it.
    bool requestPending = false;
    Action pendingAction = Action::powerOff;  // what that request asked for

    bool active() const { return kind != RunKind::none; }

    // A new run of `kind`; the choices, what the label shows and a request still out are carried over.
    void begin(RunKind newKind) {
        *this = {.kind = newKind,
                 .action = action,
                 .repeat = repeat,
                 .warnAt = std::move(warnAt),
                 .serial = serial + 1,
                 .shownLeft = shownLeft,
                 .requestPending = requestPending,
                 .pendingAction = pendingAction};
    }
    // Back to idle: the label shows no count any more; the choices stay.
    void end() {
        *this = {.action = action,
                 .repeat = repeat,
                 .warnAt = std::move(warnAt),
                 .serial = serial,
                 .requestPending = requestPending,
                 .pendingAction = pendingAction};
    }
    // A timed run that comes again on its days.
    bool repeats() const { return kind == RunKind::timed && repeat != 0; }
};

}  // namespace vintaro
