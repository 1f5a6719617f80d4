// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "platform/wav.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace vintaro {
namespace {

// Checks a WAV image held in memory and hands out its samples. The reader walks the chunks in file
// order, takes the encoding, channels, rate and sample width from the format chunk, and returns at
// the first data chunk with a view of its whole frames. Anything it refuses ends the walk at once
// with a message and an empty image. A separate step turns the view of an accepted image into
// 16-bit numbers, copying them out of the caller's buffer.
std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool tagIs(const std::uint8_t* p, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(p), 4) == tag;
}

WavResult fail(std::string why) { return {{}, std::move(why)}; }

// WAVE_FORMAT_EXTENSIBLE names its encoding by a GUID; PCM's begins with the old format tag 1.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint8_t kPcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The encoding of a "fmt " chunk of `size` bytes at `f`, with `available` bytes present.
std::uint16_t formatTag(const std::uint8_t* f, std::uint32_t size, std::size_t available) {
    // The caller has already made sure that 16 bytes are present; the fields beyond them are read
    // only after the check for 40.
    const std::uint16_t tag = le16(f);
    if (tag != kFormatExtensible) return tag;
    // cbSize 22, then valid bits, channel mask and the sub-format GUID
    if (size < 40 || available < 40 || le16(f + 16) < 22) return tag;
    const std::uint8_t* guid = f + 24;
    if (std::equal(std::begin(kPcmGuidTail), std::end(kPcmGuidTail), guid + 2)) return le16(guid);
    // An extensible format with some other GUID keeps its own tag, which is not kFormatPcm, so
    // readWav refuses it.
    return tag;
}

// Duration as text, for the message that refuses a long clip: "11.0". Rounded up, so a clip just over
// the limit never reads as being on it.
std::string seconds(std::size_t frames, int rate) {
    const auto r = static_cast<std::size_t>(rate);
    // Adding r - 1 makes the division round up: 80001 frames at 8000 Hz give 808009 / 8000 = 101
    // tenths, "10.1".
    const std::size_t tenths = (frames * 10 + r - 1) / r;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

WavResult readWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE"))
        return fail("not a RIFF/WAVE image");

    WavImage image;
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header takes 8 bytes; the condition also keeps the subtraction for `available` from
    // wrapping below zero.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + at;
        const std::uint32_t size = le32(header + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;

        if (tagIs(header, "fmt ")) {
            // The declared and the present length both count: the fields read below reach up to
            // byte 15 of the chunk.
            if (size < 16 || available < 16) return fail("fmt chunk is too short");
            const std::uint8_t* f = bytes.data() + body;
            const std::uint16_t tag = formatTag(f, size, available);
            if (tag != kFormatPcm) return fail("format tag " + std::to_string(tag) + " is not plain PCM");
            image.channels = le16(f + 2);
            // A rate too large for int turns negative here and fails the minimum check below.
            image.sampleRate = static_cast<int>(le32(f + 4));
            image.bitsPerSample = le16(f + 14);
            if (image.channels < 1 || image.channels > 2) return fail(std::to_string(image.channels) + " channels");
            if (image.bitsPerSample != 8 && image.bitsPerSample != 16)
                return fail(std::to_string(image.bitsPerSample) + " bits per sample");
            if (image.sampleRate < kMinSampleRate || image.sampleRate > kMaxSampleRate)
                return fail("sample rate " + std::to_string(image.sampleRate) + " Hz, not " +
                            std::to_string(kMinSampleRate) + " to " + std::to_string(kMaxSampleRate));
            haveFormat = true;
        } else if (tagIs(header, "data")) {
            // The frame size comes from the format; without it the division below would be by
            // zero.
            if (!haveFormat) return fail("data chunk before the fmt chunk");
            if (size > available)
                return fail("data chunk is truncated: " + std::to_string(size) + " bytes declared, " +
                            std::to_string(available) + " present");
            const std::size_t frameBytes = static_cast<std::size_t>(image.channels * image.bitsPerSample / 8);
            // Rounds down to whole frames: 10 bytes of 16-bit stereo, 4 bytes a frame, give 2
            // frames and leave 2 bytes out.
            const std::size_t frames = size / frameBytes;
            if (frames == 0) return fail("no samples");
            if (frames > static_cast<std::size_t>(kMaxClipSeconds) * static_cast<std::size_t>(image.sampleRate))
                return fail(seconds(frames, image.sampleRate) + " seconds long, more than " +
                            std::to_string(kMaxClipSeconds));
            // The samples are not copied, so the caller's buffer must outlive the returned image.
            image.samples = bytes.subspan(body, frames * frameBytes);
            return {image, {}};
        }
        if (size > available) return fail("chunk runs past the end of the image");
        // Chunks start at even offsets: a size of 5 moves on by 6 bytes after the header.
        at = body + size + (size & 1);
    }
    return fail(haveFormat ? "no data chunk" : "no fmt chunk");
}

std::vector<std::int16_t> pcm16(const WavImage& image) {
    std::vector<std::int16_t> out;
    if (image.bitsPerSample == 8) {
        out.reserve(image.samples.size());
        // Widened to int before the subtraction, so 255 gives 127 * 256 = 32512, within range.
        for (const std::uint8_t v : image.samples) out.push_back(static_cast<std::int16_t>((v - 128) * 256));
    } else if (image.bitsPerSample == 16) {
        out.reserve(image.samples.size() / 2);
        for (std::size_t i = 0; i + 1 < image.samples.size(); i += 2)
            out.push_back(static_cast<std::int16_t>(le16(image.samples.data() + i)));
    }
    return out;
}

}  // namespace vintaro
