// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/sound/clip_player.h"

#include <QFile>

#include "platform/wav.h"
#include "qt/common/log.h"
#include "qt/common/qtext.h"

namespace vintaro {
namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

ClipPlayer::ClipPlayer() : output_(makeSoundOutput()) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::setVolume(int percent) { output_->setVolume(volumeFactor(percent)); }

ClipSource ClipPlayer::play(const Clip& clip) {
    if (const QByteArray* own = voice_.find(clip)) {
        playImage(bytesOf(*own), voiceFileName(clip));
        return ClipSource::voiceFolder;
    }
    const QString resource = qs(clip.resource);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcVintaro).noquote() << QStringLiteral("clip %1 is missing").arg(resource);
        return ClipSource::builtIn;
    }
    // An uncompressed embedded resource is mapped, not copied; a compressed one is read.
    if (const uchar* mapped = file.map(0, file.size()))
        playImage({mapped, static_cast<std::size_t>(file.size())}, resource);
    else
        playImage(bytesOf(file.readAll()), resource);
    return ClipSource::builtIn;
}

void ClipPlayer::playImage(std::span<const std::uint8_t> bytes, const QString& name) {
    const WavResult wav = readWav(bytes);
    if (!wav.ok()) {
        qCWarning(lcVintaro).noquote()
            << QStringLiteral("clip %1 cannot be played: %2").arg(name, QString::fromStdString(wav.error));
        return;
    }
    output_->play(pcm16(wav.image), {wav.image.sampleRate, wav.image.channels});
}

}  // namespace vintaro
