// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// What the program keeps between its starts: the user's settings, and the run that is active, so that a
// program killed or crashed in the middle of a run can take it up again.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/datetime.h"

namespace vintaro {

// The days a timed run repeats on: bit 0 is Monday, bit 6 Sunday. None: the run happens once.
using Weekdays = std::uint8_t;
inline constexpr Weekdays kEveryDay = 0x7f;

// Monday 0 … Sunday 6 of the local day `ms` falls in (1970-01-01 was a Thursday).
constexpr int weekdayOf(LocalMs ms) {
    const std::int64_t day = (ms >= 0 ? ms : ms - 86'399'999) / 86'400'000;
    return static_cast<int>(((day + 3) % 7 + 7) % 7);
}

// The seconds before the action at which the user can be warned, and those warned at unless told
// otherwise.
inline constexpr std::array<int, 5> kWarningChoices{1800, 900, 300, 60, 10};
inline constexpr std::array<int, 3> kDefaultWarnings{300, 60, 10};

// A run's action can be put off (延后) by kPutOffStep from a warning and the tray menu, and by 1 second
// up to kLongestPutOff from the command line and D-Bus. All the put-offs of one run (of one day of a
// repeating run) come to kLongestPutOff at most: a day put off never reaches the next day's clock time,
// and a kept run's due time stays within what the program can have written.
inline constexpr std::int64_t kPutOffStep = 600;
inline constexpr std::int64_t kLongestPutOff = 12 * 3600;

// The hours in which no chime speaks, from `from` up to (not including) `to`, in minutes of the local
// day; across midnight when `to` comes first, never when the two are equal.
struct QuietHours {
    int from = 23 * 60;
    int to = 7 * 60;
    bool operator==(const QuietHours&) const = default;
};

// How loud the voice speaks, in percent, as the desktop's volume controls count it.
inline constexpr int kVoiceVolumeMin = 10, kVoiceVolumeMax = 100;

// Declared in full with the platform: power-off is 0.
enum class Action;

// What a condition run waits for unless told otherwise: idle this long, the media players stopped this
// long, the CPU below this percent and the network below these bytes per second for this long.
struct ConditionDefaults {
    std::int64_t idleSeconds = 600;
    std::int64_t mediaSeconds = 30;
    int cpuPercent = 10;
    std::int64_t cpuSeconds = 300;
    std::int64_t networkBytes = 50'000;
    std::int64_t networkSeconds = 300;
    bool operator==(const ConditionDefaults&) const = default;
};
// A run the tray menu starts in one click: a countdown of `seconds`, or a timed run to the clock time
// `seconds` after midnight, doing `action`. The presets are countdowns of the window's action; the last
// runs started (from the window, the command line or D-Bus) keep their own.
struct UsualRun {
    bool countdown = true;
    std::int64_t seconds = 0;
    Action action{};
    bool operator==(const UsualRun&) const = default;
};
// At most kMostPresets presets, each a whole number of minutes from 1 to kLongestPresetMinutes (99 hours
// 59 minutes), and the last kRecentRuns runs started.
inline constexpr std::size_t kMostPresets = 6;
inline constexpr std::int64_t kLongestPresetMinutes = 99 * 60 + 59;
inline constexpr std::size_t kRecentRuns = 3;
inline constexpr std::array<std::int64_t, 4> kDefaultPresets{15 * 60, 30 * 60, 60 * 60, 90 * 60};

// The user's settings. Defaults: the window as it first starts.
struct Settings {
    bool hourlyChime = true;
    bool halfHourChime = true;
    bool quarterChime = false;        // also at a quarter past and a quarter to
    bool quiet = false;               // no chime speaks in the quiet hours
    QuietHours quietHours{};
    int voiceVolume = kVoiceVolumeMax;  // percent
    bool countdownMode = false;  // the mode last run: 倒时关机, else 定时关机
    std::array<std::string, 3> fields{"00", "00", "00"};  // hours, minutes, seconds as last run
    Action action{};             // the window's chosen action (a run from outside brings its own)
    Weekdays repeat = 0;         // the days a timed run repeats on
    std::vector<int> warnings{kDefaultWarnings.begin(), kDefaultWarnings.end()};  // seconds, longest first
    bool keepAwake = true;  // no idle sleep while a run waits to act
    ConditionDefaults conditionDefaults{};
    // The tray menu's presets (seconds, shortest first) and the last runs started (newest first).
    std::vector<std::int64_t> presets{kDefaultPresets.begin(), kDefaultPresets.end()};
    std::vector<UsualRun> recent{};
    bool operator==(const Settings&) const = default;
};

// An active run, as kept while it lasts. The same boot (bootId) can take it up where it stood: a timed
// run from its clock time, a countdown from its due time on the monotonic clock (which counts neither a
// clock change nor a suspend, as the countdown's ticks do not). A run that repeats is taken up in any boot.
struct KeptRun {
    bool countdown = false;
    Action action{};
    std::array<std::string, 3> fields{"00", "00", "00"};  // as the window showed them
    Weekdays repeat = 0;
    std::int64_t dueSecond = 0;      // the local second the action is due in (LocalMs / 1000)
    std::int64_t dueMonotonicMs = 0; // a countdown's due time on the monotonic clock
    std::int64_t putOff = 0;         // the seconds the due time was put off by (0 to kLongestPutOff)
    std::string bootId;
    bool operator==(const KeptRun&) const = default;
};

}  // namespace vintaro
