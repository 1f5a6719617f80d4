// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The recorded voice clips, each a WAV image embedded in the program.

#include <array>

#include "platform/platform.h"

namespace vintaro {

inline constexpr Clip clipIntroA{"提示音", ":/clips/intro_a.wav"};
inline constexpr Clip clipIntroB{"现在时间", ":/clips/intro_b.wav"};

inline constexpr std::array<Clip, 10> clipDigit{{
    {"零", ":/clips/digit_0.wav"},
    {"一", ":/clips/digit_1.wav"},
    {"二", ":/clips/digit_2.wav"},
    {"三", ":/clips/digit_3.wav"},
    {"四", ":/clips/digit_4.wav"},
    {"五", ":/clips/digit_5.wav"},
    {"六", ":/clips/digit_6.wav"},
    {"七", ":/clips/digit_7.wav"},
    {"八", ":/clips/digit_8.wav"},
    {"九", ":/clips/digit_9.wav"},
}};

// Indexed by the tens digit, 1 to 5; there is no clip for a tens digit of 0.
inline constexpr std::array<Clip, 6> clipTens{{
    {},
    {"十", ":/clips/tens_1.wav"},
    {"二十", ":/clips/tens_2.wav"},
    {"三十", ":/clips/tens_3.wav"},
    {"四十", ":/clips/tens_4.wav"},
    {"五十", ":/clips/tens_5.wav"},
}};

inline constexpr Clip clipHourWord{"点", ":/clips/hour_word.wav"};
inline constexpr Clip clipMinuteWord{"分", ":/clips/minute_word.wav"};

// Every clip once, for loading and checking them.
inline constexpr std::array<const Clip*, 19> allClips{
    &clipIntroA,   &clipIntroB,   &clipDigit[0], &clipDigit[1], &clipDigit[2],   &clipDigit[3], &clipDigit[4],
    &clipDigit[5], &clipDigit[6], &clipDigit[7], &clipDigit[8], &clipDigit[9],   &clipTens[1],  &clipTens[2],
    &clipTens[3],  &clipTens[4],  &clipTens[5],  &clipHourWord, &clipMinuteWord,
};

}  // namespace vintaro
