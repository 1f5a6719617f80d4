#pragma once
// The simulated platform: a virtual clock that tests set and advance, virtual timers, and a record of
// everything the program asked of the outside world, stamped with virtual time. A simulated day of
// ticks runs in a fraction of a second.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace vintaro {

class SimPlatform : public Platform {
public:
    explicit SimPlatform(LocalMs start = toLocalMs({2024, 5, 1, 12, 0, 0}));

    // --- Platform
    LocalMs nowMs() override { return now_; }
    void wakeAt(LocalMs at, std::function<void()> wake) override;
    void resumeAfter(int ms, std::coroutine_handle<> paused) override;
    void playClip(const Clip& clip) override;
    void setTrayIcon(std::string_view tip) override;
    void setTrayTip(std::string_view tip) override { tips.emplace_back(now_, tip); }
    void removeTrayIcon() override;
    void popupMenu() override;
    void shutdownSystem(int mode, bool force) override;
    void tellUser(std::string_view title, std::string_view message) override;
    void warn(std::string_view body) override { warnings.emplace_back(now_, body); }
    void withdrawWarning() override { warnings.emplace_back(now_, ""); }
    void endProgram() override;
    void cancelPending() override;

    // --- Driving the simulation
    // Runs everything that falls due up to `until`, in time order, and leaves the clock there.
    void advanceTo(LocalMs until);
    void advance(std::int64_t ms) { advanceTo(now_ + ms); }
    // Sets the wall clock as if the user changed it. Pending timers run on the monotonic clock, so
    // they still fire after the same delay.
    void jumpTo(LocalMs to);
    // How late each wakeup of the timer grid arrives, in ms (a busy machine). Default: on time.
    std::function<int()> lateness;

    // --- What the program did
    struct Sound {
        LocalMs at;
        std::string word;  // the clip's word; empty for a pause with no clip before it
        int pauseAfterMs = 0;
    };
    std::vector<Sound> sounds;
    std::vector<LocalMs> powerOffs;
    // How the system answers each power-off request, at once. Default: accepted.
    std::function<PowerOffReply()> powerOffReply = [] { return PowerOffReply{}; };
    std::vector<std::pair<LocalMs, std::string>> tips;      // each tray tip set after the first
    std::vector<std::pair<LocalMs, std::string>> warnings;  // each warning; "" when one was withdrawn
    std::vector<std::string> calls;  // tray, menu, message and end-of-program requests, e.g. "pause 500"
    bool ended = false;

    // The clips played from `from` on, each with the pause that followed it.
    std::vector<std::pair<std::string, int>> clipsSince(LocalMs from) const;

private:
    struct Pending {
        LocalMs due;
        std::uint64_t order;
        std::coroutine_handle<> paused;  // empty for the grid's wakeup
    };
    std::optional<Pending> nextDue() const;

    LocalMs now_;
    std::uint64_t order_ = 0;
    std::optional<std::pair<LocalMs, std::function<void()>>> wake_;
    std::uint64_t wakeOrder_ = 0;
    std::vector<Pending> resumes_;
};

}  // namespace vintaro
