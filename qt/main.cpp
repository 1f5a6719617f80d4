// Kestu Vintaro: clock, timed and countdown power-off, hourly spoken time, in the notification area.

#include <QApplication>
#include <cstdio>

#include "app/app.h"
#include "app/remote.h"
#include "core/version.h"
#include "qt/command_line.h"
#include "qt/exit_signals.h"
#include "qt/qt_platform.h"
#include "qt/qtext.h"
#include "qt/service.h"
#include "qt/toolkit.h"
#include "qt/translation.h"

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Acts on what the command line asked for, in the instance that runs.
void carryOut(vintaro::App& app, const vintaro::Request& request) {
    if (request.cancel) vintaro::cancelRun(app);
    if (request.at) vintaro::scheduleAt(app, *request.at);
    if (request.in) vintaro::scheduleIn(app, *request.in);
    if (request.sayTime) vintaro::sayTime(app);
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace vintaro;
    // One language for the command line's help and the window.
    const Language language = interfaceLanguage();
    installTranslation(language);
    const Parsed parsed = parseCommandLine(argumentsOf(argc, argv));
    if (!parsed.line) {
        std::fputs(parsed.out.toUtf8().constData(), stdout);
        std::fputs(parsed.err.toUtf8().constData(), stderr);
        return parsed.exitCode;
    }
    const CommandLine& line = *parsed.line;

    prepareToolkit();
    QApplication qapp(argc, argv);
    // The name StatusNotifierItem hosts show for the tray icon (its Title and Id), and X11's window class.
    QApplication::setApplicationName(qs(kProductName));
    QApplication::setApplicationVersion(qs(kVersion));
    QApplication::setQuitOnLastWindowClosed(false);  // the program lives on in the tray
    // Wayland desktops match the window to its desktop entry (and icon) by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kBusName));
    installTranslation(language);

    // A later start hands its request to the instance already running in this session.
    QString refusal;
    switch (handOver(line.request, refusal)) {
        case HandOver::done:
            return 0;
        case HandOver::refused:
            std::fprintf(stderr, "vintaro: %s\n", refusal.toUtf8().constData());
            return 2;
        case HandOver::noInstance:
            break;
    }

    QtPlatform platform(line.options);
    App app(platform);
    platform.attach(app);
    Service service(app, line.options.dryRun);
    service.registerOnSessionBus();  // without a session bus the program runs on its own
    platform.runStateChanged = [&service](const QString& state) { emit service.StateChanged(state); };
    const ExitSignals exitOnSignals([&app] { app.startExit(); });
    if (line.request.minimized) app.form.setWindowState(WindowState::minimized);
    app.start();
    carryOut(app, line.request);
    QApplication::exec();
    return 0;
}
