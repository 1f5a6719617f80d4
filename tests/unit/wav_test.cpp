// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Reading WAV images: the clips as committed, and damaged or unusual images.

#include "platform/wav.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "speech/clips.h"

namespace vintaro {
namespace {

using Bytes = std::vector<std::uint8_t>;

// RIFF numbers are little-endian, so the low byte goes first whatever the byte order of the
// machine running the test.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Writes the declared size as given, even if it differs from the body, and adds no pad byte; the
// damaged images are built with this. The id must have at least four characters, of which exactly
// four are copied, hence the trailing space in "fmt ".
void chunk(Bytes& b, const char* id, const Bytes& body, std::uint32_t declared) {
    b.insert(b.end(), id, id + 4);
    put32(b, declared);
    b.insert(b.end(), body.begin(), body.end());
}
// The well-formed variant. The pad byte after an odd body is not counted in the size: five bytes
// are declared as 5 but take up 6.
void chunk(Bytes& b, const char* id, const Bytes& body) {
    chunk(b, id, body, static_cast<std::uint32_t>(body.size()));
    if (body.size() % 2) b.push_back(0);  // pad byte
}
// The 16 byte body of a plain PCM format chunk. Byte rate and frame size are derived from the
// other values, so they agree with them: 48000 Hz, 2 channels and 16 bits give 192000 bytes per
// second and 4 bytes per frame.
Bytes fmt(std::uint16_t tag = 1, std::uint16_t channels = 1, std::uint32_t rate = 11025, std::uint16_t bits = 8) {
    Bytes f;
    put16(f, tag);
    put16(f, channels);
    put32(f, rate);
    put32(f, rate * channels * bits / 8);
    put16(f, static_cast<std::uint16_t>(channels * bits / 8));
    put16(f, bits);
    return f;
}
Bytes riff(const Bytes& chunks) {
    Bytes b{'R', 'I', 'F', 'F'};
    // The RIFF size covers the four bytes of "WAVE" and the chunks, but not the eight bytes of
    // "RIFF" and the size itself.
    put32(b, static_cast<std::uint32_t>(chunks.size() + 4));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

// A whole image from its chunks, in order.
Bytes wave(std::initializer_list<std::pair<const char*, Bytes>> chunks) {
    Bytes all;
    for (const auto& [id, body] : chunks) chunk(all, id, body);
    return riff(all);
}

// Five 8-bit samples. The odd length makes the padding chunk() add a byte after them, which must
// not turn up among the samples read.
const Bytes kSamples{128, 140, 150, 140, 128};

// A reader that moved on by the declared 5 bytes instead of 6 would take the pad byte for the
// start of the next chunk id and miss the format chunk.
TEST(Wav, SkipsExtraChunksIncludingOddSizedOnes) {
    const Bytes image = wave({
        {"LIST", Bytes{'I', 'N', 'F', 'O', 'a'}},  // odd size, padded
        {"fmt ", fmt()},
        {"fact", Bytes{5, 0, 0, 0}},
        {"data", kSamples},
    });  // the samples point into it
    const WavResult r = readWav(image);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image.sampleRate, 11025);
    EXPECT_EQ(r.image.channels, 1);
    EXPECT_EQ(r.image.bitsPerSample, 8);
    EXPECT_EQ(Bytes(r.image.samples.begin(), r.image.samples.end()), kSamples);
}

TEST(Wav, DamagedImagesGiveOneClearErrorAndNoOverread) {
    // A data chunk that claims `declared` bytes while five are there. No pad byte is written,
    // which is why the messages say 5 present.
    auto withData = [](std::uint32_t declared) {
        Bytes chunks;
        chunk(chunks, "fmt ", fmt());
        chunk(chunks, "data", kSamples, declared);
        return riff(chunks);
    };
    // An image with a single chunk whose declared size need not match its body.
    auto only = [](const char* id, const Bytes& body, std::uint32_t declared) {
        Bytes chunks;
        chunk(chunks, id, body, declared);
        return riff(chunks);
    };
    struct Case {
        const char* what;
        Bytes image;
        const char* error;
    };
    // Several rows fix which error wins. A format chunk cut off by the end of the image is
    // reported as too short, while another chunk in that state runs past the end. The size
    // 0xFFFFFFFF would wrap if added to an offset in 32 bits.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE image"},
        {"not RIFF", Bytes(64, 'x'), "not a RIFF/WAVE image"},
        {"truncated data", withData(4000), "data chunk is truncated: 4000 bytes declared, 5 present"},
        {"huge data size", withData(0xFFFFFFFF), "data chunk is truncated: 4294967295 bytes declared, 5 present"},
        {"compressed", wave({{"fmt ", fmt(2)}, {"data", kSamples}}), "format tag 2 is not plain PCM"},
        {"24-bit", wave({{"fmt ", fmt(1, 1, 11025, 24)}, {"data", kSamples}}), "24 bits per sample"},
        {"short fmt", only("fmt ", Bytes(8, 0), 8), "fmt chunk is too short"},
        {"fmt cut off", only("fmt ", Bytes(6, 0), 16), "fmt chunk is too short"},
        {"data first", wave({{"data", kSamples}, {"fmt ", fmt()}}), "data chunk before the fmt chunk"},
        {"no data", wave({{"fmt ", fmt()}}), "no data chunk"},
        {"chunk past end", only("LIST", Bytes(4, 0), 1000), "chunk runs past the end of the image"},
    };
    for (const Case& c : cases) {
        const WavResult r = readWav(c.image);
        EXPECT_EQ(r.error, c.error) << c.what;
    }
}

// A WAVE_FORMAT_EXTENSIBLE "fmt " chunk whose sub-format GUID starts with `subformat` (1: PCM, 3: float).
Bytes extensible(std::uint16_t subformat, std::uint16_t channels = 1, std::uint32_t rate = 11025,
                 std::uint16_t bits = 8) {
    Bytes f = fmt(0xFFFE, channels, rate, bits);
    // The size of the extension that follows: 2 bytes of valid bits, 4 of channel mask and 16 of
    // sub-format.
    put16(f, 22);    // cbSize
    put16(f, bits);  // valid bits
    put32(f, 0);     // channel mask
    put16(f, subformat);
    // These 14 bytes complete the 16 byte sub-format begun by the two above.
    f.insert(f.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71});
    return f;
}

// What the program plays, from the built-in clips or the user's voice folder: what passes is played as it
// is, what fails is named in one message.
TEST(Wav, PlaysWhatTheSoundOutputTakesAndNamesWhatItRefuses) {
    // `seconds` of 16-bit silence in the given layout.
    auto pcm16 = [](std::uint16_t channels, std::uint32_t rate, double seconds, std::size_t extra = 0) {
        // The time is cut to whole frames before it is multiplied by the frame size, so only
        // `extra` can leave a partial frame: 0.5 s of stereo at 8000 Hz is 16000 bytes, and 3
        // extra make 16003. Within this test the lambda hides the pcm16() that the next test
        // calls.
        const auto bytes = static_cast<std::size_t>(seconds * rate) * channels * 2 + extra;
        return wave({{"fmt ", fmt(1, channels, rate, 16)}, {"data", Bytes(bytes, 0)}});
    };
    const Bytes good = pcm16(1, 22050, 1.0);
    // Cuts the end off without touching the header, which still declares 44100 bytes.
    const Bytes truncated(good.begin(), good.end() - 100);
    Bytes junk(4096);
    // Scrambled but the same on each run, so a failure can be repeated. The first byte is 0, so
    // the image cannot start with "RIFF".
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
    struct Case {
        const char* what;
        Bytes image;
        const char* error;  // empty: played
        std::size_t sampleBytes = 0;
    };
    // The length in a message is rounded up: 80001 frames at 8000 Hz are 10.000125 seconds and
    // read as 10.1, never as "10.0 seconds long, more than 10". The row with 3 channels holds less
    // than one frame, so the channel count has to be refused before the samples are counted.
    const Case cases[] = {
        {"mono 16-bit 22050 Hz, 1 s", good, "", 44100},
        {"stereo 48 kHz, exactly 10 s", pcm16(2, 48000, 10.0), "", 1920000},
        {"mono 8 kHz, 8-bit", wave({{"fmt ", fmt(1, 1, 8000, 8)}, {"data", kSamples}}), "", 5},
        {"extensible, PCM inside", wave({{"fmt ", extensible(1)}, {"data", kSamples}}), "", 5},
        {"half a frame at the end is left out", pcm16(2, 8000, 0.5, 3), "", 16000},
        {"float", wave({{"fmt ", fmt(3, 1, 22050, 32)}, {"data", kSamples}}), "format tag 3 is not plain PCM"},
        {"extensible, float inside", wave({{"fmt ", extensible(3)}, {"data", kSamples}}),
         "format tag 3 is not plain PCM"},
        {"4 kHz", pcm16(1, 4000, 1.0), "sample rate 4000 Hz, not 8000 to 48000"},
        {"96 kHz", pcm16(1, 96000, 1.0), "sample rate 96000 Hz, not 8000 to 48000"},
        {"3 channels", wave({{"fmt ", fmt(1, 3, 22050, 16)}, {"data", kSamples}}), "3 channels"},
        {"11 s", pcm16(1, 8000, 11.0), "11.0 seconds long, more than 10"},
        {"10 s and a frame", pcm16(1, 8000, 10.0, 2), "10.1 seconds long, more than 10"},
        {"truncated", truncated, "data chunk is truncated: 44100 bytes declared, 44000 present"},
        {"no samples", wave({{"fmt ", fmt()}, {"data", {}}}), "no samples"},
        {"less than a frame", wave({{"fmt ", fmt(1, 2, 22050, 16)}, {"data", Bytes(3, 0)}}), "no samples"},
        {"junk", junk, "not a RIFF/WAVE image"},
    };
    for (const Case& c : cases) {
        const WavResult r = readWav(c.image);
        EXPECT_EQ(r.error, c.error) << c.what;
        // A refused image is judged by its message alone; its sampleBytes stays at the default 0.
        if (r.ok()) {
            EXPECT_EQ(r.image.samples.size(), c.sampleBytes) << c.what;
        }
    }
}

// The samples the sound output is given: 16-bit numbers whatever the file holds, 8-bit ones moved to
// the same scale (their silence, 128, is 0), stereo frames kept interleaved.
TEST(Wav, SamplesComeOutAsSigned16Bit) {
    struct Case {
        const char* what;
        Bytes image;
        std::vector<std::int16_t> samples;
    };
    // An 8-bit value v becomes (v - 128) * 256, so 255 gives 127 * 256 = 32512, not 32767. In the
    // last row a stereo 16-bit frame takes 4 bytes, so the fifth byte is dropped.
    const Case cases[] = {
        {"8-bit: silence, the extremes, a step", wave({{"fmt ", fmt(1, 1, 11025, 8)}, {"data", Bytes{128, 0, 255, 129}}}),
         {0, -32768, 32512, 256}},
        {"16-bit little-endian", wave({{"fmt ", fmt(1, 1, 22050, 16)}, {"data", Bytes{0, 0, 0xff, 0x7f, 0, 0x80, 0xfe, 0xff}}}),
         {0, 32767, -32768, -2}},
        {"stereo 8-bit keeps left, right", wave({{"fmt ", fmt(1, 2, 8000, 8)}, {"data", Bytes{0, 255, 128, 128}}}),
         {-32768, 32512, 0, 0}},
        {"16-bit, half a frame left out", wave({{"fmt ", fmt(1, 2, 8000, 16)}, {"data", Bytes{1, 0, 2, 0, 3}}}), {1, 2}},
    };
    for (const Case& c : cases) {
        const WavResult r = readWav(c.image);
        ASSERT_TRUE(r.ok()) << c.what << ": " << r.error;
        EXPECT_EQ(pcm16(r.image), c.samples) << c.what;
    }
}

// The committed clips: plain PCM, mono, 11025 Hz, 16-bit, each short enough to end before the pause
// that follows it in the announcement.
TEST(Clips, EveryClipHasTheFormatAndFitsItsPause) {
    // Limits in seconds for words whose pause is not the usual half second. A digit such as 七 is
    // followed by 500 ms in some times and 800 ms in others, so it is left to the stricter 0.5
    // below.
    const std::map<std::string_view, double> limit{
        {"提示音", 0.5}, {"现在时间", 2.0}, {"十", 0.8}, {"二十", 1.0}, {"三十", 1.0}, {"四十", 1.0}, {"五十", 1.0},
    };
    for (const Clip* clip : allClips) {
        SCOPED_TRACE(std::string(clip->word));
        // The clip is read from the source tree, not from the program's resources: the first two
        // characters of the resource path are dropped and the rest is taken as a path below
        // assets.
        const std::string path = std::string(VINTARO_SOURCE_DIR "/assets/") + std::string(clip->resource.substr(2));
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const Bytes bytes{std::istreambuf_iterator<char>(in), {}};
        const WavResult r = readWav(bytes);
        ASSERT_TRUE(r.ok()) << r.error;
        // Offset 20 is 12 bytes of RIFF header plus 8 of chunk header, so the format chunk must
        // come first. The raw byte is checked because readWav also accepts PCM inside an
        // extensible format, which the clips must not use.
        EXPECT_EQ(bytes[20], 1);  // format tag 1 in the first fmt chunk
        EXPECT_EQ(r.image.channels, 1);
        EXPECT_EQ(r.image.sampleRate, 11025);
        EXPECT_EQ(r.image.bitsPerSample, 16);
        // The sample size is in bytes, so a second of mono 16-bit sound is 22050 of them.
        const double seconds = static_cast<double>(r.image.samples.size()) / 2 / 11025;
        const auto l = limit.find(clip->word);
        EXPECT_LE(seconds, l == limit.end() ? 0.5 : l->second);
        EXPECT_GE(seconds, 0.1) << "nothing recorded";
    }
}

}  // namespace
}  // namespace vintaro
