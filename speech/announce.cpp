// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "speech/announce.h"

#include "speech/clips.h"

namespace vintaro {
namespace {

// The clip for a digit, or none when the clock hands us something the recordings don't cover.
template <std::size_t N>
const Clip* pick(const std::array<Clip, N>& clips, int i) {
    if (i < 0 || i >= static_cast<int>(N) || clips[i].resource.empty()) return nullptr;
    return &clips[i];
}

// Reads a two-digit number as tens then units: 十 三, 二十, 四十 七. Other numbers have no reading.
Task speakTensAndUnits(Platform& platform, int n, int pauseAfterUnits) {
    if (n < 10 || n > 99) co_return;
    const int tens = n / 10;
    const int units = n % 10;
    if (const Clip* clip = pick(clipTens, tens)) {
        platform.playClip(*clip);
        co_await platform.pauseMs(tens > 1 ? 1000 : 800);
    }
    if (units != 0) {
        platform.playClip(clipDigit[units]);
        co_await platform.pauseMs(pauseAfterUnits);
    }
}

}  // namespace

Task announceTime(Platform& platform, int hour, int minute) {
    platform.playClip(clipIntroA);
    co_await platform.pauseMs(500);
    platform.playClip(clipIntroB);
    co_await platform.pauseMs(2000);
    co_await speakHour(platform, hour);
    co_await speakMinute(platform, minute);
}

Task announceNow(Platform& platform) {
    const DateTime now = platform.nowDateTime();
    return announceTime(platform, now.hour, now.minute);
}

Task speakHour(Platform& platform, int n) {
    if (n >= 10) {
        co_await speakTensAndUnits(platform, n, 500);
    } else if (const Clip* digit = pick(clipDigit, n)) {
        platform.playClip(*digit);
        co_await platform.pauseMs(500);
    }
    platform.playClip(clipHourWord);
    co_await platform.pauseMs(500);
}

// Minutes below ten are read with a leading zero: 零 五.
Task speakMinute(Platform& platform, int n) {
    if (n >= 10) {
        co_await speakTensAndUnits(platform, n, 800);
    } else if (const Clip* digit = pick(clipDigit, n)) {
        platform.playClip(clipDigit[0]);
        co_await platform.pauseMs(500);
        platform.playClip(*digit);
        co_await platform.pauseMs(500);
    }
    // No pause after the last word: the announcement ends while it is still being spoken.
    platform.playClip(clipMinuteWord);
}

}  // namespace vintaro
