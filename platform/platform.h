#pragma once
// The one interface between the program's logic and the outside world: the clock, timers, sound,
// pauses, the tray, the power-off request and the end of the program. The Qt binding implements it
// for real; the simulated platform implements it on a virtual clock for the tests.

#include <coroutine>
#include <functional>
#include <string>
#include <string_view>

#include "core/datetime.h"

namespace vintaro {

// A recorded voice clip: the word it speaks and the resource that holds its WAV image.
struct Clip {
    std::string_view word;
    std::string_view resource;
};

// What happened at the tray icon, with the codes the window definition gives the tray event.
enum class TrayCode { other = 0, click = 1, doubleClick = 2, rightClick = 3 };

// The operating system's answer to a power-off request: accepted when `error` is empty, otherwise the
// error's name (a D-Bus error name on Linux) and the system's own text.
struct PowerOffReply {
    std::string error;
    std::string message;
    bool accepted() const { return error.empty(); }
};

class Platform {
public:
    virtual ~Platform() = default;

    // Local wall-clock time (see LocalMs).
    virtual LocalMs nowMs() = 0;
    DateTime nowDateTime() { return toDateTime(nowMs()); }

    // Calls `wake` once at (or just after) local time `at`. A later call replaces an earlier one.
    // The timer grid uses this to wake once per second.
    virtual void wakeAt(LocalMs at, std::function<void()> wake) = 0;

    // Resumes `paused` after `ms` milliseconds, dispatching other events meanwhile.
    virtual void resumeAfter(int ms, std::coroutine_handle<> paused) = 0;

    // Starts a clip and returns at once; a clip still playing is cut off.
    virtual void playClip(const Clip& clip) = 0;

    virtual void setTrayIcon(std::string_view tip) = 0;
    virtual void setTrayTip(std::string_view tip) = 0;
    virtual void removeTrayIcon() = 0;
    // Pops the tray menu (托盘菜单) up at the tray icon.
    virtual void popupMenu() = 0;

    // Asks the operating system to power off (mode 1 is power off). The answer comes through
    // `powerOffReplied`, later or before this returns.
    virtual void shutdownSystem(int mode, bool force) = 0;
    std::function<void(const PowerOffReply&)> powerOffReplied;

    // Tells the user that something they asked for did not happen, where they will see it.
    virtual void tellUser(std::string_view title, std::string_view message) = 0;

    // Shows the power-off warning (a desktop notification, replaced in place by the next one) with
    // the action 取消关机, which arrives as a click on the cancel button; clicking the warning itself
    // arrives as the tray menu's open item.
    virtual void warn(std::string_view body) = 0;
    virtual void withdrawWarning() = 0;

    // Leaves the event loop; the exit clean-up runs before the process ends.
    virtual void endProgram() = 0;

    // Forgets every pending wake and resumption (the logic that asked for them is going away).
    virtual void cancelPending() = 0;

    // `co_await pauseMs(500)` inside a handler coroutine.
    auto pauseMs(int ms) {
        struct Pause {
            Platform& platform;
            int ms;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h) { platform.resumeAfter(ms, h); }
            void await_resume() const noexcept {}
        };
        return Pause{*this, ms};
    }
};

}  // namespace vintaro
