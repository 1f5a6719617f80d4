// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Sound output for the clips. The program is silent all day but for the announcements, so the output
// connects to the sound server on the first clip and lets go of it (and of every thread it started) a
// few seconds after the last one; nothing of it is loaded at start.

#include <cstdint>
#include <memory>
#include <span>

namespace vintaro {

struct PcmFormat {
    int sampleRate;
    int channels;
    int bitsPerSample;  // 8 (unsigned) or 16 (signed little-endian)
    bool operator==(const PcmFormat&) const = default;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the samples at once, cutting off whatever still plays. The samples are copied.
    virtual void play(std::span<const std::uint8_t> samples, PcmFormat format) = 0;
    // Scales the samples of the clips that start from now on (1: as recorded).
    void setVolume(double factor) { volume_ = factor; }

protected:
    double volume_ = 1.0;
};

// The factor on the samples for a volume in percent. The desktop's volume controls (PulseAudio's and
// PipeWire's) count on a cubic scale, so that equal steps sound like equal steps: 50 % is an eighth of
// the amplitude (-18 dB), as it is in the desktop's mixer.
double volumeFactor(int percent);

// Scales PCM samples in place by `factor` (at most 1): 8-bit unsigned around their middle 128, 16-bit
// signed little-endian around 0.
void scaleSamples(std::span<std::uint8_t> samples, int bitsPerSample, double factor);

// The desktop's sound server (PulseAudio or PipeWire's PulseAudio service on Linux).
std::unique_ptr<SoundOutput> makeSoundOutput();

// How long the output stays connected after the last clip has ended.
inline constexpr int kSoundReleaseMs = 3000;

}  // namespace vintaro
