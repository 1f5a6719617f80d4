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
};

// The desktop's sound server (PulseAudio or PipeWire's PulseAudio service on Linux).
std::unique_ptr<SoundOutput> makeSoundOutput();

// How long the output stays connected after the last clip has ended.
inline constexpr int kSoundReleaseMs = 3000;

}  // namespace vintaro
