#include "app/app.h"

#include "app/remote.h"
#include "app/window_commands.h"
#include "clock/clock.h"
#include "shutdown/shutdown.h"

namespace vintaro {

App::App(Platform& p) : platform(p) {
    for (ControlName t : kTimerOrder) timers_.emplace(std::string(t), TimerState{});
    form.onChange = [this](const Control& c, Prop prop) { onFormChange(c, prop); };
    platform.actionReplied = [this](const ActionReply& reply) {
        if (ended_) return;
        const bool wasActive = run.active();
        onActionReply(form, platform, run, reply);
        settle(wasActive && !run.active());  // a sleep taken ends its run as cancel does
    };
    platform.clockChanged = [this] { heard(false, true); };
    platform.sleeping = [this] {
        if (!ended_) asleep_ = true;
    };
    platform.woke = [this](std::int64_t) {
        asleep_ = false;
        heard(true, false);
    };
    platform.missedActionTaken = [this](Action action) { takeMissedAction(action); };
}

App::~App() {
    platform.cancelPending();
    platform.actionReplied = nullptr;
    platform.clockChanged = nullptr;
    platform.sleeping = nullptr;
    platform.woke = nullptr;
    platform.missedActionTaken = nullptr;
    form.onChange = nullptr;
    running_.clear();  // paused handlers are dropped where they stand
}

void App::start() {
    for (ControlName t : kTimerOrder) onFormChange(form.control(t), Prop::interval);
    if (mirror) mirror(form.control(MainWindow), Prop::windowState);
    dispatch(MainWindow, Event::Created);
}

void App::dispatch(ControlName source, Event event, TrayCode code) {
    if (ended_) return;
    if (exiting_ && event == Event::Click) return;  // nothing may start a run once the user asked to exit
    if (event == Event::Click && form.has(source)) {
        if (form.disabled(source)) return;
        if (form.control(source).kind == Kind::Checkbox) form.setChecked(source, !form.checked(source));
    }
    for (const Binding& b : eventTable())
        if (b.source == source && b.event == event) b.run(*this, code);
    running_.remove_if([](const Running& r) { return r.task.done(); });
    settle((source == cancelButton || source == menuCancelCaption) && event == Event::Click);
}

template <typename Start>
void App::execute(Start start) {
    if (ended_ || exiting_ || form.disabled(executeButton)) return;
    start();
    running_.remove_if([](const Running& r) { return r.task.done(); });
    settle(false);
}

void App::startCountdown(std::int64_t seconds) {
    if (seconds <= 0) return;
    execute([&] { startCountdownRun(form, platform, run, seconds, false); });
}

void App::startTimed(const TimeParts& target) {
    execute([&] { startTimedRun(form, platform, run, target); });
}

void App::settle(bool cancelled) {
    // Cancel puts the boxes back as the window started, and the chime boxes started as they were kept.
    if (cancelled) {
        form.setChecked(hourlyChimeBox, startChimes_.first);
        form.setChecked(halfHourChimeBox, startChimes_.second);
    }
    keep();
    lookAtNewRun();
    armWake();  // the window or the run may have changed
}

// A run begun is looked at as it begins: a sleep before its first tick is a lapse like any other.
void App::lookAtNewRun() {
    if (!run.active() || (looked_ && looked_->serial == run.serial)) return;
    looked_ = Look{run.serial, platform.nowMs(), platform.monotonicMs()};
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
    if (ended_ || exiting_ || run.active()) return;
    chooseAction(*this, action);
    actNow(form, platform, run);
    settle(false);
}

void App::typed(ControlName field, std::string text) {
    form.setText(field, std::move(text));
    form.setInvalid(field, false);
}

void App::followWindowState(WindowState state) {
    if (ended_ || form.windowState() == state) return;
    form.setWindowState(state);
}

void App::startExit() {
    exiting_ = true;
    stopShutdown(form);
    platform.withdrawWarning();
    keep();  // a run the user ended with the program is not taken up again
    spawn(Routine::exit, exitProgram(platform, [this] { endProgram(); }));
}

void App::chooseWindowAction(Action action) {
    settings_.action = action;
    keep();  // between runs the run's action follows it
}

// From the moment a run starts until it is over, its action taken, or the user asked to exit: a desktop
// that suspends after some idle minutes would otherwise act first, and the run's time pass in its sleep.
void App::holdAwake() {
    std::optional<Action> wanted;
    if (run.active() && !run.accepted && !exiting_ && settings_.keepAwake) wanted = run.action;
    if (wanted == awakeFor_) return;
    awakeFor_ = wanted;
    platform.keepAwake(wanted);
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
    platform.cancelPending();
    platform.endProgram();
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
        timers_.find(clockTimer)->second.running && clockShown != platform.nowDateTime())
        refreshClock(form, platform, clockShown);
    // The tray tip and the warnings follow the seconds left, which change with the notice label.
    if (c.name == noticeLabel && prop == Prop::text) {
        platform.setTrayTip(timeLeft(run));
        warnBeforeAction(platform, run);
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
    const LocalMs now = platform.nowMs();
    const std::int64_t second = secondOf(now);
    if (second != lastSecond_) {
        lastSecond_ = second;
        const std::int64_t monotonic = platform.monotonicMs();
        if (run.active() && looked_ && looked_->serial == run.serial) {
            const Lapse lapse{.wallMs = now - looked_->at,
                              .monotonicMs = monotonic - looked_->monotonicMs,
                              .slept = slept_ || asleep_,
                              .clockSet = clockSet_};
            const std::uint64_t serial = run.serial;
            afterLapse(form, platform, run, lapse);
            // A one-off missed ends as cancel ends it; a repeating one begins again for its next day.
            if (!run.active() || run.serial != serial) settle(!run.active());
        }
        slept_ = clockSet_ = false;
        const std::uint64_t generation = ++generation_;
        for (ControlName name : kTimerOrder) {
            const TimerState& t = timers_.find(name)->second;
            if (t.running && t.startedAt < generation) dispatch(name, Event::Tick);
        }
        if (run.active())
            looked_ = Look{run.serial, now, monotonic};
        else
            looked_.reset();
    }
    armWake();
}

bool App::mayRest() const {
    if (form.windowState() != WindowState::minimized || run.active()) return false;
    for (ControlName engine : {countdownTimer, targetTimer})
        if (timers_.find(engine)->second.running) return false;
    return true;
}

std::optional<LocalMs> App::nextWake() const {
    bool anyRunning = false;
    for (const auto& [name, t] : timers_) anyRunning |= t.running;
    if (!anyRunning) return std::nullopt;
    const LocalMs now = platform.nowMs();
    if (!resting_) return (secondOf(now) + 1) * 1000 + kTickDelayMs;
    const auto wanted = [this](ControlName timer, ControlName box) {
        return timers_.find(timer)->second.running && form.checked(box);
    };
    return nextChimeWake(now, wanted(hourlyChimeTimer, hourlyChimeBox), wanted(halfHourChimeTimer, halfHourChimeBox));
}

// A wakeup already asked for that comes no later than the one needed stands: it may be running late,
// and the second it is for still gets its ticks.
void App::armWake() {
    if (ended_) return;
    resting_ = mayRest();
    const std::optional<LocalMs> next = nextWake();
    if (wakeArmed_ && next && *wakeArmed_ <= *next) return;
    if (!next) {
        if (std::exchange(wakeArmed_, std::nullopt)) platform.cancelWake();
        return;
    }
    wakeArmed_ = next;
    platform.wakeAt(*next, [this] { wake(); });
}

std::optional<LocalMs> nextChimeWake(LocalMs now, bool hourly, bool halfHour) {
    if (!hourly && !halfHour) return std::nullopt;
    constexpr LocalMs halfAnHour = 1'800'000;
    LocalMs boundary = (now - kTickDelayMs) / halfAnHour * halfAnHour + halfAnHour;
    const auto isFullHour = [&](LocalMs b) { return b / halfAnHour % 2 == 0; };
    while (isFullHour(boundary) ? !hourly : !halfHour) boundary += halfAnHour;
    return boundary + kTickDelayMs;
}

}  // namespace vintaro
