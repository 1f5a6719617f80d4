// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The running program: the form, the platform, the run, the event table and the once-a-second timer
// grid, plus start and end.

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/form.h"
#include "core/task.h"
#include "platform/platform.h"
#include "shutdown/run.h"
#include "shutdown/state.h"

namespace vintaro {

// ProcessEnded: the process a process-exit run waits for has ended.
enum class Event { Created, Tray, Click, Tick, ProcessEnded };

class App;

struct Binding {
    ControlName source;
    Event event;
    void (*run)(App& app, TrayCode code);
};

// Which handler each event reaches. Every other control and event has none.
const std::vector<Binding>& eventTable();

// Ticks land this long after each whole second, never before it.
inline constexpr int kTickDelayMs = 1;

// Why the times of a kept run cannot be what the program wrote, read at local time `now` and monotonic
// `monotonicMs` in the boot `bootId`: a number no clock of the program gives, or a due time further
// ahead than the run could ever be (a countdown more than its duration, a timed run more than a day or,
// repeating, a week past its clock time, with an hour to spare for a clock set back). Nothing when
// they can be. A due time behind now is not wrong: the program may have been gone a long while.
// A put-off (`putOff`) outside 0 to kLongestPutOff is no number the program writes either.
enum class KeptTimeFault { dueSecond, dueMonotonic, putOff };
std::optional<KeptTimeFault> keptTimeFault(const KeptRun& kept, LocalMs now, std::int64_t monotonicMs,
                                           std::string_view bootId);

// Whether `run` is one the tray menu can start: a countdown of 1 s to kLongestDuration, or a timed run
// to a clock time of the day (0 to 86399 seconds after midnight).
bool plausibleUsualRun(const UsualRun& run);
// The presets as the settings keep them: whole minutes from 1 to kLongestPresetMinutes, shortest first,
// each once, at most kMostPresets.
std::vector<std::int64_t> tidyPresets(std::vector<std::int64_t> presets);

// When the grid, resting, next has to wake after `now`: the first tick of a quarter hour a chime speaks
// on by `rules` still to come (within a day), or none when no chime is wanted.
std::optional<LocalMs> nextChimeWake(LocalMs now, const ChimeRules& rules);

class App final : public Routines {
public:
    explicit App(Platform& platform);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // What the window and the callers outside show: the form's controls, the run, the clock label's
    // date and time.
    const Form& form() const { return form_; }
    const RunState& run() const { return run_.state(); }
    const DateTime& clockShown() const { return clockShown_; }

    // Starts the timers and delivers the window-created event. The toolkit shows the window in between
    // (see onFormChange).
    void start();

    // After start: the settings kept by an earlier start, and the run it left active, if any. A run of
    // this boot is taken up where it stood (at once, after a warning, if its time passed meanwhile); one
    // of an earlier boot only if it repeats, from its next day.
    void restore(const Settings& settings, const std::optional<KeptRun>& run);
    // The settings the window's controls do not show: the warnings' times, the days a timed run
    // repeats on (for the runs to come), whether a run keeps the machine awake, and the spoken clock's
    // quarter chime, quiet hours and volume.
    void changeSettings(const Settings& settings);
    // What the chimes do now: the window's two boxes and the settings.
    ChimeRules chimeRules() const;
    // The window's choice of action, for the runs started from its controls (see chooseAction).
    void chooseWindowAction(Action action);
    const Settings& settings() const { return settings_; }
    // Writes what changed of the settings and of the run (every event ends with it).
    void keep();

    // Delivers an event to its handler. Clicks on a disabled control are ignored; a checkbox flips
    // its own tick before its handler runs. `code` is the tray event's code.
    void dispatch(ControlName source, Event event, TrayCode code = TrayCode::other);

    // A run from outside the window: a run already active is cancelled, the window shows the new one as
    // if the user had entered it (its mode ticked, the hours, minutes and seconds in the fields), and it
    // starts from the number, as execute starts it once it has read the fields: a countdown of
    // `seconds` (more than 0), or a timed run to the clock time `target`, doing `action`. Ignored where a
    // click on execute is.
    void startCountdown(std::int64_t seconds, Action action);
    void startTimed(const TimeParts& target, Action action);
    // The action of the run about to start (no run is active), for that run only.
    void actionForRun(Action action);

    // Starts a run of the tray menu's at once, as the window shows and starts one from outside: a preset
    // (a countdown of the window's action), or one of the last runs started, which comes first among them
    // again. Refused (false) while a run is active (the menu greys them meanwhile: a click there never
    // replaces a run, a repeating schedule least of all) and for a run the menu cannot hold.
    bool startUsual(const UsualRun& run, bool preset);

    // Puts the active run's action off by `seconds` (延后; see Run::putOff), as the user or a caller
    // asks: false, changing nothing, when there is none to put off or it may not be put off so far.
    bool putOff(std::int64_t seconds);

    // What the user typed into a field; a field marked unreadable is unmarked once it is edited.
    void typed(ControlName field, std::string text);

    // The desktop minimised or restored the window by itself: the form takes that state, and the grid
    // rests or wakes with it.
    void followWindowState(WindowState state);

    void spawn(Routine routine, Task task) override;

    // Stops the engines and the trigger, then leaves after the exit pause (the close button and the
    // menu's exit item). From here on clicks are ignored.
    void startExit();

    // Leaves the event loop. Later events are ignored.
    void endProgram();
    bool ended() const { return ended_; }
    // Routines started and not yet finished (a finished one is let go at the next event).
    std::size_t routinesKept() const { return running_.size(); }

    // Told of every property change, after the app has acted on it (the toolkit mirrors the form).
    std::function<void(const Control&, Prop)> mirror;
    // Told when the user chose another action, for the texts that name it. The choice is the run's, not
    // the form's: the window's controls and their trace stay as they were.
    std::function<void(Action)> actionChosen;

    // The form and the run as a test drives them: set as the user or an engine would set them.
    Form& formForTest() { return form_; }
    Run& runForTest() { return run_; }

private:
    friend const std::vector<Binding>& eventTable();
    friend ProcessError whenExits(App& app, std::string_view target, Action action);
    friend std::optional<ConditionKind> whenQuiet(App& app, const std::vector<Condition>& conditions, Action action);
    friend void sayTime(App& app);

    // The window shows a run from outside as if the user had entered it.
    void showInWindow(bool countdown, std::int64_t h, std::int64_t m, std::int64_t s, Action action);
    void showKeptFields(bool countdown, const std::array<std::string, 3>& fields);
    // Runs `start` as the execute button's click runs its handler.
    template <typename Start>
    void execute(Start start);
    void takeUp(const KeptRun& kept);
    void takeUpKept(const KeptRun& kept);
    // The run just started by the user (from the window, the command line, D-Bus or the last runs in the
    // tray menu) becomes the newest of the last runs started.
    void rememberRun();
    // startCountdown and startTimed; the run is remembered among the last runs started unless told not.
    void startCountdown(std::int64_t seconds, Action action, bool remember);
    void startTimed(const TimeParts& target, Action action, bool remember);
    // Keeps the machine awake while a run is still to act, unless the settings say not to.
    void holdAwake();
    // The action a missed run's notice offered, which the user took.
    void takeMissedAction(Action action);
    // Told by the platform between two wakeups: a sleep, the clock set.
    void heard(bool slept, bool clockSet);
    void lookAtNewRun();
    // After every event: what cancel reset that the user keeps, what is kept, and the next wakeup.
    void settle(bool cancelled);
    void onFormChange(const Control& control, Prop prop);
    void wake();
    void armWake();
    // Minimised with no run: nothing the grid does shows until a chime is due or the window is restored.
    bool mayRest() const;
    std::optional<LocalMs> nextWake() const;

    struct TimerState {
        bool running = false;
        std::uint64_t startedAt = 0;  // the grid generation during which it was started
    };
    Platform& platform_;
    Form form_;
    Run run_{form_, platform_};
    DateTime clockShown_;  // the date and time the clock label shows

    std::map<std::string, TimerState, std::less<>> timers_;
    std::uint64_t generation_ = 0;
    std::int64_t lastSecond_ = INT64_MIN;
    std::optional<LocalMs> wakeArmed_;  // the wake asked of the platform
    bool resting_ = false;              // the grid wakes for the chimes only (see mayRest)
    // Where the active run was last looked at (the grid's last tick), and what the platform told since.
    struct Look {
        std::uint64_t serial;
        LocalMs at;
        std::int64_t monotonicMs;
    };
    std::optional<Look> looked_;
    bool asleep_ = false;  // told the machine is going to sleep, and not yet that it woke
    bool slept_ = false;
    bool clockSet_ = false;

    Settings settings_;
    Settings settingsKept_;  // as last written
    std::pair<bool, bool> startChimes_{true, true};  // the chime boxes' ticks at start
    std::uint64_t settingsSerial_ = 0;  // the run whose mode and fields the settings hold
    std::optional<KeptRun> keptRun_;    // as last written
    std::uint64_t keptSerial_ = 0;
    std::optional<Schedule> scheduleShown_;
    std::optional<Action> awakeFor_;  // as last handed to the platform
    bool putOffOffered_ = false;      // and whether the tray menu offers to put the run off
    bool takingUp_ = false;           // a kept run is being taken up: no run the user started
    std::optional<std::pair<std::vector<UsualRun>, std::vector<UsualRun>>> usualShown_;  // as last shown
    std::optional<int> volumeGiven_;  // the voice's volume, as last handed to the platform

    bool exiting_ = false;
    bool ended_ = false;
    struct Running {
        Routine routine;
        Task task;
    };
    std::list<Running> running_;
};

}  // namespace vintaro
