// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The usual runs, started from the tray menu in one click: the presets and the last runs started.

#include <algorithm>

#include "app/app.h"
#include "app/remote.h"

namespace vintaro {

bool plausibleUsualRun(const UsualRun& run) {
    if (run.countdown) return run.seconds >= 1 && run.seconds <= kLongestDuration;
    return run.seconds >= 0 && run.seconds < 86'400;
}

std::vector<std::int64_t> tidyPresets(std::vector<std::int64_t> presets) {
    std::erase_if(presets, [](std::int64_t s) { return s < 60 || s > kLongestPresetMinutes * 60 || s % 60 != 0; });
    std::ranges::sort(presets);
    presets.erase(std::unique(presets.begin(), presets.end()), presets.end());
    if (presets.size() > kMostPresets) presets.resize(kMostPresets);
    return presets;
}

// A countdown as it started counting, a timed run by its clock time when that is one a clock shows (the
// fields can make others, such as 10:75, which are not worth a place in the menu).
void App::rememberRun() {
    const RunState& r = run_.state();
    UsualRun usual{.countdown = r.kind == RunKind::countdown, .seconds = 0, .action = r.action};
    if (r.kind == RunKind::countdown) {
        usual.seconds = r.countFrom;
    } else if (r.kind == RunKind::timed) {
        const TimeParts& t = r.target;
        const bool clockTime = t.hour % 3600 == 0 && t.hour >= 0 && t.hour < 24 * 3600 && t.minute % 60 == 0 &&
                               t.minute >= 0 && t.minute < 3600 && t.second >= 0 && t.second < 60;
        if (!clockTime) return;
        usual.seconds = t.total();
    } else {
        return;
    }
    if (!plausibleUsualRun(usual)) return;
    std::vector<UsualRun>& recent = settings_.recent;
    std::erase(recent, usual);
    recent.insert(recent.begin(), usual);
    if (recent.size() > kRecentRuns) recent.resize(kRecentRuns);
    keep();
}

bool App::startUsual(const UsualRun& usual, bool preset) {
    if (ended_ || exiting_ || run_.state().active() || !plausibleUsualRun(usual)) return false;
    // A preset does the window's action: the one it was shown with may be out of date by now.
    const Action action = preset ? settings_.action : usual.action;
    if (usual.countdown)
        startCountdown(usual.seconds, action, !preset);
    else
        startTimed({usual.seconds / 3600 * 3600, usual.seconds / 60 % 60 * 60, usual.seconds % 60}, action, !preset);
    return run_.state().active();
}

}  // namespace vintaro
