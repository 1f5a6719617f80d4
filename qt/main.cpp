// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Kestu Vintaro: clock, timed, countdown and process-exit power-off (or restart, sleep, hibernate, log
// out, lock), hourly spoken time, in the notification area.

#include <QApplication>
#include <cstdio>

#include "app/app.h"
#include "app/remote.h"
#include "core/version.h"
#include "qt/command_line.h"
#include "qt/system/exit_signals.h"
#include "qt/system/process_watch.h"
#include "qt/qt_platform.h"
#include "qt/common/qtext.h"
#include "qt/bus/request.h"
#include "qt/bus/service.h"
#include "qt/common/texts.h"
#include "qt/toolkit.h"
#include "qt/common/translation.h"

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void printError(const QString& error) { std::fprintf(stderr, "vintaro: %s\n", error.toUtf8().constData()); }

// The desktop's activation token this start was given, taken out of the environment: it is for this
// start's window (or the running instance's, which it hands over to), never for the programs the window
// starts later (the file manager). One that is not a plausible token is no token.
QString takeActivationToken() {
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    return vintaro::activationTokenArgument(token) ? token : QString();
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
    CommandLine line = *parsed.line;
    line.request.activationToken = takeActivationToken();
    // A process that is not there, or not the user's, is told before anything starts,
    // display or not.
    if (line.request.whenExits) {
        const ProcessFound found = findProcess(line.request.whenExits->toStdString());
        if (found.error != ProcessError::none) {
            printError(processErrorText(found.error, *line.request.whenExits));
            return 2;
        }
    }

    const ToolkitSettings toolkit;
    QApplication qapp(argc, argv);
    toolkit.takeBack();
    // The name StatusNotifierItem hosts show for the tray icon (its Title and Id), and X11's window class.
    QApplication::setApplicationName(qs(kProductName));
    QApplication::setApplicationVersion(qs(kVersion));
    QApplication::setQuitOnLastWindowClosed(false);  // the program lives on in the tray
    // Wayland desktops match the window to its desktop entry (and icon) by this name.
    QGuiApplication::setDesktopFileName(qs(kAppId));
    installTranslation(language);

    // A later start hands its request to the instance already running in this session.
    QString refusal;
    switch (handOver(line.request, refusal)) {
        case HandOver::done:
            return 0;
        case HandOver::refused:
            printError(refusal);
            return 2;
        case HandOver::noInstance:
            break;
    }

    QtPlatform platform(line.options);
    App app(platform);
    platform.attach(app);
    Service service(app, line.options.dryRun);
    service.tokenGiven = [&platform](const QString& token) { platform.giveActivationToken(token); };
    service.registerOnSessionBus();  // without a session bus the program runs on its own
    platform.runStateChanged = [&service](const QString& state) { emit service.StateChanged(state); };
    const ExitSignals exitOnSignals([&app] { app.startExit(); });
    // Only the end-to-end tests set this: a condition run's warning shorter than its minute, so they
    // stay short. It can only shorten it.
    if (const int grace = qEnvironmentVariableIntValue("VINTARO_TEST_CONDITION_GRACE"); grace > 0)
        app.runForTest().shortenConditionGrace(grace);
    if (line.request.minimized)
        platform.startMinimised();
    else
        platform.giveActivationToken(line.request.activationToken);  // for the window's first show
    app.start();
    app.restore(platform.keptFiles().loadSettings(), platform.keptFiles().loadRun());
    if (line.options.trace) {
        std::puts("restored");  // what the files held is in the window from here on
        std::fflush(stdout);
    }
    if (const std::optional<QString> error = carryOut(app, line.request)) {
        printError(*error);
        return 2;
    }
    QApplication::exec();
    return 0;
}
