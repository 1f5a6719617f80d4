// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The floor for tools/bench.py: the least a Qt 6 Widgets program with this one's shape can be.
// One window with a label that shows the time, refreshed by a 1 Hz timer, and an icon in the
// notification area; Esc minimises it, as this program's window does (the bench hides both so). Built by
// the bench with g++ and pkg-config, no project code.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt"));
    window.resize(436, 261);
    QLabel label(&window);  // a small child, so each tick repaints only the label
    label.setGeometry(216, 35, 184, 40);
    label.setAlignment(Qt::AlignCenter);
    const auto refresh = [&label] {
        label.setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    };
    refresh();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, refresh);
    tick.start(1000);

    QShortcut minimise(QKeySequence(Qt::Key_Escape), &window, [&window] { window.showMinimized(); });

    QPixmap picture(16, 16);
    picture.fill(Qt::darkCyan);
    QSystemTrayIcon tray{QIcon(picture)};
    tray.setToolTip(window.windowTitle());
    tray.show();

    window.show();
    return QApplication::exec();
}
