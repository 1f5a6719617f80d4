// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Sound output for the clips. The program is silent all day but for the announcements, so the output
// connects to the sound server on the first clip and lets go of it (and of every thread it started) a
// few seconds after the last one; nothing of it is loaded at start.

#include <cstdint>
#include <memory>
#include <vector>

namespace vintaro {

// The layout of the samples; they are always signed 16-bit numbers (platform/wav.h's pcm16).
struct PcmFormat {
    int sampleRate;
    int channels;
    bool operator==(const PcmFormat&) const = default;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the samples at once, cutting off whatever still plays.
    virtual void play(std::vector<std::int16_t> samples, PcmFormat format) = 0;
    // Scales the samples of the clips that start from now on (1: as recorded).
    void setVolume(double factor) { volume_ = factor; }

protected:
    double volume_ = 1.0;
};

// The factor on the samples for a volume in percent. The desktop's volume controls (PulseAudio's and
// PipeWire's) count on a cubic scale, so that equal steps sound like equal steps: 50 % is an eighth of
// the amplitude (-18 dB), as it is in the desktop's mixer.
double volumeFactor(int percent);

// Scales the samples in place by `factor` (at most 1), around their silence, 0.
void scaleSamples(std::vector<std::int16_t>& samples, double factor);

// The desktop's sound server (PulseAudio or PipeWire's PulseAudio service on Linux).
std::unique_ptr<SoundOutput> makeSoundOutput();

// How long the output goes on after a clip has ended: it plays silence that long, so the pauses between
// the words are silence the program wrote, then lets the stream play out, closes it and lets go of the
// server. Longer than the longest pause between two words (2 s), so one announcement is one stream.
inline constexpr int kSoundReleaseMs = 3000;

}  // namespace vintaro
