// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/sound/voice_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <span>

#include "core/version.h"
#include "platform/wav.h"
#include "qt/common/log.h"
#include "qt/common/qtext.h"

namespace vintaro {
namespace {

// Finds the user's replacement for a built-in voice clip, checks it and keeps its bytes in memory.
// VoiceFolder::find builds the path from the clip's base name, stats it, and compares device,
// inode, size and modification time with the verdict kept for that resource. Only without a match
// does it read the file through readSmallFile and parse it with readWav. Failed verdicts are kept
// too, so a bad file is not read again while those four values stay the same. The map's keys are
// string views, so the text behind a clip's resource must outlive the VoiceFolder.
std::int64_t modifiedNs(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// Reads a whole regular file of at most kMaxVoiceFileBytes; an empty `error` on success. The file is
// opened without blocking and checked on the open descriptor, so a FIFO or device put in its place
// never stalls the program.
QByteArray readSmallFile(const QByteArray& path, QString& error) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    QByteArray bytes;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        error = QStringLiteral("not a regular file");
    } else if (st.st_size > kMaxVoiceFileBytes) {
        error = QStringLiteral("%1 bytes, more than %2").arg(st.st_size).arg(kMaxVoiceFileBytes);
    } else {
        bytes.resize(static_cast<qsizetype>(st.st_size));
        qsizetype at = 0;
        // read may return less than was asked, so the loop goes on from `at`: of 1000 bytes with
        // 600 read first, the next call asks for 400. Bytes appended after the fstat are not read.
        while (at < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + at, static_cast<std::size_t>(bytes.size() - at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // an error, or a file that shrank while being read
            at += n;
        }
        if (at < bytes.size()) error = QStringLiteral("could not be read whole");
    }
    ::close(fd);
    return error.isEmpty() ? bytes : QByteArray();
}

}  // namespace

QString voiceFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
           qs(kAppId) + QStringLiteral("/voice");
}

bool openVoiceFolder() {
    const QString path = voiceFolderPath();
    if (!QDir().mkpath(path)) {
        qCWarning(lcVintaro).noquote() << QStringLiteral("cannot create the voice folder %1").arg(path);
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString voiceFileName(const Clip& clip) {
    const QString resource = qs(clip.resource);
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name. In "voice/intro_a.wav"
    // the slash is at 5 and mid(6) gives "intro_a.wav".
    return resource.mid(resource.lastIndexOf(QLatin1Char('/')) + 1);
}

VoiceFolder::VoiceFolder(QString path) : path_(std::move(path)) {}

const QByteArray* VoiceFolder::find(const Clip& clip) {
    const QString file = path_ + QLatin1Char('/') + voiceFileName(clip);
    const QByteArray native = QFile::encodeName(file);
    struct stat st {};
    // stat follows a symbolic link: a link to a clip elsewhere is the user's own choice.
    if (::stat(native.constData(), &st) != 0) {
        // Dropping the verdict frees its image, and a file that comes back is read and checked
        // anew.
        verdicts_.erase(clip.resource);
        return nullptr;
    }
    const auto known = verdicts_.find(clip.resource);
    if (known != verdicts_.end() && known->second.device == st.st_dev && known->second.inode == st.st_ino &&
        known->second.size == st.st_size && known->second.modifiedNs == modifiedNs(st))
        return known->second.playable ? &known->second.image : nullptr;

    // The stamp is the one taken before reading, so a file changed during the read differs from it
    // at the next stat and is read again.
    Verdict verdict{st.st_dev, st.st_ino, st.st_size, modifiedNs(st), false, {}};
    QString error;
    if (!S_ISREG(st.st_mode)) {
        error = QStringLiteral("not a regular file");
    } else {
        verdict.image = readSmallFile(native, error);
        if (error.isEmpty()) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(verdict.image.constData());
            const WavResult wav = readWav(std::span(data, static_cast<std::size_t>(verdict.image.size())));
            error = QString::fromStdString(wav.error);
        }
    }
    verdict.playable = error.isEmpty();
    if (!verdict.playable) {
        verdict.image.clear();
        qCWarning(lcVintaro).noquote()
            << QStringLiteral("voice clip %1 cannot be played (%2); the built-in clip speaks instead").arg(file, error);
    }
    // A map node stays in place when other clips are added, so the pointer handed out holds until
    // a later find for the same clip replaces or erases its verdict.
    Verdict& kept = verdicts_[clip.resource] = std::move(verdict);
    return kept.playable ? &kept.image : nullptr;
}

}  // namespace vintaro
