#include "app/app.h"

#include "app/window_commands.h"
#include "shutdown/shutdown.h"

namespace vintaro {

App::App(Platform& p) : platform(p) {
    for (ControlName t : kTimerOrder) timers_.emplace(std::string(t), TimerState{});
    form.onChange = [this](const Control& c, Prop prop) { onFormChange(c, prop); };
    platform.actionReplied = [this](const ActionReply& reply) { onActionReply(form, platform, run, reply); };
}

App::~App() {
    platform.cancelPending();
    platform.actionReplied = nullptr;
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
}

void App::typed(ControlName field, std::string text) {
    form.setText(field, std::move(text));
    form.setInvalid(field, false);
}

void App::startExit() {
    exiting_ = true;
    stopShutdown(form);
    platform.withdrawWarning();
    spawn(Routine::exit, exitProgram(platform, [this] { endProgram(); }));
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
        if (c.interval > 0 && !t.running) {
            t = {true, generation_};
            armWake();
        } else if (c.interval <= 0) {
            t.running = false;
        }
    }
    // The tray tip and the warnings follow the seconds left, which change with the notice label.
    if (c.name == noticeLabel && prop == Prop::text) {
        platform.setTrayTip(timeLeft(run));
        warnBeforeAction(platform, run);
    }
    if (mirror) mirror(c, prop);
}

// All running timers share one grid: one wakeup just after each whole wall-clock second delivers
// every due tick, in timer-table order. A timer started during a second first ticks at the next
// boundary. A late wakeup still delivers each timer once, for the second it lands in; a wakeup that
// comes a little early (the wall clock slewed) just waits for the boundary.
void App::wake() {
    wakeArmed_ = false;
    if (ended_) return;
    const std::int64_t second = secondOf(platform.nowMs());
    if (second != lastSecond_) {
        lastSecond_ = second;
        const std::uint64_t now = ++generation_;
        for (ControlName name : kTimerOrder) {
            const TimerState& t = timers_.find(name)->second;
            if (t.running && t.startedAt < now) dispatch(name, Event::Tick);
        }
    }
    armWake();
}

void App::armWake() {
    if (wakeArmed_ || ended_) return;
    bool anyRunning = false;
    for (const auto& [name, t] : timers_) anyRunning |= t.running;
    if (!anyRunning) return;
    wakeArmed_ = true;
    const LocalMs next = (secondOf(platform.nowMs()) + 1) * 1000 + kTickDelayMs;
    platform.wakeAt(next, [this] { wake(); });
}

}  // namespace vintaro
