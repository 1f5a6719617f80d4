#include "platform/wav.h"

#include <string_view>

namespace vintaro {
namespace {

std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool tagIs(const std::uint8_t* p, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(p), 4) == tag;
}

WavResult fail(std::string why) { return {{}, std::move(why)}; }

}  // namespace

WavResult readWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE"))
        return fail("not a RIFF/WAVE image");

    WavImage image;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + at;
        const std::uint32_t size = le32(header + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;

        if (tagIs(header, "fmt ")) {
            if (size < 16 || available < 16) return fail("fmt chunk is too short");
            const std::uint8_t* f = bytes.data() + body;
            if (le16(f) != 1) return fail("format tag " + std::to_string(le16(f)) + " is not plain PCM");
            image.channels = le16(f + 2);
            image.sampleRate = static_cast<int>(le32(f + 4));
            image.bitsPerSample = le16(f + 14);
            if (image.channels < 1 || image.channels > 2) return fail(std::to_string(image.channels) + " channels");
            if (image.bitsPerSample != 8 && image.bitsPerSample != 16)
                return fail(std::to_string(image.bitsPerSample) + " bits per sample");
            if (image.sampleRate < 1000 || image.sampleRate > 192000)
                return fail("sample rate " + std::to_string(image.sampleRate));
            haveFormat = true;
        } else if (tagIs(header, "data")) {
            if (!haveFormat) return fail("data chunk before the fmt chunk");
            if (size > available)
                return fail("data chunk is truncated: " + std::to_string(size) + " bytes declared, " +
                            std::to_string(available) + " present");
            image.samples = bytes.subspan(body, size);
            return {image, {}};
        }
        if (size > available) return fail("chunk runs past the end of the image");
        at = body + size + (size & 1);
    }
    return fail(haveFormat ? "no data chunk" : "no fmt chunk");
}

}  // namespace vintaro
