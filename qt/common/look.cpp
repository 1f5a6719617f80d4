// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/common/look.h"

#include <QApplication>
#include <QColor>
#include <QStyle>
#include <QStyleFactory>

#include "ui/layout.h"

namespace vintaro {

QStyle* controlStyle() {
    static QStyle* const style = [] {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(qApp);
        return fusion;
    }();
    return style;
}

QPalette windowPalette() {
    // Worked out from two colours alone, so no theme reaches it (a style's standard palette may come
    // from the platform theme); then the light fields and selection the window's controls are drawn with.
    // Setting each brush again marks every role as the window's own, so none is taken from the
    // application's palette.
    QPalette palette(QColor(239, 239, 239), QColor(ui::kPanel.r, ui::kPanel.g, ui::kPanel.b));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(239, 239, 239));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    return palette;
}

}  // namespace vintaro
