// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The command line as the program reads it: what each start asks for, and the one-line errors (exit
// code 2) for what it cannot mean.

#include "qt/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/version.h"
#include "qt/common/qtext.h"

namespace vintaro {
namespace {

Parsed parse(std::initializer_list<const char*> args) {
    QStringList arguments{QStringLiteral("vintaro")};
    for (const char* a : args) arguments << QString::fromUtf8(a);
    return parseCommandLine(arguments);
}

TEST(CommandLine, ReadsWhatAStartAsksFor) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> args;
        std::function<bool(const CommandLine&)> holds;
    };
    const Case cases[] = {
        {"nothing", {}, [](const CommandLine& l) { return !l.request.at && !l.request.in && !l.request.action; }},
        {"--at HH:MM", {"--at", "22:30"}, [](const CommandLine& l) { return l.request.at == ClockTime{22, 30, 0}; }},
        {"--at H:MM:SS", {"--at", "7:05:09"}, [](const CommandLine& l) { return l.request.at == ClockTime{7, 5, 9}; }},
        {"--in seconds", {"--in", "90"}, [](const CommandLine& l) { return l.request.in == 90; }},
        {"--in 90s", {"--in", "90s"}, [](const CommandLine& l) { return l.request.in == 90; }},
        {"--in 45m", {"--in", "45m"}, [](const CommandLine& l) { return l.request.in == 45 * 60; }},
        {"--in 1h30m", {"--in", "1h30m"}, [](const CommandLine& l) { return l.request.in == 90 * 60; }},
        {"--in 1:30:00", {"--in", "1:30:00"}, [](const CommandLine& l) { return l.request.in == 90 * 60; }},
        {"--action without a run", {"--action", "reboot"},
         [](const CommandLine& l) { return l.request.action == Action::reboot && !l.request.in; }},
        {"--action with --in", {"--action", "suspend", "--in", "2"},
         [](const CommandLine& l) { return l.request.action == Action::suspend && l.request.in == 2; }},
        {"--action stop-playback with --at", {"--action", "stop-playback", "--at", "23:30"},
         [](const CommandLine& l) {
             return l.request.action == Action::stopPlayback && l.request.at == ClockTime{23, 30, 0};
         }},
        {"--when-exits a pid", {"--when-exits", "4242"},
         [](const CommandLine& l) { return l.request.whenExits == QStringLiteral("4242"); }},
        {"--when-exits a name", {"--when-exits", "wget"},
         [](const CommandLine& l) { return l.request.whenExits == QStringLiteral("wget"); }},
        {"--when-idle", {"--when-idle", "10m"},
         [](const CommandLine& l) { return l.request.conditions == QStringList{QStringLiteral("idle=10m")}; }},
        {"--when-media-stops alone", {"--when-media-stops", "--minimized"},
         [](const CommandLine& l) {
             return l.request.conditions == QStringList{QStringLiteral("media")} && l.request.minimized;
         }},
        {"--when-media-stops with its duration", {"--when-media-stops", "45s"},
         [](const CommandLine& l) { return l.request.conditions == QStringList{QStringLiteral("media=45s")}; }},
        {"CPU and network together, with an action", {"--when-cpu-below", "10%", "--when-network-below", "50K:5m", "--action", "suspend"},
         [](const CommandLine& l) {
             return l.request.conditions == QStringList{QStringLiteral("cpu=10%"), QStringLiteral("network=50K:5m")} &&
                    l.request.action == Action::suspend;
         }},
        {"--extend 10m", {"--extend", "10m"}, [](const CommandLine& l) { return l.request.extend == 600; }},
        {"--extend 12 hours", {"--extend", "12h"}, [](const CommandLine& l) { return l.request.extend == 43'200; }},
        {"--every daily", {"--at", "23:00", "--every", "daily"},
         [](const CommandLine& l) { return l.request.every == kEveryDay; }},
        {"--every once", {"--at", "23:00", "--every", "once"},
         [](const CommandLine& l) { return l.request.every == Weekdays(0); }},
        {"--dry-run is an option and part of the request", {"--dry-run"},
         [](const CommandLine& l) { return l.options.dryRun && l.request.dryRun; }},
        {"single dash long options", {"-dry-run", "-trace"},
         [](const CommandLine& l) { return l.options.dryRun && l.options.trace; }},
        {"switches", {"--cancel", "--minimized", "--say-time", "--defaults"},
         [](const CommandLine& l) {
             return l.request.cancel && l.request.minimized && l.request.sayTime && l.options.defaults;
         }},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.args);
        ASSERT_TRUE(p.line) << c.what << ": " << p.err.toStdString();
        EXPECT_TRUE(c.holds(*p.line)) << c.what;
        EXPECT_EQ(p.exitCode, 0) << c.what;
    }
}

TEST(CommandLine, RefusesWhatItCannotMeanInOneLine) {
    struct Case {
        std::initializer_list<const char*> args;
        const char* told;  // a piece of the message
    };
    const Case cases[] = {
        {{"--at", "22:30", "--in", "10"}, "不能同时使用"},
        {{"--in", "10", "--when-exits", "wget"}, "不能同时使用"},
        {{"--at", "25:00"}, "--at \"25:00\""},
        {{"--at", "22:30:00:00"}, "--at"},
        {{"--in", "0"}, "--in \"0\""},
        {{"--in", "100:00:00"}, "--in"},
        {{"--in", "ten"}, "--in"},
        {{"--extend", "0"}, "--extend \"0\""},
        {{"--extend", "12h1s"}, "--extend"},
        {{"--extend", "-10m"}, "--extend"},
        {{"--action", "shutdown"}, "--action \"shutdown\""},
        {{"--action", ""}, "--action"},
        {{"--action", "pause"}, "stop-playback"},
        {{"--when-exits", ""}, "--when-exits"},
        {{"--when-exits", "a/b"}, "--when-exits"},
        {{"--every", "daily"}, "--every 只能与 --at 一起使用"},
        {{"--when-idle", "0"}, "--when-idle \"0\""},
        {{"--when-idle"}, "选项缺少取值"},
        {{"--when-media-stops", "soon"}, "多余的参数 \"soon\""},
        {{"--when-cpu-below", "100%"}, "--when-cpu-below"},
        {{"--when-cpu-below", "10%:"}, "--when-cpu-below"},
        {{"--when-network-below", "fast"}, "--when-network-below"},
        {{"--when-idle", "5m", "--in", "10"}, "不能同时使用"},
        {{"--at", "23:00", "--every", "someday"}, "--every"},
        {{"--at", "23:00", "--every", ""}, "--every"},
        {{"--bogus"}, "未知选项 \"bogus\""},
        {{"--at"}, "选项缺少取值"},
        {{"now"}, "多余的参数 \"now\""},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.args);
        const std::string err = p.err.toStdString();
        EXPECT_FALSE(p.line) << *c.args.begin();
        EXPECT_EQ(p.exitCode, 2) << *c.args.begin();
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
        EXPECT_EQ(err.rfind("vintaro: ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_TRUE(p.out.isEmpty());
    }
}

TEST(CommandLine, VersionAndHelpGoToStandardOutput) {
    const Parsed version = parse({"--version"});
    EXPECT_FALSE(version.line);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, qs(kProductName) + QStringLiteral(" KV") + qs(kVersion) + QLatin1Char('\n'));
    EXPECT_EQ(parse({"-v"}).out, version.out);

    const Parsed help = parse({"-h"});
    EXPECT_FALSE(help.line);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.err.isEmpty());
    for (const char* option : {"--action", "--at", "--in", "--when-exits", "--every", "--cancel", "--extend", "--dry-run"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
}

}  // namespace
}  // namespace vintaro
