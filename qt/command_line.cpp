#include "qt/command_line.h"

#include <QCommandLineParser>

#include "core/version.h"
#include "qt/qtext.h"

namespace vintaro {
namespace {

struct Texts {
    const char* en;
    const char* zh;
};

// An option, its value's name (if it takes one), what it does and its one-letter form (if it has one).
struct Option {
    const char* name;
    const char* value;
    Texts help;
    char letter = 0;
};

constexpr Option kOptions[] = {
    {"action", "ACTION", {"What to do when the time comes: poweroff (the default), reboot, suspend, hibernate, "
                          "logout or lock.",
                          "到时执行的操作：poweroff（关机，默认）、reboot（重启）、suspend（睡眠）、hibernate（休眠）、"
                          "logout（注销）或 lock（锁屏）。"}},
    {"at", "HH:MM[:SS]", {"Power off (or --action) at this time of day (today, or tomorrow once it has passed).",
                          "在该时刻关机（或 --action 所选操作；今天，若已过则为明天）。"}},
    {"in", "DURATION", {"Power off (or --action) after this long: 90, 90s, 45m, 1h30m or 1:30:00.",
                        "在这段时间后关机（或 --action 所选操作）：90、90s、45m、1h30m 或 1:30:00。"}},
    {"when-exits", "PID|NAME", {"Power off (or --action) 10 seconds after this process of yours ends (by pid, or "
                                "the newest of that name).",
                                "在你的该进程结束 10 秒后关机（或 --action 所选操作；按进程号，或同名中最新的一个）。"}},
    {"cancel", nullptr, {"Cancel the pending power-off (or other action).", "取消等待中的关机（或其他操作）。"}},
    {"minimized", nullptr, {"Start minimised, in the notification area.", "启动时最小化到通知区域。"}},
    {"say-time", nullptr, {"Speak the current time now.", "立即报时。"}},
    {"dry-run", nullptr, {"Run normally, but print the action it would take instead of taking it.",
                          "照常运行，但到时只打印将要执行的操作而不真正执行。"}},
    {"trace", nullptr, {"Print every change of the window's controls and every voice clip started.",
                        "打印窗口控件的每一次变化和每一段开始播放的语音。"}},
    {"help", nullptr, {"Show this help and exit.", "显示本帮助并退出。"}, 'h'},
    {"version", nullptr, {"Show the version and exit.", "显示版本并退出。"}, 'v'},
};

QString text(const Texts& t, bool chinese) { return QString::fromUtf8(chinese ? t.zh : t.en); }

QString helpText(bool chinese) {
    QString help = text({"Usage: vintaro [options]\n%1: timed and countdown power-off (or restart, sleep, hibernate, "
                         "log out, lock), spoken time.\n\nOptions:\n",
                         "用法：vintaro [选项]\n%1：定时关机、倒时关机（或重启、睡眠、休眠、注销、锁屏）与整点报时。\n\n选项：\n"},
                        chinese)
                       .arg(qs(kProductName));
    for (const Option& o : kOptions) {
        // Long names line up whether or not a letter comes before them: "  -h, --help", "      --at".
        QString left = o.letter ? QStringLiteral("  -%1, --").arg(QLatin1Char(o.letter)) : QStringLiteral("      --");
        left += QLatin1String(o.name);
        if (o.value) left += QLatin1Char(' ') + QLatin1String(o.value);
        help += (left.size() < 24 ? left.leftJustified(24) : left + QStringLiteral("  ")) + text(o.help, chinese) +
                QLatin1Char('\n');
    }
    return help;
}

Parsed bad(const QString& why, bool chinese) {
    Parsed p;
    p.err = QStringLiteral("vintaro: ") + why + text({" (see vintaro --help)", "（用法见 vintaro --help）"}, chinese) +
            QLatin1Char('\n');
    p.exitCode = 2;
    return p;
}

// An argument as it is quoted in a message: long ones are cut.
QString quoted(const QString& value) {
    return QStringLiteral("\"%1\"").arg(value.size() > 40 ? value.left(40) + QStringLiteral("…") : value);
}

}  // namespace

Parsed parseCommandLine(const QStringList& arguments, bool chinese) {
    QCommandLineParser parser;
    // "-dry-run" is --dry-run, and "-h" the option named h: a letter is one more name of its option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& o : kOptions) {
        QStringList names{QLatin1String(o.name)};
        if (o.letter) names.prepend(QString(QLatin1Char(o.letter)));
        parser.addOption(QCommandLineOption(names, {}, o.value ? QLatin1String(o.value) : QString()));
    }
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return bad(text({"unknown option %1", "未知选项 %1"}, chinese).arg(quoted(parser.unknownOptionNames().first())),
                       chinese);
        return bad(text({"an option is missing its value (%1)", "选项缺少取值（%1）"}, chinese).arg(parser.errorText()),
                   chinese);
    }
    if (!parser.positionalArguments().isEmpty())
        return bad(text({"unexpected argument %1", "多余的参数 %1"}, chinese).arg(quoted(parser.positionalArguments().first())),
                   chinese);
    if (parser.isSet(QStringLiteral("help"))) return {.line = {}, .out = helpText(chinese), .err = {}, .exitCode = 0};
    if (parser.isSet(QStringLiteral("version")))
        return {.line = {}, .out = qs(kProductName) + QStringLiteral(" KV") + qs(kVersion) + QLatin1Char('\n'), .err = {},
                .exitCode = 0};

    CommandLine line;
    line.options = {.dryRun = parser.isSet(QStringLiteral("dry-run")), .trace = parser.isSet(QStringLiteral("trace"))};
    Request& r = line.request;
    r.dryRun = line.options.dryRun;
    r.cancel = parser.isSet(QStringLiteral("cancel"));
    r.minimized = parser.isSet(QStringLiteral("minimized"));
    r.sayTime = parser.isSet(QStringLiteral("say-time"));
    if (parser.isSet(QStringLiteral("at"))) {
        const QString value = parser.value(QStringLiteral("at"));
        r.at = value.size() <= 8 ? parseClockTime(value.toStdString()) : std::nullopt;
        if (!r.at)
            return bad(text({"--at %1 is not a time of day HH:MM or HH:MM:SS", "--at %1 不是有效的时刻（HH:MM 或 HH:MM:SS）"},
                            chinese)
                           .arg(quoted(value)),
                       chinese);
    }
    if (parser.isSet(QStringLiteral("in"))) {
        const QString value = parser.value(QStringLiteral("in"));
        r.in = value.size() <= 16 ? parseDuration(value.toStdString()) : std::nullopt;
        if (!r.in)
            return bad(text({"--in %1 is not a duration from 1 s to 99:59:59 (90, 90s, 45m, 1h30m, 1:30:00)",
                             "--in %1 不是 1 秒到 99:59:59 之间的时长（90、90s、45m、1h30m、1:30:00）"},
                            chinese)
                           .arg(quoted(value)),
                       chinese);
    }
    if (parser.isSet(QStringLiteral("action"))) {
        const QString value = parser.value(QStringLiteral("action"));
        r.action = value.size() <= 16 ? actionOfKey(value.toStdString()) : std::nullopt;
        if (!r.action)
            return bad(text({"--action %1 is not one of poweroff, reboot, suspend, hibernate, logout, lock",
                             "--action %1 不是 poweroff、reboot、suspend、hibernate、logout、lock 之一"},
                            chinese)
                           .arg(quoted(value)),
                       chinese);
    }
    if (parser.isSet(QStringLiteral("when-exits"))) {
        const QString value = parser.value(QStringLiteral("when-exits"));
        if (!plausibleProcessTarget(value.toStdString()))
            return bad(text({"--when-exits %1 is not a process id or name", "--when-exits %1 不是进程号或进程名"}, chinese)
                           .arg(quoted(value)),
                       chinese);
        r.whenExits = value;
    }
    if (int(r.at.has_value()) + int(r.in.has_value()) + int(r.whenExits.has_value()) > 1)
        return bad(text({"--at, --in and --when-exits cannot be used together", "--at、--in 与 --when-exits 不能同时使用"},
                        chinese),
                   chinese);
    return {.line = line, .out = {}, .err = {}, .exitCode = 0};
}

}  // namespace vintaro
