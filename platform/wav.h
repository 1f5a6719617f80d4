#pragma once
// Reads a WAV image held in memory: RIFF/WAVE with a "fmt " and a "data" chunk. Other chunks (LIST,
// fact, ...) are skipped, odd-sized chunks keep their pad byte. Every length is checked against the
// buffer, so a damaged image yields an error message, never a read past its end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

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

// Accepts plain PCM (format 1), mono or stereo, 8 or 16 bits.
WavResult readWav(std::span<const std::uint8_t> bytes);

}  // namespace vintaro
