#pragma once

#include <string>

#include "core/task.h"
#include "platform/platform.h"

namespace vintaro {

// Speaks the hour and minute of `timeText` ("2024年5月1日13时5分0秒"); an empty text stands for now,
// and is replaced by the text that was spoken. Takes about five seconds of pauses.
Task announceTime(Platform& platform, std::string& timeText);

// The current time, spoken (the chimes, and a request to say the time now).
Task announceNow(Platform& platform);

// "十 三 点" for 13; "零 五 分" for 5 minutes, with the pauses that pace them.
Task speakHour(Platform& platform, int n);
Task speakMinute(Platform& platform, int n);

}  // namespace vintaro
