// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/common/icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>

#include "qt/common/qtext.h"
#include "ui/layout.h"

namespace vintaro {

const QIcon& appIcon() {
    static const QIcon icon = [] {
        // The icon's frames as raw pixels (pixel for pixel those of the icon file): the window shows the
        // icon before its first frame, and these need no image reader, which would first look through
        // every image plugin. The window, its taskbar entry, the tray and the notifications use three
        // sizes (Qt scales from the nearest), and a scaled screen takes the larger ones as well.
        const bool scaled = qGuiApp->devicePixelRatio() > 1.0;
        QIcon icon;
        for (int size : ui::kAppIconSizes)
            if (size <= 48 || scaled) icon.addPixmap(QPixmap::fromImage(iconFrame(size)));
        return icon;
    }();
    return icon;
}

QImage iconFrame(int size) {
    QFile file(qs(ui::kAppIconFrame).arg(size));
    if (!file.open(QIODevice::ReadOnly) || file.size() != qint64(size) * size * 4) return {};
    const QByteArray pixels = file.readAll();
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size, QImage::Format_RGBA8888).copy();
}

}  // namespace vintaro
