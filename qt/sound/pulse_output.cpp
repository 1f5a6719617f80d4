// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Sound output through the desktop's PulseAudio server (PipeWire serves the same protocol).
//
// libpulse-simple is opened when the first clip plays, not linked: the program starts without it and
// its client threads. A worker thread writes the samples; a new clip flushes what is still queued, so one
// voice speaks at a time.
//
// The stream is signed 16-bit (S16LE on every machine Linux desktops run on) whatever the clip, and never runs dry while it is open: after each clip
// the worker writes silence until the next one comes (kSoundReleaseMs at most), then waits for the
// stream to play out (drain), closes it and ends. A stream left to run dry is filled by the server, and
// servers fill alike only where the format's silence is zero: pipewire-pulse fills an unsigned 8-bit
// stream with zero bytes, which is full-scale negative DC, heard as a click at every word.

#include "qt/sound/pulse_output.h"

#include <QLibrary>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "qt/common/log.h"

namespace vintaro {

const PulseSimple* PulseSimple::load() {
    static const std::optional<PulseSimple> api = []() -> std::optional<PulseSimple> {
        QLibrary library(QStringLiteral("pulse-simple"), 0);
        if (!library.load()) return std::nullopt;
        PulseSimple p;
        p.open = reinterpret_cast<decltype(p.open)>(library.resolve("pa_simple_new"));
        p.write = reinterpret_cast<decltype(p.write)>(library.resolve("pa_simple_write"));
        p.flush = reinterpret_cast<decltype(p.flush)>(library.resolve("pa_simple_flush"));
        p.drain = reinterpret_cast<decltype(p.drain)>(library.resolve("pa_simple_drain"));
        p.close = reinterpret_cast<decltype(p.close)>(library.resolve("pa_simple_free"));
        if (!p.open || !p.write || !p.flush || !p.drain || !p.close) return std::nullopt;
        return p;
    }();
    return api ? &*api : nullptr;
}

namespace {

// The pieces the worker writes, in milliseconds: between them a new clip can take over.
constexpr int kPieceMs = 20;

class PulseOutput final : public SoundOutput {
public:
    // `api` is loaded by the worker when null and `load` is set (the program), else taken as it is.
    PulseOutput(const PulseSimple* api, bool load) : api_(api), load_(load) {}

    ~PulseOutput() override {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        if (worker_.joinable()) worker_.join();
    }

    void play(std::vector<std::int16_t> samples, PcmFormat format) override {
        {
            std::lock_guard lock(mutex_);
            next_ = std::move(samples);
            scaleSamples(next_, volume_);
            nextFormat_ = format;
            hasNext_ = true;
            if (!running_) {
                if (worker_.joinable()) worker_.join();  // a worker that let go; it has ended or is ending
                running_ = true;
                worker_ = std::thread([this] { run(); });
            }
        }
    }

private:
    // The worker: plays what it is given, then silence, in small pieces so that a new clip is taken up
    // at once; ends once the silence after the last clip has played out.
    void run() {
        const PulseSimple* api = load_ ? PulseSimple::load() : api_;
        pa_simple* stream = nullptr;
        std::optional<PcmFormat> streamFormat;
        std::vector<std::int16_t> clip;
        std::vector<std::int16_t> silence;
        std::size_t at = 0;           // samples of the clip written
        std::size_t silenceLeft = 0;  // samples of silence still to write after it
        std::unique_lock lock(mutex_);
        while (!quit_) {
            if (hasNext_) {
                clip.swap(next_);
                next_.clear();
                const PcmFormat format = nextFormat_;
                hasNext_ = false;
                lock.unlock();
                if (stream && streamFormat != format) {
                    api->close(stream);  // another layout: the new clip cuts off the old one as a flush would
                    stream = nullptr;
                }
                if (stream) api->flush(stream, nullptr);  // one voice: what still plays stops here
                if (!stream) stream = open(api, format);
                streamFormat = format;
                at = 0;
                silenceLeft = stream ? samplesIn(format, kSoundReleaseMs) : 0;
                silence.assign(samplesIn(format, kPieceMs), 0);
                lock.lock();
                if (!stream) clip.clear();
                continue;
            }
            if (at < clip.size() || silenceLeft > 0) {
                const std::size_t piece = silence.size();
                const bool inClip = at < clip.size();
                const std::size_t n = inClip ? std::min(piece, clip.size() - at) : std::min(piece, silenceLeft);
                const std::int16_t* data = inClip ? clip.data() + at : silence.data();
                lock.unlock();
                const bool written = api->write(stream, data, n * sizeof(std::int16_t), nullptr) >= 0;
                if (!written) {  // the server went away: the next clip connects anew
                    api->close(stream);
                    stream = nullptr;
                }
                lock.lock();
                if (!written) {
                    at = clip.size();
                    silenceLeft = 0;
                } else if (inClip) {
                    at += n;
                } else {
                    silenceLeft -= n;
                }
                continue;
            }
            // The clip and the silence after it are written: let them play out, unless a clip came.
            if (stream) {
                lock.unlock();
                api->drain(stream, nullptr);
                lock.lock();
                if (hasNext_) continue;
            }
            break;
        }
        running_ = false;
        lock.unlock();
        if (stream) api->close(stream);
    }

    static std::size_t samplesIn(const PcmFormat& f, int ms) {
        return static_cast<std::size_t>(f.sampleRate) * static_cast<std::size_t>(f.channels) *
               static_cast<std::size_t>(ms) / 1000;
    }

    pa_simple* open(const PulseSimple* api, const PcmFormat& format) {
        if (!api) {
            if (!warnedNoServer_.exchange(true))
                qCWarning(lcVintaro, "libpulse-simple.so.0 is missing; the time will not be spoken");
            return nullptr;
        }
        const pa_sample_spec samples{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(format.sampleRate),
                                     static_cast<std::uint8_t>(format.channels)};
        // A short buffer that starts playing after 20 ms, so a clip starts when it is given.
        const auto bytes = [&](int ms) { return static_cast<std::uint32_t>(samplesIn(format, ms) * sizeof(std::int16_t)); };
        const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), bytes(100), bytes(kPieceMs), bytes(kPieceMs),
                                    static_cast<std::uint32_t>(-1)};
        int error = 0;
        pa_simple* stream = api->open(nullptr, "Kestu Vintaro", PA_STREAM_PLAYBACK, nullptr, "spoken time", &samples,
                                      nullptr, &buffer, &error);
        if (!stream && !warnedNoServer_.exchange(true))
            qCWarning(lcVintaro, "no sound server (error %d); the time will not be spoken", error);
        return stream;
    }

    const PulseSimple* const api_;
    const bool load_;
    std::mutex mutex_;
    std::thread worker_;
    std::vector<std::int16_t> next_;
    PcmFormat nextFormat_{};
    bool hasNext_ = false;
    bool running_ = false;
    bool quit_ = false;
    std::atomic<bool> warnedNoServer_ = false;
};

}  // namespace

std::unique_ptr<SoundOutput> makeSoundOutput() { return std::make_unique<PulseOutput>(nullptr, true); }

std::unique_ptr<SoundOutput> makePulseOutput(const PulseSimple* api) {
    return std::make_unique<PulseOutput>(api, false);
}

}  // namespace vintaro
