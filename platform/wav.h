// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Reads a WAV image held in memory: RIFF/WAVE with a "fmt " and a "data" chunk. Other chunks (LIST,
// fact, ...) are skipped, odd-sized chunks keep their pad byte. Every length is checked against the
// buffer, so a damaged image yields an error message, never a read past its end. The same check guards
// the built-in clips and the ones a user puts in the voice folder: what passes, the sound output plays.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vintaro {

struct WavImage {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::span<const std::uint8_t> samples;  // points into the image
};

struct WavResult {
    WavImage image;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

// The longest clip the program plays; a longer one is refused, not cut.
inline constexpr int kMaxClipSeconds = 10;
inline constexpr int kMinSampleRate = 8000;
inline constexpr int kMaxSampleRate = 48000;

// Accepts PCM (format tag 1, or WAVE_FORMAT_EXTENSIBLE holding PCM), mono or stereo, 8 or 16 bits,
// 8 to 48 kHz, at least one frame and at most kMaxClipSeconds long. A partial frame at the end of the
// data is left out of the samples.
WavResult readWav(std::span<const std::uint8_t> bytes);

// The image's samples as signed 16-bit numbers, frames interleaved as they are: the one format the sound
// output plays, whatever the server. 8-bit samples (unsigned, silence at 128) are moved to the same
// scale, so 128 gives 0 and 0 gives -32768.
std::vector<std::int16_t> pcm16(const WavImage& image);

}  // namespace vintaro
