/*
 * The path is worked out afresh on each call, and the folder is made before it is opened, so the
 * file manager has something to show.
 */
#include "qt/voice_folder.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace vintaro {

QString voiceFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/io.github.kestu.Vintaro/voice");
}

void openVoiceFolder() {
    const QString path = voiceFolderPath();
    QDir().mkpath(path);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace vintaro
