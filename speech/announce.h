// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/task.h"
#include "platform/platform.h"

namespace vintaro {

// Speaks `hour` (0–23) and `minute` (0–59) after the two opening phrases: "十 三 点 零 五 分" for 13:05.
// Takes about five seconds of pauses.
Task announceTime(Platform& platform, int hour, int minute);

// The current time, spoken (the chimes, and a request to say the time now).
Task announceNow(Platform& platform);

// "十 三 点" for 13; "零 五 分" for 5 minutes, with the pauses that pace them.
Task speakHour(Platform& platform, int n);
Task speakMinute(Platform& platform, int n);

}  // namespace vintaro
