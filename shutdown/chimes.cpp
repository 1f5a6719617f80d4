// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Which quarter hours the spoken clock speaks on, and the hours it keeps quiet in.

#include "shutdown/shutdown.h"
#include "speech/announce.h"

namespace vintaro {

bool inQuietHours(const QuietHours& quiet, int minuteOfDay) {
    if (quiet.from == quiet.to) return false;
    if (quiet.from < quiet.to) return minuteOfDay >= quiet.from && minuteOfDay < quiet.to;
    return minuteOfDay >= quiet.from || minuteOfDay < quiet.to;  // across midnight
}

bool chimeSpeaks(const ChimeRules& rules, int hour, int minute) {
    const bool wanted = minute == 0 ? rules.hourly
                        : minute == 30 ? rules.halfHour
                        : minute == 15 || minute == 45 ? rules.quarter
                                                       : false;
    return wanted && !(rules.quiet && inQuietHours(*rules.quiet, hour * 60 + minute));
}

// Half past with 半点报时, and a quarter past and a quarter to with the quarter chime. One announcement
// at a time: a half-hour and an hourly one never overlap.
void halfHourTick(Platform& platform, Routines& routines, const ChimeRules& rules) {
    const DateTime now = platform.nowDateTime();
    if (now.second == 0 && now.minute != 0 && chimeSpeaks(rules, now.hour, now.minute))
        routines.spawn(Routine::announcement, announceNow(platform));
}

}  // namespace vintaro
