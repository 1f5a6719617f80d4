// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// What the sound output asks of the server, on a stand-in for libpulse-simple that records the calls:
// the stream's format, the samples and the silence between and after the clips, and a clean end.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "qt/sound/pulse_output.h"

namespace vintaro {
namespace {

// The calls the output made, in order. Writes are kept whole; a write of silence can be held until the
// test lets it go, so that a clip can be given while the silence plays.
struct FakeServer {
    struct Call {
        std::string what;  // open, write, flush, drain, close
        std::vector<std::int16_t> samples;
        pa_sample_spec sample{};
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Call> calls;
    bool holdSilence = false;
    bool heldInSilence = false;
    bool refuse = false;  // open fails, as without a server
    int writesBeforeFailing = -1;  // then every write fails, as when the server went away

    void add(Call call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
        changed.notify_all();
    }
    bool waitFor(const std::function<bool()>& done) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), done);
    }
    // The calls' names, with the samples of consecutive writes joined into one.
    std::vector<std::string> names() {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.what != "write" || out.empty() || out.back() != "write") out.push_back(c.what);
        return out;
    }
    std::vector<std::int16_t> written() {
        std::lock_guard lock(mutex);
        std::vector<std::int16_t> all;
        for (const Call& c : calls) all.insert(all.end(), c.samples.begin(), c.samples.end());
        return all;
    }
    std::vector<pa_sample_spec> opened() {
        std::lock_guard lock(mutex);
        std::vector<pa_sample_spec> streams;
        for (const Call& c : calls)
            if (c.what == "open") streams.push_back(c.sample);
        return streams;
    }
    bool closed(int times) {
        return waitFor([&] {
            return std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.what == "close"; }) >= times;
        });
    }
};

FakeServer* server = nullptr;

pa_simple* fakeOpen(const char*, const char*, pa_stream_direction_t, const char*, const char*, const pa_sample_spec* ss,
                    const pa_channel_map*, const pa_buffer_attr*, int* error) {
    server->add({"open", {}, *ss});
    if (server->refuse) {
        *error = 6;  // PA_ERR_CONNECTIONREFUSED
        return nullptr;
    }
    return reinterpret_cast<pa_simple*>(server);
}
int fakeWrite(pa_simple*, const void* data, size_t bytes, int*) {
    std::vector<std::int16_t> samples(bytes / 2);
    std::memcpy(samples.data(), data, bytes);
    const bool silent = std::all_of(samples.begin(), samples.end(), [](std::int16_t v) { return v == 0; });
    server->add({"write", samples, {}});
    std::unique_lock lock(server->mutex);
    if (server->writesBeforeFailing >= 0 && server->writesBeforeFailing-- == 0) {
        server->writesBeforeFailing = 0;
        return -1;
    }
    if (silent && server->holdSilence) {
        server->heldInSilence = true;
        server->changed.notify_all();
        server->changed.wait(lock, [] { return !server->holdSilence; });
    }
    return 0;
}
int fakeFlush(pa_simple*, int*) {
    server->add({"flush", {}, {}});
    return 0;
}
int fakeDrain(pa_simple*, int*) {
    server->add({"drain", {}, {}});
    return 0;
}
void fakeClose(pa_simple*) { server->add({"close", {}, {}}); }

const PulseSimple kFakeApi{fakeOpen, fakeWrite, fakeFlush, fakeDrain, fakeClose};

class PulseOutputTest : public ::testing::Test {
protected:
    PulseOutputTest() { server = &fake; }
    ~PulseOutputTest() override {
        output.reset();
        server = nullptr;
    }
    // Lets the held silence go on once the output has taken up what it was given since.
    void release() {
        std::lock_guard lock(fake.mutex);
        fake.holdSilence = false;
        fake.changed.notify_all();
    }
    void holdInSilence() {
        std::lock_guard lock(fake.mutex);
        fake.holdSilence = true;
    }
    bool heldInSilence() {
        return fake.waitFor([&] { return fake.heldInSilence; });
    }

    FakeServer fake;
    std::unique_ptr<SoundOutput> output = makePulseOutput(&kFakeApi);
};

// Samples 1, 2, 3, ...: never silence.
std::vector<std::int16_t> clip(std::size_t n, std::int16_t first = 1) {
    std::vector<std::int16_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::int16_t>(first + static_cast<int>(i % 1000));
    return v;
}

std::vector<std::int16_t> joined(std::initializer_list<std::vector<std::int16_t>> parts) {
    std::vector<std::int16_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<std::int16_t> silence(std::size_t n) { return std::vector<std::int16_t>(n, 0); }

TEST_F(PulseOutputTest, AClipIsFollowedBySilenceThenPlaysOutAndTheStreamCloses) {
    struct Case {
        PcmFormat format;
        std::size_t silentSamples;  // kSoundReleaseMs of them
    };
    for (const Case c : {Case{{11025, 1}, 33075}, Case{{48000, 2}, 288000}}) {
        SCOPED_TRACE(c.format.sampleRate);
        const std::vector<std::int16_t> words = clip(5000);
        output->play(words, c.format);
        ASSERT_TRUE(fake.closed(1));
        EXPECT_EQ(fake.names(), (std::vector<std::string>{"open", "write", "drain", "close"}));
        const pa_sample_spec stream = fake.opened().back();
        EXPECT_EQ(stream.format, PA_SAMPLE_S16LE) << "one format the servers fill alike";
        EXPECT_EQ(stream.rate, static_cast<std::uint32_t>(c.format.sampleRate));
        EXPECT_EQ(stream.channels, c.format.channels);
        const std::vector<std::int16_t> written = fake.written();
        std::lock_guard lock(fake.mutex);
        fake.calls.clear();
        EXPECT_EQ(written, joined({words, silence(c.silentSamples)}));
    }
}

TEST_F(PulseOutputTest, ANewClipCutsTheSilenceShortOnTheSameStream) {
    const std::vector<std::int16_t> first = clip(3000), second = clip(2000, 7);
    holdInSilence();
    output->play(first, {11025, 1});
    ASSERT_TRUE(heldInSilence());
    output->play(second, {11025, 1});
    release();
    ASSERT_TRUE(fake.closed(1));
    EXPECT_EQ(fake.names(), (std::vector<std::string>{"open", "write", "flush", "write", "drain", "close"}));
    // One 20 ms piece of silence went out before the second clip; after it the whole silence.
    EXPECT_EQ(fake.written(), joined({first, silence(220), second, silence(33075)}));
}

TEST_F(PulseOutputTest, AClipOfAnotherLayoutGetsAStreamOfItsOwn) {
    holdInSilence();
    output->play(clip(100), {11025, 1});
    ASSERT_TRUE(heldInSilence());
    output->play(clip(100), {22050, 2});
    release();
    ASSERT_TRUE(fake.closed(2));
    EXPECT_EQ(fake.names(), (std::vector<std::string>{"open", "write", "close", "open", "write", "drain", "close"}));
    EXPECT_EQ(fake.opened().back().rate, 22050u);
}

TEST_F(PulseOutputTest, AServerThatWentAwayIsLeftAndTheNextClipConnectsAnew) {
    fake.writesBeforeFailing = 1;
    output->play(clip(1000), {11025, 1});
    ASSERT_TRUE(fake.closed(1));
    {
        std::lock_guard lock(fake.mutex);
        fake.writesBeforeFailing = -1;
    }
    output->play(clip(100), {11025, 1});
    ASSERT_TRUE(fake.closed(2));
    EXPECT_EQ(fake.names(), (std::vector<std::string>{"open", "write", "close", "open", "write", "drain", "close"}));
}

TEST_F(PulseOutputTest, WithoutAServerNothingIsWrittenAndTheNextClipTriesAgain) {
    fake.refuse = true;
    output->play(clip(100), {11025, 1});
    ASSERT_TRUE(fake.waitFor([&] { return fake.calls.size() == 1; }));
    output->play(clip(100), {11025, 1});
    ASSERT_TRUE(fake.waitFor([&] { return fake.calls.size() == 2; }));
    EXPECT_EQ(fake.names(), (std::vector<std::string>{"open", "open"}));
}

}  // namespace
}  // namespace vintaro
