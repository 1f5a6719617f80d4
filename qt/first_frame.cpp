#include "qt/first_frame.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>
#include <memory>

#include "core/version.h"
#include "qt/qtext.h"

namespace vintaro {
namespace {

// The file: this header, then the image's rows as they lie in memory.
struct Header {
    char magic[8];
    unsigned char key[32];  // SHA-256 of the key
    qint32 width, height, bytesPerLine, format;
    double devicePixelRatio;
};
constexpr char kMagic[8] = {'V', 'I', 'N', 'T', 'F', 'F', '0', '2'};
// After the rows: the font sources (one path to a line), their stamp and the clock's glyphs, each as a
// 32-bit length and its bytes.

// Each file's path, size and time of change: a file replaced, or a folder with a file added or taken away,
// has another.
QByteArray stampOf(const QStringList& paths) {
    QByteArray stamp;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        stamp += path.toUtf8() + ' ' + QByteArray::number(info.size()) + ' ' +
                 QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
    }
    return stamp;
}

QByteArray joined(const QStringList& paths) { return paths.join(QLatin1Char('\n')).toUtf8(); }

QByteArray digestOf(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

}  // namespace

FirstFrame::FirstFrame(QString path) : path_(std::move(path)) {}

QString FirstFrame::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') +
           qs(kAppId) + QLatin1String("/first-frame");
}

bool FirstFrame::Kept::isFor(const QByteArray& key) const {
    return !picture.isNull() && keyDigest == digestOf(key);
}

bool FirstFrame::Kept::drawnWith(const QStringList& fontSources) const {
    return !picture.isNull() && fontSourcesDigest == digestOf(joined(fontSources));
}

FirstFrame::Kept FirstFrame::load(const QByteArray& key) const {
    Kept kept = load();
    return kept.isFor(key) ? kept : Kept{};
}

// The pixels are read where the file is mapped, with no copy: the picture is drawn once and let go.
FirstFrame::Kept FirstFrame::load() const {
    auto file = std::make_unique<QFile>(path_);
    if (!file->open(QIODevice::ReadOnly) || file->size() < qint64(sizeof(Header))) return {};
    const uchar* data = file->map(0, file->size());
    if (!data) return {};
    Header header;
    std::memcpy(&header, data, sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return {};
    const auto format = static_cast<QImage::Format>(header.format);
    if (header.width <= 0 || header.height <= 0 || header.width > 8192 || header.height > 8192 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        header.bytesPerLine != header.width * 4 ||
        !(header.devicePixelRatio >= 1.0 && header.devicePixelRatio <= 8.0) ||
        file->size() < qint64(sizeof header) + qint64(header.bytesPerLine) * header.height)
        return {};
    const qint64 rest = qint64(sizeof header) + qint64(header.bytesPerLine) * header.height;
    Kept kept;
    const char* at = reinterpret_cast<const char*>(data) + rest;
    const char* const end = reinterpret_cast<const char*>(data) + file->size();
    // The parts are read where they lie: the clock's glyphs copy what they keep.
    const auto next = [&at, end](QByteArray& part) {
        quint32 size = 0;
        if (end - at < qint64(sizeof size)) return false;
        std::memcpy(&size, at, sizeof size);
        at += sizeof size;
        if (end - at < qint64(size)) return false;
        part = QByteArray::fromRawData(at, size);
        at += size;
        return true;
    };
    QByteArray sources, stamp, clock;
    if (!next(sources) || !next(stamp) || !next(clock) || at != end) return {};
    const QStringList paths = sources.isEmpty() ? QStringList() : QString::fromUtf8(sources).split(QLatin1Char('\n'));
    if (stampOf(paths) != stamp) return {};
    kept.fontSourcesDigest = digestOf(sources);
    kept.clock = ClockGlyphs::fromBytes(clock);
    kept.keyDigest = QByteArray(reinterpret_cast<const char*>(header.key), sizeof header.key);
    QImage image(
        data + sizeof header, header.width, header.height, header.bytesPerLine, format,
        [](void* mapped) { delete static_cast<QFile*>(mapped); }, file.get());
    file.release();  // the image owns the mapping now
    image.setDevicePixelRatio(header.devicePixelRatio);
    kept.picture = image;
    return kept;
}

void FirstFrame::save(const QByteArray& key, const QImage& image, const QStringList& fontSources,
                      const ClockGlyphs& clock) const {
    if (image.isNull()) return;
    const QImage kept = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    const QByteArray keyDigest = digestOf(key);
    std::memcpy(header.key, keyDigest.constData(), sizeof header.key);
    header.width = kept.width();
    header.height = kept.height();
    header.bytesPerLine = kept.bytesPerLine();
    header.format = kept.format();
    header.devicePixelRatio = kept.devicePixelRatio();
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(kept.constBits()), qint64(kept.bytesPerLine()) * kept.height());
    for (const QByteArray& part : {joined(fontSources), stampOf(fontSources), clock.toBytes()}) {
        const auto size = quint32(part.size());
        file.write(reinterpret_cast<const char*>(&size), sizeof size);
        file.write(part);
    }
    file.commit();
}

}  // namespace vintaro
