// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "app/app.h"

#include "app/remote.h"
#include "app/window_commands.h"
#include "clock/clock.h"
#include "core/text.h"
#include "shutdown/shutdown.h"

namespace vintaro {

App::App(Platform& p) : platform_(p) {
    for (ControlName t : kTimerOrder) timers_.emplace(std::string(t), TimerState{});
    form_.onChange = [this](const Control& c, Prop prop) { onFormChange(c, prop); };
    platform_.actionReplied = [this](const ActionReply& reply) {
        if (ended_) return;
        const bool wasActive = run_.state().active();
        run_.onActionReply(reply);
        settle(wasActive && !run_.state().active());  // a sleep taken ends its run as cancel does
    };
    platform_.clockChanged = [this] { heard(false, true); };
    platform_.sleeping = [this] {
        if (!ended_) asleep_ = true;
    };
    platform_.woke = [this](std::int64_t) {
        asleep_ = false;
        heard(true, false);
    };
    platform_.missedActionTaken = [this](Action action) { takeMissedAction(action); };
    platform_.sampled = [this](const Sample& sample) {
        if (ended_ || exiting_) return;  // nothing may start a warning once the user asked to exit
        run_.onSample(sample);
        settle(false);
    };
    platform_.putOffTaken = [this] { putOff(kPutOffStep); };
    platform_.usualRunChosen = [this](const UsualRun& run, bool preset) { startUsual(run, preset); };
}

App::~App() {
    platform_.cancelPending();
    platform_.actionReplied = nullptr;
    platform_.clockChanged = nullptr;
    platform_.sleeping = nullptr;
    platform_.woke = nullptr;
    platform_.missedActionTaken = nullptr;
    platform_.sampled = nullptr;
    platform_.putOffTaken = nullptr;
    platform_.usualRunChosen = nullptr;
    form_.onChange = nullptr;
    running_.clear();  // paused handlers are dropped where they stand
}

void App::start() {
    for (ControlName t : kTimerOrder) onFormChange(form_.control(t), Prop::interval);
    if (mirror) mirror(form_.control(MainWindow), Prop::windowState);
    dispatch(MainWindow, Event::Created);
}

void App::dispatch(ControlName source, Event event, TrayCode code) {
    if (ended_) return;
    if (exiting_ && event == Event::Click) return;  // nothing may start a run once the user asked to exit
    if (event == Event::Click && form_.has(source)) {
        if (form_.disabled(source)) return;
        if (form_.control(source).kind == Kind::Checkbox) form_.setChecked(source, !form_.checked(source));
    }
    for (const Binding& b : eventTable())
        if (b.source == source && b.event == event) b.run(*this, code);
    running_.remove_if([](const Running& r) { return r.task.done(); });
    settle((source == cancelButton || source == menuCancelCaption) && event == Event::Click);
}

template <typename Start>
void App::execute(Start start) {
    if (ended_ || exiting_ || form_.disabled(executeButton)) return;
    start();
    running_.remove_if([](const Running& r) { return r.task.done(); });
    settle(false);
}

void App::showInWindow(bool countdown, std::int64_t h, std::int64_t m, std::int64_t s, Action action) {
    if (run_.state().active()) dispatch(cancelButton, Event::Click);
    actionForRun(action);
    form_.setChecked(countdown ? countdownModeBox : timedModeBox, true);
    form_.setChecked(countdown ? timedModeBox : countdownModeBox, false);
    typed(hoursField, twoDigits(h));
    typed(minutesField, twoDigits(m));
    typed(secondsField, twoDigits(s));
}

void App::startCountdown(std::int64_t seconds, Action action) { startCountdown(seconds, action, true); }

void App::startTimed(const TimeParts& target, Action action) { startTimed(target, action, true); }

void App::startCountdown(std::int64_t seconds, Action action, bool remember) {
    const std::uint64_t serial = run_.state().serial;
    showInWindow(true, seconds / 3600, seconds / 60 % 60, seconds % 60, action);
    if (seconds <= 0) return;
    execute([&] { run_.startCountdownRun(seconds, false); });
    if (remember && run_.state().serial != serial) rememberRun();
}

void App::startTimed(const TimeParts& target, Action action, bool remember) {
    const std::uint64_t serial = run_.state().serial;
    showInWindow(false, target.hour / 3600, target.minute / 60, target.second, action);
    execute([&] { run_.startTimedRun(target); });
    if (remember && run_.state().serial != serial) rememberRun();
}

void App::actionForRun(Action action) {
    if (run_.state().action == action) return;
    run_.state().action = action;
    if (actionChosen) actionChosen(action);
}

void App::settle(bool cancelled) {
    // Cancel puts the boxes back as the window started, and the chime boxes started as they were kept.
    if (cancelled) {
        form_.setChecked(hourlyChimeBox, startChimes_.first);
        form_.setChecked(halfHourChimeBox, startChimes_.second);
    }
    keep();
    lookAtNewRun();
    armWake();  // the window or the run may have changed
}

// A run begun is looked at as it begins: a sleep before its first tick is a lapse like any other.
void App::lookAtNewRun() {
    if (!run_.state().active() || (looked_ && looked_->serial == run_.state().serial)) return;
    looked_ = Look{run_.state().serial, platform_.nowMs(), platform_.monotonicMs()};
    slept_ = clockSet_ = false;
}

// The next look at the run takes it into account. A resting grid waits for its chime on a clock that a
// clock change or a suspend does not move: it works the wait out again. Awake, the next second's wakeup
// comes soon enough.
void App::heard(bool slept, bool clockSet) {
    if (ended_) return;
    slept_ = slept_ || slept;
    clockSet_ = clockSet_ || clockSet;
    if (!resting_) return;
    wakeArmed_.reset();
    armWake();
}

// Only while no run stands: one started since (by the user, or a repeating one's next day) is not
// replaced by an offer made before it.
void App::takeMissedAction(Action action) {
    if (ended_ || exiting_ || run_.state().active()) return;
    chooseAction(*this, action);
    run_.actNow();
    settle(false);
}

bool App::putOff(std::int64_t seconds) {
    if (ended_ || exiting_ || !run_.putOff(seconds)) return false;
    settle(false);
    return true;
}

void App::typed(ControlName field, std::string text) {
    form_.setText(field, std::move(text));
    form_.setInvalid(field, false);
}

void App::followWindowState(WindowState state) {
    if (ended_ || form_.windowState() == state) return;
    form_.setWindowState(state);
}

void App::startExit() {
    exiting_ = true;
    stopShutdown(form_);
    platform_.withdrawWarning();
    keep();  // a run the user ended with the program is not taken up again
    spawn(Routine::exit, exitProgram(platform_, [this] { endProgram(); }));
}

void App::chooseWindowAction(Action action) {
    settings_.action = action;
    keep();  // between runs the run's action follows it
}

// From the moment a run starts until it is over, its action taken, or the user asked to exit: a desktop
// that suspends after some idle minutes would otherwise act first, and the run's time pass in its sleep.
void App::holdAwake() {
    std::optional<Action> wanted;
    if (run_.state().active() && !run_.state().accepted && !exiting_ && settings_.keepAwake) wanted = run_.state().action;
    if (wanted == awakeFor_) return;
    awakeFor_ = wanted;
    platform_.keepAwake(wanted);
}

void App::spawn(Routine routine, Task task) {
    for (const Running& r : running_)
        if (r.routine == routine && !r.task.done()) return;
    running_.push_back({routine, std::move(task)});
    running_.back().task.start();
}

void App::endProgram() {
    if (ended_) return;
    ended_ = true;
    platform_.cancelPending();
    platform_.endProgram();
}

void App::onFormChange(const Control& c, Prop prop) {
    if (c.kind == Kind::Timer && prop == Prop::interval) {
        TimerState& t = timers_.find(c.name)->second;
        if (c.interval > 0 && !t.running)
            t = {true, generation_};
        else if (c.interval <= 0)
            t.running = false;
    }
    // The clock label stood still while the grid rested: the restored window shows the second it is in.
    if (c.name == MainWindow && prop == Prop::windowState && c.windowState == WindowState::normal && resting_ &&
        timers_.find(clockTimer)->second.running && clockShown_ != platform_.nowDateTime())
        refreshClock(form_, platform_, clockShown_);
    // The tray tip and the warnings follow the seconds left, which change with the notice label.
    if (c.name == noticeLabel && prop == Prop::text) {
        platform_.setTrayTip(timeLeft(run_.state()));
        run_.warnBeforeAction();
    }
    if (mirror) mirror(c, prop);
    // The grid follows timers, the window's state, the boxes and the run, never a text: the clock's and
    // the notice's once-a-second writes leave it alone.
    if (prop != Prop::text) armWake();
}

// All running timers share one grid: one wakeup just after each whole wall-clock second delivers
// every due tick, in timer-table order. A timer started during a second first ticks at the next
// boundary. A late wakeup still delivers each timer once, for the second it lands in; a wakeup that
// comes a little early (the wall clock slewed) just waits for the boundary.
//
// While the grid rests (mayRest) it wakes only for the seconds a chime is due in, and then delivers
// that second's ticks as usual. What it skips meanwhile nobody sees: the clock label's text (the
// window is minimised; it is brought up to date when the window is restored) and the ticks of the
// chimes in seconds that are not a full or half hour, which do nothing without a run.
//
// Before the ticks, the run is looked at in the light of the time since its last look: a due second
// that went by unseen long ago is not acted on (afterLapse).
void App::wake() {
    wakeArmed_.reset();
    if (ended_) return;
    const LocalMs now = platform_.nowMs();
    const std::int64_t second = secondOf(now);
    if (second != lastSecond_) {
        lastSecond_ = second;
        const std::int64_t monotonic = platform_.monotonicMs();
        if (run_.state().active() && looked_ && looked_->serial == run_.state().serial) {
            const Lapse lapse{.wallMs = now - looked_->at,
                              .monotonicMs = monotonic - looked_->monotonicMs,
                              .slept = slept_ || asleep_,
                              .clockSet = clockSet_};
            const std::uint64_t serial = run_.state().serial;
            run_.afterLapse(lapse);
            // A one-off missed ends as cancel ends it; a repeating one begins again for its next day.
            if (!run_.state().active() || run_.state().serial != serial) settle(!run_.state().active());
        }
        slept_ = clockSet_ = false;
        const std::uint64_t generation = ++generation_;
        for (ControlName name : kTimerOrder) {
            const TimerState& t = timers_.find(name)->second;
            if (t.running && t.startedAt < generation) dispatch(name, Event::Tick);
        }
        if (run_.state().kind == RunKind::condition && !exiting_) {
            run_.conditionTick();
            keep();
        }
        if (run_.state().active())
            looked_ = Look{run_.state().serial, now, monotonic};
        else
            looked_.reset();
    }
    armWake();
}

bool App::mayRest() const {
    if (form_.windowState() != WindowState::minimized || run_.state().active()) return false;
    for (ControlName engine : {countdownTimer, targetTimer})
        if (timers_.find(engine)->second.running) return false;
    return true;
}

std::optional<LocalMs> App::nextWake() const {
    bool anyRunning = false;
    for (const auto& [name, t] : timers_) anyRunning |= t.running;
    if (!anyRunning) return std::nullopt;
    const LocalMs now = platform_.nowMs();
    if (!resting_) return (secondOf(now) + 1) * 1000 + kTickDelayMs;
    ChimeRules rules = chimeRules();
    rules.hourly &= timers_.find(hourlyChimeTimer)->second.running;
    const bool halfHourTicks = timers_.find(halfHourChimeTimer)->second.running;
    rules.halfHour &= halfHourTicks;
    rules.quarter &= halfHourTicks;
    return nextChimeWake(now, rules);
}

ChimeRules App::chimeRules() const {
    return {.hourly = form_.checked(hourlyChimeBox),
            .halfHour = form_.checked(halfHourChimeBox),
            .quarter = settings_.quarterChime,
            .quiet = settings_.quiet ? std::optional(settings_.quietHours) : std::nullopt};
}

// A wakeup already asked for that comes no later than the one needed stands: it may be running late,
// and the second it is for still gets its ticks.
void App::armWake() {
    if (ended_) return;
    resting_ = mayRest();
    const std::optional<LocalMs> next = nextWake();
    if (wakeArmed_ && next && *wakeArmed_ <= *next) return;
    if (!next) {
        if (std::exchange(wakeArmed_, std::nullopt)) platform_.cancelWake();
        return;
    }
    wakeArmed_ = next;
    platform_.wakeAt(*next, [this] { wake(); });
}

// Quiet hours can leave no quarter hour of the day to speak on: a day's quarters are looked at, no more.
std::optional<LocalMs> nextChimeWake(LocalMs now, const ChimeRules& rules) {
    constexpr LocalMs quarter = 900'000;
    LocalMs boundary = (now - kTickDelayMs) / quarter * quarter + quarter;
    for (int n = 0; n < 24 * 4; ++n, boundary += quarter) {
        const DateTime at = toDateTime(boundary);
        if (chimeSpeaks(rules, at.hour, at.minute)) return boundary + kTickDelayMs;
    }
    return std::nullopt;
}

}  // namespace vintaro
