// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The voice's volume, applied to the samples themselves: the simple PulseAudio API has no stream volume.

#include <algorithm>
#include <cmath>

#include "qt/sound/sound_output.h"

namespace vintaro {

double volumeFactor(int percent) {
    const double share = std::clamp(percent, 0, 100) / 100.0;
    return share * share * share;
}

void scaleSamples(std::span<std::uint8_t> samples, int bitsPerSample, double factor) {
    if (factor >= 1.0) return;
    factor = std::max(factor, 0.0);
    if (bitsPerSample == 8) {
        for (std::uint8_t& s : samples) s = static_cast<std::uint8_t>(128 + std::lround((s - 128) * factor));
        return;
    }
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const auto value = static_cast<std::int16_t>(samples[i] | samples[i + 1] << 8);
        const auto scaled = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * factor)));
        samples[i] = static_cast<std::uint8_t>(scaled & 0xff);
        samples[i + 1] = static_cast<std::uint8_t>(scaled >> 8);
    }
}

}  // namespace vintaro
