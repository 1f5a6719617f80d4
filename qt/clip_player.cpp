/*
 * Opens a clip's resource, reads it as WAV and passes the samples with their format to the one
 * sound output made at construction; a clip that cannot be opened or read is logged and skipped,
 * so the caller learns nothing of it.
 */
#include "qt/clip_player.h"

#include <QFile>

#include "platform/wav.h"
#include "qt/log.h"
#include "qt/qtext.h"

namespace vintaro {

ClipPlayer::ClipPlayer() : output_(makeSoundOutput()) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::play(const Clip& clip) {
    const QString resource = qs(clip.resource);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcVintaro).noquote() << QStringLiteral("clip %1 is missing").arg(resource);
        return;
    }
    // An uncompressed embedded resource is mapped, not copied; a compressed one is read.
    QByteArray copy;
    // Null when the file cannot be mapped, and `bytes` then views `copy`. Either way it is only a
    // view, so `file` and `copy` must outlive the parsing.
    const uchar* mapped = file.map(0, file.size());
    if (!mapped) copy = file.readAll();
    const std::span<const std::uint8_t> bytes =
        mapped ? std::span<const std::uint8_t>(mapped, static_cast<std::size_t>(file.size()))
               : std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(copy.constData()),
                                               static_cast<std::size_t>(copy.size()));
    const WavResult wav = readWav(bytes);
    if (!wav.ok()) {
        qCWarning(lcVintaro).noquote()
            << QStringLiteral("clip %1 cannot be played: %2").arg(resource, QString::fromStdString(wav.error));
        return;
    }
    output_->play(wav.image.samples, {wav.image.sampleRate, wav.image.channels, wav.image.bitsPerSample});
}

}  // namespace vintaro
