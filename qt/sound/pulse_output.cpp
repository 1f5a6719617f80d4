// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Sound output through the desktop's PulseAudio server (PipeWire serves the same protocol).
//
// libpulse-simple is opened when the first clip plays, not linked: the program starts without it and
// its client threads. A worker thread writes the samples; a new clip flushes what is still queued, so one
// voice speaks at a time. A few seconds after the last clip the stream is freed, the connection closed
// and the thread ends, so the idle program wakes once a second again.

#include <QLibrary>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "qt/common/log.h"
#include "qt/sound/sound_output.h"

namespace vintaro {
namespace {

struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_free) close = nullptr;

    static const PulseSimple* load() {
        static const std::optional<PulseSimple> api = []() -> std::optional<PulseSimple> {
            QLibrary library(QStringLiteral("pulse-simple"), 0);
            if (!library.load()) return std::nullopt;
            PulseSimple p;
            p.open = reinterpret_cast<decltype(p.open)>(library.resolve("pa_simple_new"));
            p.write = reinterpret_cast<decltype(p.write)>(library.resolve("pa_simple_write"));
            p.flush = reinterpret_cast<decltype(p.flush)>(library.resolve("pa_simple_flush"));
            p.close = reinterpret_cast<decltype(p.close)>(library.resolve("pa_simple_free"));
            if (!p.open || !p.write || !p.flush || !p.close) return std::nullopt;
            return p;
        }();
        return api ? &*api : nullptr;
    }
};

class PulseOutput final : public SoundOutput {
public:
    ~PulseOutput() override {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    void play(std::span<const std::uint8_t> samples, PcmFormat format) override {
        {
            std::lock_guard lock(mutex_);
            next_.assign(samples.begin(), samples.end());
            scaleSamples(next_, format.bitsPerSample, volume_);
            nextFormat_ = format;
            hasNext_ = true;
            if (!running_) {
                if (worker_.joinable()) worker_.join();  // a worker that let go; it has ended or is ending
                running_ = true;
                worker_ = std::thread([this] { run(); });
            }
        }
        wake_.notify_all();
    }

private:
    // The worker: plays what it is given, in small pieces so that a new clip is taken up at once.
    void run() {
        const PulseSimple* api = PulseSimple::load();
        pa_simple* stream = nullptr;
        std::optional<PcmFormat> streamFormat;
        std::vector<std::uint8_t> clip;
        std::size_t at = 0;
        auto idleSince = std::chrono::steady_clock::now();
        std::unique_lock lock(mutex_);
        while (!quit_) {
            if (hasNext_) {
                clip.swap(next_);
                const PcmFormat format = nextFormat_;
                hasNext_ = false;
                at = 0;
                lock.unlock();
                if (stream && streamFormat != format) {
                    api->close(stream);
                    stream = nullptr;
                }
                if (stream) api->flush(stream, nullptr);  // one voice: what still plays stops here
                if (!stream) stream = open(api, format);
                streamFormat = format;
                lock.lock();
                if (!stream) clip.clear();
            }
            if (at < clip.size()) {
                // Pieces of about 20 ms; between them a new clip can take over.
                const std::size_t piece = std::min<std::size_t>(clip.size() - at, bytesPerSecond(*streamFormat) / 50);
                lock.unlock();
                const bool written = api->write(stream, clip.data() + at, piece, nullptr) >= 0;
                lock.lock();
                at = written ? at + piece : clip.size();
                if (at >= clip.size()) idleSince = std::chrono::steady_clock::now();
                continue;
            }
            // Nothing to write: wait for the next clip, or let go once it has been quiet long enough (the
            // last piece written has played out well within that time).
            const auto releaseAt = idleSince + std::chrono::milliseconds(kSoundReleaseMs);
            if (!wake_.wait_until(lock, releaseAt, [this] { return hasNext_ || quit_; })) break;
        }
        running_ = false;
        lock.unlock();
        if (stream) api->close(stream);
    }

    static std::size_t bytesPerSecond(const PcmFormat& f) {
        return static_cast<std::size_t>(f.sampleRate) * f.channels * (f.bitsPerSample / 8);
    }

    pa_simple* open(const PulseSimple* api, const PcmFormat& format) {
        if (!api) {
            if (!warnedNoServer_.exchange(true))
                qCWarning(lcVintaro, "libpulse-simple.so.0 is missing; the time will not be spoken");
            return nullptr;
        }
        const pa_sample_spec samples{format.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                  static_cast<std::uint32_t>(format.sampleRate),
                                  static_cast<std::uint8_t>(format.channels)};
        // A short buffer that starts playing after 20 ms: the pauses between clips are the pacing.
        const auto ms = [&](int n) { return static_cast<std::uint32_t>(bytesPerSecond(format) * n / 1000); };
        const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), ms(100), ms(20), ms(20), static_cast<std::uint32_t>(-1)};
        int error = 0;
        pa_simple* stream = api->open(nullptr, "Kestu Vintaro", PA_STREAM_PLAYBACK, nullptr, "spoken time", &samples,
                                      nullptr, &buffer, &error);
        if (!stream && !warnedNoServer_.exchange(true))
            qCWarning(lcVintaro, "no sound server (error %d); the time will not be spoken", error);
        return stream;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    std::vector<std::uint8_t> next_;
    PcmFormat nextFormat_{};
    bool hasNext_ = false;
    bool running_ = false;
    bool quit_ = false;
    std::atomic<bool> warnedNoServer_ = false;
};

}  // namespace

std::unique_ptr<SoundOutput> makeSoundOutput() { return std::make_unique<PulseOutput>(); }

}  // namespace vintaro
