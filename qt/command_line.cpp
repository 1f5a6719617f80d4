// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/command_line.h"

#include <QCommandLineParser>

#include "core/version.h"
#include "qt/common/qtext.h"
#include "qt/common/translation.h"

namespace vintaro {
namespace {

// An option, its value's name (if it takes one), what it does and its one-letter form (if it has one).
struct Option {
    // The long form without its dashes. parseCommandLine asks the parser for each option by this
    // same spelling, so a name changed here must be changed in the literals there too.
    const char* name;
    // Null marks a plain flag. helpText then prints no value name, and the parser is given an
    // empty one, which tells Qt that the option takes no value.
    const char* value;
    const char* help;  // in Chinese, marked for the translation tools
    // Rows that leave it out get 0, which both helpText and the parser's set-up read as "no short
    // form".
    char letter = 0;
};

// One table feeds both the parser and the help text, so an option added here is accepted and
// listed at once, in this order. It has no effect until parseCommandLine also reads it.
constexpr Option kOptions[] = {
    {"action", "ACTION",
     QT_TRANSLATE_NOOP("vintaro", "到时执行的操作：poweroff（关机，默认）、reboot（重启）、suspend（睡眠）、hibernate（休眠）、"
                                  "logout（注销）、lock（锁屏）或 stop-playback（停止播放：渐弱后暂停正在播放的媒体）。")},
    {"at", "HH:MM[:SS]", QT_TRANSLATE_NOOP("vintaro", "在该时刻关机（或 --action 所选操作；今天，若已过则为明天）。")},
    {"in", "DURATION",
     QT_TRANSLATE_NOOP("vintaro", "在这段时间后关机（或 --action 所选操作）：90、90s、45m、1h30m 或 1:30:00。")},
    {"when-exits", "PID|NAME",
     QT_TRANSLATE_NOOP("vintaro", "在你的该进程结束 10 秒后关机（或 --action 所选操作；按进程号，或同名中最新的一个）。")},
    {"when-idle", "DURATION",
     QT_TRANSLATE_NOOP("vintaro", "无人操作（没有键盘和鼠标输入）达这段时间后，警告一分钟，然后关机（或 --action 所选操作）。")},
    {"when-media-stops", "[DURATION]",
     QT_TRANSLATE_NOOP("vintaro", "所有媒体播放器（MPRIS）停止或暂停达这段时间（默认 30s）后，警告一分钟，然后关机；"
                                  "没有播放器时先等待开始播放。")},
    {"when-cpu-below", "PERCENT[:DURATION]",
     QT_TRANSLATE_NOOP("vintaro", "CPU 总占用低于该百分比达这段时间（默认 5m）后，警告一分钟，然后关机：10%、10%:5m。")},
    {"when-network-below", "RATE[:DURATION]",
     QT_TRANSLATE_NOOP("vintaro", "网络收发（不含回环）低于每秒该字节数达这段时间（默认 5m）后，警告一分钟，然后关机："
                                  "50K、1.5M:10m。以上四个条件可同时给出，全部同时满足才执行。")},
    {"every", "DAYS",
     QT_TRANSLATE_NOOP("vintaro", "与 --at 一起：每天（daily）或在所列的星期几（mon,tue,wed,thu,fri,sat,sun）重复；once 只执行一次。")},
    {"cancel", nullptr, QT_TRANSLATE_NOOP("vintaro", "取消等待中的关机（或其他操作）。")},
    {"extend", "DURATION",
     QT_TRANSLATE_NOOP("vintaro", "把等待中的关机（或其他操作）延后这段时间，最多 12 小时：10m、1h 或 600。")},
    {"minimized", nullptr, QT_TRANSLATE_NOOP("vintaro", "启动时最小化到通知区域。")},
    {"say-time", nullptr, QT_TRANSLATE_NOOP("vintaro", "立即报时。")},
    {"dry-run", nullptr, QT_TRANSLATE_NOOP("vintaro", "照常运行，但到时只打印将要执行的操作而不真正执行。")},
    {"defaults", nullptr, QT_TRANSLATE_NOOP("vintaro", "以默认设置启动，不读取也不保存设置。")},
    {"trace", nullptr, QT_TRANSLATE_NOOP("vintaro", "打印窗口控件的每一次变化和每一段开始播放的语音。")},
    {"help", nullptr, QT_TRANSLATE_NOOP("vintaro", "显示本帮助并退出。"), 'h'},
    {"version", nullptr, QT_TRANSLATE_NOOP("vintaro", "显示版本并退出。"), 'v'},
};

QString helpText() {
    // The texts are looked up when this runs, not when the table is built, so the language must
    // have been chosen before the command line is parsed.
    QString help = translated(QT_TRANSLATE_NOOP("vintaro", "用法：vintaro [选项]\n%1：定时关机、倒时关机（或重启、睡眠、休眠、"
                                                           "注销、锁屏、停止播放）与整点报时。\n\n选项：\n"))
                       .arg(qs(kProductName));
    for (const Option& o : kOptions) {
        // Long names line up whether or not a letter comes before them: "  -h, --help", "      --at".
        QString left = o.letter ? QStringLiteral("  -%1, --").arg(QLatin1Char(o.letter)) : QStringLiteral("      --");
        left += QLatin1String(o.name);
        if (o.value) left += QLatin1Char(' ') + QLatin1String(o.value);
        // Descriptions start at column 24 where the left part is shorter than that: "      --at
        // HH:MM[:SS]" is 21 characters and gets 3 spaces. "      --when-exits PID|NAME" is 27, so
        // it keeps its length and gets two spaces, and the description never touches it.
        help += (left.size() < 24 ? left.leftJustified(24) : left + QStringLiteral("  ")) + translated(o.help) +
                QLatin1Char('\n');
    }
    return help;
}

// Builds the result for a refused command line. `line` stays empty, which is how the caller knows
// to print and exit. Each check returns this at once, so only the first trouble found is reported.
Parsed bad(const QString& why) {
    Parsed p;
    p.err = QStringLiteral("vintaro: ") + why + translated(QT_TRANSLATE_NOOP("vintaro", "（用法见 vintaro --help）")) +
            QLatin1Char('\n');
    p.exitCode = 2;
    return p;
}

// An argument as it is quoted in a message: long ones are cut.
QString quoted(const QString& value) {
    // The cut counts UTF-16 units: a value of 40 is shown whole, one of 41 as its first 40 and an
    // ellipsis.
    return QStringLiteral("\"%1\"").arg(value.size() > 40 ? value.left(40) + QStringLiteral("…") : value);
}

}  // namespace

// --when-media-stops takes a duration or nothing: a duration after it is its value.
QStringList withMediaValue(const QStringList& arguments) {
    // Qt's parser has no optional values: an option that takes one would swallow the next argument
    // whatever it is. Joining the value with "=" settles it beforehand, so "--when-media-stops 2m"
    // becomes "--when-media-stops=2m", and "--when-media-stops --dry-run" becomes
    // "--when-media-stops=" with --dry-run left alone.
    QStringList out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Both spellings count because the parser is set to read single-dash words as long
        // options. A form that already holds "=" matches neither and passes through as it is.
        if (a != u"--when-media-stops" && a != u"-when-media-stops") {
            out << a;
            continue;
        }
        // The bounds test comes first, since the option may be the last argument. A word that is
        // no duration is not taken; it stays in the list and is later reported as a stray
        // argument.
        const bool valued = i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-')) &&
                            durationArgument(arguments[i + 1]).has_value();
        // The increment uses up the duration, so the loop does not add it a second time.
        out << a + QLatin1Char('=') + (valued ? arguments[++i] : QString());
    }
    return out;
}

Parsed parseCommandLine(const QStringList& givenArguments) {
    const QStringList arguments = withMediaValue(givenArguments);
    QCommandLineParser parser;
    // "-dry-run" is --dry-run, and "-h" the option named h: a letter is one more name of its option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The description is left empty because Qt's own help is not used; helpText writes it from the
    // same table.
    for (const Option& o : kOptions) {
        QStringList names{QLatin1String(o.name)};
        if (o.letter) names.prepend(QString(QLatin1Char(o.letter)));
        parser.addOption(QCommandLineOption(names, {}, o.value ? QLatin1String(o.value) : QString()));
    }
    // parse() reports failure by its return value, where process() would print and end the program
    // itself, so every outcome can go back to the caller as a Parsed.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return bad(translated(QT_TRANSLATE_NOOP("vintaro", "未知选项 %1"))
                           .arg(quoted(parser.unknownOptionNames().first())));
        return bad(translated(QT_TRANSLATE_NOOP("vintaro", "选项缺少取值（%1）")).arg(parser.errorText()));
    }
    // No option-less words are accepted, so "vintaro 30m" is refused rather than ignored.
    if (!parser.positionalArguments().isEmpty())
        return bad(translated(QT_TRANSLATE_NOOP("vintaro", "多余的参数 %1"))
                       .arg(quoted(parser.positionalArguments().first())));
    // Help and version win over every check of a value below: "--help --at nonsense" prints the
    // help and exits with 0. Unknown options and stray words have already been refused by now.
    if (parser.isSet(QStringLiteral("help"))) return {.line = {}, .out = helpText(), .err = {}, .exitCode = 0};
    if (parser.isSet(QStringLiteral("version")))
        return {.line = {},
                .out = qs(kProductName) + QStringLiteral(" KV") + qs(kVersion) + QLatin1Char('\n'),
                .err = {},
                .exitCode = 0};

    CommandLine line;
    line.options = {.dryRun = parser.isSet(QStringLiteral("dry-run")),
                    .trace = parser.isSet(QStringLiteral("trace")),
                    .defaults = parser.isSet(QStringLiteral("defaults"))};
    Request& r = line.request;
    // The flag is kept twice, in the options and in the request, so that either can be used
    // without the other.
    r.dryRun = line.options.dryRun;
    r.cancel = parser.isSet(QStringLiteral("cancel"));
    r.minimized = parser.isSet(QStringLiteral("minimized"));
    r.sayTime = parser.isSet(QStringLiteral("say-time"));
    // isSet tells an option that was not given from one given an empty value, which goes to the
    // check and can be refused. Of an option given twice, value() returns the last.
    if (parser.isSet(QStringLiteral("at"))) {
        const QString value = parser.value(QStringLiteral("at"));
        r.at = timeArgument(value);
        if (!r.at)
            return bad(translated(QT_TRANSLATE_NOOP("vintaro", "--at %1 不是有效的时刻（HH:MM 或 HH:MM:SS）"))
                           .arg(quoted(value)));
    }
    if (parser.isSet(QStringLiteral("in"))) {
        const QString value = parser.value(QStringLiteral("in"));
        r.in = durationArgument(value);
        if (!r.in)
            return bad(
                translated(QT_TRANSLATE_NOOP("vintaro",
                                             "--in %1 不是 1 秒到 99:59:59 之间的时长（90、90s、45m、1h30m、1:30:00）"))
                    .arg(quoted(value)));
    }
    if (parser.isSet(QStringLiteral("extend"))) {
        const QString value = parser.value(QStringLiteral("extend"));
        const std::optional<std::int64_t> by = durationArgument(value);
        // Two checks in a row: the text must be a duration, and that duration must be one
        // putOffArgument accepts. Failing either leaves the field empty and gives the same
        // message.
        r.extend = by ? putOffArgument(*by) : std::nullopt;
        if (!r.extend)
            return bad(translated(QT_TRANSLATE_NOOP("vintaro", "--extend %1 不是 1 秒到 12 小时之间的时长（600、10m、1h、1:30:00）"))
                           .arg(quoted(value)));
    }
    if (parser.isSet(QStringLiteral("action"))) {
        const QString value = parser.value(QStringLiteral("action"));
        r.action = actionArgument(value);
        if (!r.action)
            return bad(translated(QT_TRANSLATE_NOOP("vintaro",
                                                    "--action %1 不是 poweroff、reboot、suspend、hibernate、logout、lock、stop-playback 之一"))
                           .arg(quoted(value)));
    }
    if (parser.isSet(QStringLiteral("when-exits"))) {
        const QString value = parser.value(QStringLiteral("when-exits"));
        // Only the form is checked here. The request carries the text as typed, not a process
        // found by it.
        if (!processArgument(value))
            return bad(translated(QT_TRANSLATE_NOOP("vintaro", "--when-exits %1 不是进程号或进程名")).arg(quoted(value)));
        r.whenExits = value;
    }
    // Each condition checked here as the running instance will check it; a period or threshold left out
    // is that instance's default.
    constexpr struct {
        // Must be spelt as in kOptions, as it is what the parser is asked for.
        const char* option;
        ConditionKind kind;
        const char* trouble;
    } kConditionOptions[] = {
        {"when-idle", ConditionKind::idle,
         QT_TRANSLATE_NOOP("vintaro", "--when-idle %1 不是 1 秒到 99:59:59 之间的时长（90s、10m、1h）")},
        {"when-media-stops", ConditionKind::media,
         QT_TRANSLATE_NOOP("vintaro", "--when-media-stops %1 不是 1 秒到 99:59:59 之间的时长（30s、2m）")},
        {"when-cpu-below", ConditionKind::cpu,
         QT_TRANSLATE_NOOP("vintaro", "--when-cpu-below %1 不是 1% 到 99% 之间的百分比加可选的时长（10%、10%:5m）")},
        {"when-network-below", ConditionKind::network,
         QT_TRANSLATE_NOOP("vintaro", "--when-network-below %1 不是每秒字节数加可选的时长（50K、1.5M:10m）")},
    };
    // The conditions enter the request in the order of this table, whatever their order on the
    // command line.
    for (const auto& o : kConditionOptions) {
        if (!parser.isSet(QLatin1String(o.option))) continue;
        const QString value = parser.value(QLatin1String(o.option));
        // Writes the condition as its key, "=" and the value, so "--when-cpu-below 10%:5m" gives
        // the cpu key followed by "=10%:5m". Media with no duration, which withMediaValue turned
        // into an empty value, becomes the bare key. The other kinds keep the "=" even when empty,
        // and conditionArgument judges that.
        const QString keyed = QLatin1String(conditionKey(o.kind)) +
                              (value.isEmpty() && o.kind == ConditionKind::media ? QString() : QLatin1Char('=') + value);
        if (!conditionArgument(keyed)) return bad(translated(o.trouble).arg(quoted(value)));
        r.conditions << keyed;
    }
    if (parser.isSet(QStringLiteral("every"))) {
        const QString value = parser.value(QStringLiteral("every"));
        // "once" is stored as an empty set of days, which differs from no --every at all. A day
        // list that comes out empty is refused below, so 0 can only mean "once".
        r.every = value == u"once" ? std::optional<Weekdays>(0) : daysArgument(value);
        if (!r.every || (value != u"once" && *r.every == 0))
            return bad(translated(QT_TRANSLATE_NOOP("vintaro", "--every %1 不是 daily、once 或 mon,tue,… 这样的星期列表"))
                           .arg(quoted(value)));
        // --at has been read by this point, so the two may stand in either order on the command
        // line.
        if (!r.at) return bad(translated(QT_TRANSLATE_NOOP("vintaro", "--every 只能与 --at 一起使用")));
    }
    // All the conditions together count as one, so --when-idle with --when-cpu-below gives 1 and
    // passes, while --at with --in gives 2 and is refused. None of the four is needed: a bare
    // --cancel gives 0.
    if (int(r.at.has_value()) + int(r.in.has_value()) + int(r.whenExits.has_value()) + int(!r.conditions.isEmpty()) > 1)
        return bad(translated(QT_TRANSLATE_NOOP("vintaro", "--at、--in、--when-exits 与 --when-… 条件不能同时使用")));
    return {.line = line, .out = {}, .err = {}, .exitCode = 0};
}

}  // namespace vintaro
