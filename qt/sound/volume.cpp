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

void scaleSamples(std::vector<std::int16_t>& samples, double factor) {
    if (factor >= 1.0) return;
    factor = std::max(factor, 0.0);
    for (std::int16_t& s : samples) s = static_cast<std::int16_t>(std::lround(s * factor));
}

}  // namespace vintaro
