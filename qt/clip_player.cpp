#include "qt/clip_player.h"

#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include "platform/wav.h"
#include "qt/log.h"
#include "qt/qtext.h"

namespace vintaro {

ClipPlayer::ClipPlayer() = default;

ClipPlayer::~ClipPlayer() {
    if (sink_) sink_->stop();
}

// Each clip gets a fresh sink: a PulseAudio stream restarted with stop()/start() shrinks its buffer on
// every restart until short clips no longer start at all.
bool ClipPlayer::startSink(int sampleRate, int channels, int bits) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (!warnedNoDevice_) qCWarning(lcVintaro, "no sound output device; the time will not be spoken");
        warnedNoDevice_ = true;
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(device, format);
    return true;
}

void ClipPlayer::play(const Clip& clip) {
    const QString resource = qs(clip.resource);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcVintaro).noquote() << QStringLiteral("clip %1 is missing").arg(resource);
        return;
    }
    const QByteArray bytes = file.readAll();
    const WavResult wav =
        readWav({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    if (!wav.ok()) {
        qCWarning(lcVintaro).noquote()
            << QStringLiteral("clip %1 cannot be played: %2").arg(resource, QString::fromStdString(wav.error));
        return;
    }
    // One voice: whatever is still playing stops here.
    if (sink_) sink_->stop();
    sink_.reset();
    if (!startSink(wav.image.sampleRate, wav.image.channels, wav.image.bitsPerSample)) return;
    samples_ = QByteArray(reinterpret_cast<const char*>(wav.image.samples.data()),
                          static_cast<qsizetype>(wav.image.samples.size()));
    buffer_ = std::make_unique<QBuffer>(&samples_);
    buffer_->open(QIODevice::ReadOnly);
    sink_->start(buffer_.get());
}

}  // namespace vintaro
