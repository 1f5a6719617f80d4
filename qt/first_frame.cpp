#include "qt/first_frame.h"

#include <QCryptographicHash>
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
constexpr char kMagic[8] = {'V', 'I', 'N', 'T', 'F', 'F', '0', '1'};

void digestOf(const QByteArray& key, unsigned char (&out)[32]) {
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    std::memcpy(out, digest.constData(), sizeof out);
}

}  // namespace

FirstFrame::FirstFrame(QString path) : path_(std::move(path)) {}

QString FirstFrame::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') +
           qs(kAppId) + QLatin1String("/first-frame");
}

// The pixels are read where the file is mapped, with no copy: the picture is drawn once and let go.
QImage FirstFrame::load(const QByteArray& key) const {
    auto file = std::make_unique<QFile>(path_);
    if (!file->open(QIODevice::ReadOnly) || file->size() < qint64(sizeof(Header))) return {};
    const uchar* data = file->map(0, file->size());
    if (!data) return {};
    Header header;
    std::memcpy(&header, data, sizeof header);
    unsigned char wanted[32];
    digestOf(key, wanted);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || std::memcmp(header.key, wanted, sizeof wanted) != 0)
        return {};
    const auto format = static_cast<QImage::Format>(header.format);
    if (header.width <= 0 || header.height <= 0 || header.width > 8192 || header.height > 8192 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        header.bytesPerLine != header.width * 4 || !(header.devicePixelRatio >= 1.0 && header.devicePixelRatio <= 8.0) ||
        file->size() != qint64(sizeof header) + qint64(header.bytesPerLine) * header.height)
        return {};
    QImage image(
        data + sizeof header, header.width, header.height, header.bytesPerLine, format,
        [](void* mapped) { delete static_cast<QFile*>(mapped); }, file.get());
    file.release();  // the image owns the mapping now
    image.setDevicePixelRatio(header.devicePixelRatio);
    return image;
}

void FirstFrame::save(const QByteArray& key, const QImage& image) const {
    if (image.isNull() || load(key) == image) return;
    const QImage kept = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    digestOf(key, header.key);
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
    file.commit();
}

}  // namespace vintaro
