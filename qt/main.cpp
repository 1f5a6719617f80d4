// Kestu Vintaro: clock, timed and countdown power-off, hourly spoken time, in the notification area.

#include <QApplication>
#include <QCommandLineParser>

#include "app/app.h"
#include "core/version.h"
#include "qt/exit_signals.h"
#include "qt/qt_platform.h"
#include "qt/qtext.h"
#include "qt/toolkit.h"

int main(int argc, char* argv[]) {
    vintaro::prepareToolkit();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vintaro"));
    QApplication::setApplicationVersion(vintaro::qs(vintaro::kVersion));
    QApplication::setQuitOnLastWindowClosed(false);  // the program lives on in the tray

    QCommandLineParser parser;
    parser.setApplicationDescription(vintaro::qs(vintaro::kProductName));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dryRun(
        QStringLiteral("dry-run"),
        QStringLiteral("Run normally, but print a line instead of powering the computer off."));
    parser.addOption(dryRun);
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Print every change of the window's controls."));
    parser.addOption(trace);
    parser.process(qapp);

    vintaro::QtPlatform platform({.dryRun = parser.isSet(dryRun), .trace = parser.isSet(trace)});
    vintaro::App app(platform);
    platform.attach(app);
    const vintaro::ExitSignals exitOnSignals([&app] { app.startExit(); });
    app.start();
    QApplication::exec();
    return 0;
}
