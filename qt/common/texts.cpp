// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/common/texts.h"

#include <QList>
#include <QStringList>

#include <iterator>

#include "core/translatable.h"
#include "core/version.h"
#include "qt/common/qtext.h"
#include "qt/common/translation.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

// Fills %1 to %9 with `values` in one pass, and %01 to %09 with the same values as at least two digits,
// so a translation may write the numbers its own way, leave some out or use them in any order.
QString filled(const QString& format, const QList<int>& values) {
    // Values already written are not scanned again, as they would be with a chain of arg() calls.
    // With the values 2026 and 7, "%1-%02" gives "2026-07".
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // The zero counts as padding only when another character follows it. In a text that ends
        // in "%0", the zero itself is taken as the digit, gives 0, and the text is copied
        // unchanged.
        const bool padded = i + 2 < format.size() && format[i + 1] == QLatin1Char('0');
        const qsizetype digit = i + (padded ? 2 : 1);
        // -1 stands for the end of the text as well as for a character that is no digit, so a
        // percent sign at the very end is copied as it is.
        const int n = digit < format.size() ? format[digit].digitValue() : -1;
        // A number beyond the values stays in the text: "%7" with six values is shown as "%7". One
        // digit is read at most, so "%10" is the first value followed by a 0.
        if (format[i] == QLatin1Char('%') && n >= 1 && n <= values.size()) {
            out += QStringLiteral("%1").arg(values[n - 1], padded ? 2 : 0, 10, QLatin1Char('0'));
            // Moves to the placeholder's last character; the loop's own step then goes past it.
            i = digit;
        } else {
            out += format[i];
        }
    }
    return out;
}

// A text to translate, and what tells it apart from the same Chinese text worded otherwise elsewhere.
struct Text {
    // The Chinese text doubles as the key of the translation, and captionFor compares captions
    // with it. Rewording it therefore affects both.
    const char* source;
    // Null where the source text alone is enough to find the translation. Rows written with
    // QT_TRANSLATE_NOOP3 have no braces of their own because that macro expands to a braced pair.
    const char* disambiguation;
};

// Every text that names the action, for each action in the order of Action.
struct Wording {
    // The rows of kWordings fill these fields by position, and all have the same type, so two
    // texts swapped in a row still compile. Keep the order here and in every row the same.
    Text heading;
    // %1 is the process waited for, as trayTipWaitingText fills it.
    Text waiting;
    Text awake;
    // The bare name of the action, put into longer sentences by the schedule, tray and waiting
    // texts.
    Text name;
    Text choice;
    // The notice is split around its number of seconds: this part stands before it and noticeTail
    // after it.
    Text noticeLead;
    Text noticeTail;
    Text cancel;
    // %1 is the time left, written by clockDuration.
    Text warning;
    // The title of a refusal in troubleText; the reason goes in the body.
    Text cannot;
    Text noAnswerTitle;
    Text noAnswer;
    // The reason given when a refusal has no wording of its own.
    Text refused;
    Text notPermitted;
    Text inhibited;
    Text unsupported;
    Text now;
};
// clang-format off
constexpr Wording kWordings[] = {
    {
        {QT_TRANSLATE_NOOP("vintaro", "（请在下面选项设置关机时间！）"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待 %1 结束后关机"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待到时关机"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "关机"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "秒关机!"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统将在"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "秒后关机！"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "取消关机"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "将在 %1 后关机"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "无法关机"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "关机请求没有回应"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统没有回应，关机请求可能仍在进行"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "关机请求被拒绝"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "没有关机的权限"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "有程序阻止关机"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统不支持关机"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "立即关机"), nullptr},
    },
    {
        {QT_TRANSLATE_NOOP("vintaro", "（请在下面选项设置重启时间！）"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待 %1 结束后重启"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待到时重启"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "重启"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "秒重启!"), nullptr},
        QT_TRANSLATE_NOOP3("vintaro", "系统将在", "reboot"),
        {QT_TRANSLATE_NOOP("vintaro", "秒后重启！"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "取消重启"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "将在 %1 后重启"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "无法重启"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "重启请求没有回应"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统没有回应，重启请求可能仍在进行"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "重启请求被拒绝"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "没有重启的权限"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "有程序阻止重启"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统不支持重启"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "立即重启"), nullptr},
    },
    {
        {QT_TRANSLATE_NOOP("vintaro", "（请在下面选项设置睡眠时间！）"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待 %1 结束后睡眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待到时睡眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "睡眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "秒睡眠!"), nullptr},
        QT_TRANSLATE_NOOP3("vintaro", "系统将在", "suspend"),
        {QT_TRANSLATE_NOOP("vintaro", "秒后睡眠！"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "取消睡眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "将在 %1 后睡眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "无法睡眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "睡眠请求没有回应"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统没有回应，睡眠请求可能仍在进行"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "睡眠请求被拒绝"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "没有睡眠的权限"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "有程序阻止睡眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统不支持睡眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "立即睡眠"), nullptr},
    },
    {
        {QT_TRANSLATE_NOOP("vintaro", "（请在下面选项设置休眠时间！）"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待 %1 结束后休眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待到时休眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "休眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "秒休眠!"), nullptr},
        QT_TRANSLATE_NOOP3("vintaro", "系统将在", "hibernate"),
        {QT_TRANSLATE_NOOP("vintaro", "秒后休眠！"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "取消休眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "将在 %1 后休眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "无法休眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "休眠请求没有回应"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统没有回应，休眠请求可能仍在进行"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "休眠请求被拒绝"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "没有休眠的权限"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "有程序阻止休眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统不支持休眠"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "立即休眠"), nullptr},
    },
    {
        {QT_TRANSLATE_NOOP("vintaro", "（请在下面选项设置注销时间！）"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待 %1 结束后注销"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待到时注销"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "注销"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "秒注销!"), nullptr},
        QT_TRANSLATE_NOOP3("vintaro", "系统将在", "logout"),
        {QT_TRANSLATE_NOOP("vintaro", "秒后注销！"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "取消注销"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "将在 %1 后注销"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "无法注销"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "注销请求没有回应"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统没有回应，注销请求可能仍在进行"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "注销请求被拒绝"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "没有注销的权限"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "有程序阻止注销"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统不支持注销"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "立即注销"), nullptr},
    },
    {
        {QT_TRANSLATE_NOOP("vintaro", "（请在下面选项设置锁屏时间！）"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待 %1 结束后锁屏"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待到时锁屏"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "锁屏"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "秒锁屏!"), nullptr},
        QT_TRANSLATE_NOOP3("vintaro", "系统将在", "lock"),
        {QT_TRANSLATE_NOOP("vintaro", "秒后锁屏！"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "取消锁屏"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "将在 %1 后锁屏"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "无法锁屏"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "锁屏请求没有回应"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统没有回应，锁屏请求可能仍在进行"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "锁屏请求被拒绝"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "没有锁屏的权限"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "有程序阻止锁屏"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "系统不支持锁屏"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "立即锁屏"), nullptr},
    },
    {
        // It is the players that stop, not the system: the notice reads "播放将在 ( N ) 秒后停止！",
        // as wide as the system's, so nothing in the window moves.
        {QT_TRANSLATE_NOOP("vintaro", "（请在下面选项设置停止播放时间！）"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待 %1 结束后停止播放"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "等待到时停止播放"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "停止播放"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "秒停止播放!"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "播放将在"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "秒后停止！"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "取消停止播放"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "将在 %1 后停止播放"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "无法停止播放"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "播放器没有回应"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "播放器没有及时回应，播放可能仍在继续"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "播放器没有暂停"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "没有停止播放的权限"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "有程序阻止停止播放"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "播放器不支持暂停"), nullptr},
        {QT_TRANSLATE_NOOP("vintaro", "立即停止播放"), nullptr},
    },
};
// Catches a missing or surplus row, but not rows in the wrong order: wording() indexes by the
// value of the Action, so a swapped pair would describe the wrong action.
static_assert(std::size(kWordings) == std::size(kActions));
// clang-format on

const Wording& wording(Action action) { return kWordings[static_cast<int>(action)]; }

// Every text of the table goes through here, so that its disambiguation is passed along. Without
// it, the rows that share "系统将在" could not be translated differently.
QString shown(const Text& text) { return translated(text.source, text.disambiguation); }

// Reasons that concern the system as a whole are worded once; those that depend on what was asked
// come from the action's row.
QString refusalReason(Action action, Refusal refusal) {
    switch (refusal) {
        case Refusal::needsAuthorisation:
            return translated(QT_TRANSLATE_NOOP("vintaro", "需要管理员授权"));
        case Refusal::notPermitted:
            return shown(wording(action).notPermitted);
        case Refusal::inhibited:
            return shown(wording(action).inhibited);
        case Refusal::serviceUnavailable:
            return translated(QT_TRANSLATE_NOOP("vintaro", "系统登录服务不可用"));
        case Refusal::busUnavailable:
            return translated(QT_TRANSLATE_NOOP("vintaro", "系统总线不可用"));
        case Refusal::unsupported:
            return shown(wording(action).unsupported);
        // troubleText deals with nothingPlaying before asking for a reason, so here it only shares
        // the general wording.
        case Refusal::nothingPlaying:
        case Refusal::other:
            break;
    }
    return shown(wording(action).refused);
}

}  // namespace

// With the source text itself the numbers are not padded: 5 July 2026 at 9:04:03 reads "（2026-7-5
// ※ 9：4：3）". A translation that wants two digits writes %02 and so on.
QString clockDisplay(const DateTime& at) {
    // Year, month, day, hour, minute and second as %1 to %6.
    return filled(translated(QT_TRANSLATE_NOOP("vintaro", "（%1-%2-%3 ※ %4：%5：%6）")),
                  {at.year, at.month, at.day, at.hour, at.minute, at.second});
}

// The second line is the time left while something is due, and the version otherwise.
QString trayTipText(const std::optional<TimeLeft>& left) {
    const QString second =
        left ? warningText(*left) : translated(QT_TRANSLATE_NOOP("vintaro", "版本号：KV%1")).arg(qs(kVersion));
    return qs(kProductName) + QLatin1Char('\n') + second;
}

// The process name is the only thing filled in, and it is filled in last, so a percent sign in the
// name is shown as it is.
QString trayTipWaitingText(Action action, const QString& process) {
    return qs(kProductName) + QLatin1Char('\n') + shown(wording(action).waiting).arg(process);
}

QString keepAwakeText(Action action) { return shown(wording(action).awake); }

QString blockedByText(QList<Blocker> blockers) {
    // Each name and reason as the holder gave them, without control characters and cut short: they come
    // from any program on the machine.
    const auto clean = [](const QString& text) {
        // simplified() first turns line breaks and tabs into single spaces, so words stay apart;
        // dropping unprintable characters first would join them. What is left and still not
        // printable is then removed.
        QString out;
        for (QChar c : text.simplified())
            if (c.isPrint()) out += c;
        // Cut after cleaning, so that removed characters do not use up the 60.
        return out.size() > 60 ? out.left(60) + QStringLiteral("…") : out;
    };
    QList<Blocker> named;
    // Cleaned before they are compared, so entries that look alike once shown are listed once. One
    // whose name cleans to nothing is dropped, while one without a reason is kept and shown by its
    // name alone.
    for (const Blocker& b : blockers) {
        const Blocker cleaned{clean(b.who), clean(b.why)};
        if (!cleaned.who.isEmpty() && !named.contains(cleaned)) named.append(cleaned);
    }
    constexpr qsizetype kNamed = 3;  // the first ones, then how many more
    QStringList each;
    // The minimum is needed because first() must not be asked for more than the list holds. Name
    // and reason are filled in by one arg() call, so a "%2" inside a name is not replaced by the
    // reason.
    for (const Blocker& b : named.first(std::min(named.size(), kNamed)))
        each << (b.why.isEmpty() ? translated(QT_TRANSLATE_NOOP("vintaro", "被 %1 阻止")).arg(b.who)
                                 : translated(QT_TRANSLATE_NOOP("vintaro", "被 %1 阻止：%2")).arg(b.who, b.why));
    // Counts the distinct blockers left over: five of them give three names and then "另有 2 个程序".
    if (named.size() > kNamed)
        each << translated(QT_TRANSLATE_NOOP("vintaro", "另有 %1 个程序")).arg(named.size() - kNamed);
    // With no blocker left after cleaning, the result is an empty string.
    return each.join(translated(QT_TRANSLATE_NOOP("vintaro", "；")));
}

QString noTrayText() {
    return translated(QT_TRANSLATE_NOOP("vintaro", "桌面没有通知区域，托盘图标无法显示。最小化的窗口可从任务栏恢复。"));
}

// For a start that was asked to be minimised but was not, whereas noTrayText promises that the
// taskbar can bring the window back.
QString noTrayNotMinimisedText() {
    return translated(
        QT_TRANSLATE_NOOP("vintaro", "桌面没有通知区域，托盘图标无法显示。窗口无处可恢复，所以没有最小化启动。"));
}

// Gives out only the texts that need nothing filled in. Those with a %1, such as `waiting` and
// `warning`, have functions of their own.
QString actionText(Action action, ActionWording which) {
    const Wording& w = wording(action);
    switch (which) {
        case ActionWording::heading:
            return shown(w.heading);
        case ActionWording::choice:
            return shown(w.choice);
        case ActionWording::noticeLead:
            return shown(w.noticeLead);
        case ActionWording::noticeTail:
            return shown(w.noticeTail);
        case ActionWording::cancel:
            return shown(w.cancel);
        case ActionWording::now:
            return shown(w.now);
        // The name is returned after the switch, so every path gives a text.
        case ActionWording::name:
            break;
    }
    return shown(w.name);
}

// Takes a caption in its Chinese source form, not translated. If it is one of the power-off texts
// listed, the same text of the given action replaces it: "取消关机" becomes "取消重启" for a reboot. Any
// other caption is just translated.
QString captionFor(std::string_view caption, Action action) {
    const Wording& powerOff = wording(Action::powerOff);
    // These are compared letter for letter, so a power-off text reworded in the table must be
    // reworded in the captions passed in as well, or that caption stops following the action.
    for (const auto& [text, which] : {std::pair{powerOff.heading, ActionWording::heading},
                                      {powerOff.choice, ActionWording::choice},
                                      {powerOff.noticeLead, ActionWording::noticeLead},
                                      {powerOff.noticeTail, ActionWording::noticeTail},
                                      {powerOff.cancel, ActionWording::cancel}})
        if (caption == text.source) return actionText(action, which);
    return translated(caption);
}

// Every answer but "na" is worded as a lack of permission. The raw answer follows in brackets, as
// in "系统不支持关机（na）".
QString unavailableText(Action action, const QString& answer) {
    // logind's answers: "na", the system has no way to do it; "no", this user may not.
    const QString reason = answer == QLatin1String("na") ? shown(wording(action).unsupported)
                                                         : shown(wording(action).notPermitted);
    return translated(QT_TRANSLATE_NOOP("vintaro", "%1（%2）")).arg(reason, answer);
}

QString processErrorText(ProcessError error, const QString& target) {
    switch (error) {
        case ProcessError::otherUser:
            return translated(QT_TRANSLATE_NOOP("vintaro", "进程 %1 属于其他用户")).arg(target);
        case ProcessError::cannotWatch:
            return translated(QT_TRANSLATE_NOOP("vintaro", "无法等待进程 %1 结束")).arg(target);
        // `none` shares this wording, so a call always yields a message.
        case ProcessError::notFound:
        case ProcessError::none:
            break;
    }
    return translated(QT_TRANSLATE_NOOP("vintaro", "找不到进程 %1")).arg(target);
}

namespace {

// Seconds are shown only when they are not zero: 23, 30, 0 gives "23:30", and 7, 5, 9 gives
// "07:05:09".
QString clockTime(int hour, int minute, int second) {
    const QString hm = QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
    return second ? hm + QStringLiteral(":%1").arg(second, 2, 10, QLatin1Char('0')) : hm;
}

QString daysText(Weekdays days) {
    // The mask makes bits outside the week irrelevant to the test.
    if ((days & kEveryDay) == kEveryDay) return translated(QT_TRANSLATE_NOOP("vintaro", "每天"));
    QStringList chosen;
    // Bit 0 is Monday, as in weekdayName. Days of 21, binary 10101, have bits 0, 2 and 4 set and
    // give "周一、周三、周五".
    for (int d = 0; d < 7; ++d)
        if (days >> d & 1) chosen.append(weekdayName(d));
    return chosen.join(translated(QT_TRANSLATE_NOOP("vintaro", "、")));
}

}  // namespace

QString weekdayName(int day) {
    // `day` must be 0 to 6, with Monday as 0. The array holds source texts, translated at each
    // call.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("vintaro", "周一"), QT_TRANSLATE_NOOP("vintaro", "周二"), QT_TRANSLATE_NOOP("vintaro", "周三"),
        QT_TRANSLATE_NOOP("vintaro", "周四"), QT_TRANSLATE_NOOP("vintaro", "周五"), QT_TRANSLATE_NOOP("vintaro", "周六"),
        QT_TRANSLATE_NOOP("vintaro", "周日")};
    return translated(names[day]);
}

// For example "每天 23:30 关机". All three parts are filled in together, so a translation may put them
// in another order.
QString scheduleText(const Schedule& schedule) {
    return translated(QT_TRANSLATE_NOOP("vintaro", "%1 %2 %3"))
        .arg(daysText(schedule.days), clockTime(schedule.hour, schedule.minute, schedule.second),
             actionText(schedule.action, ActionWording::name));
}

namespace {

// "23:30 关机": a run's clock time and its action.
QString dueText(std::int64_t dueSecond, Action action) {
    // Runs are kept in whole seconds, while toDateTime takes milliseconds. Only the clock time is
    // shown, not the date.
    const DateTime due = toDateTime(dueSecond * 1000);
    return QStringLiteral("%1 %2").arg(clockTime(due.hour, due.minute, due.second),
                                       actionText(action, ActionWording::name));
}

}  // namespace

// A kept run is either taken up again or reported as not taken up; both texts name it in the same
// way, through dueText.
QString keptRunText(const KeptRun& run, bool resumed) {
    const QString what = dueText(run.dueSecond, run.action);
    return resumed ? translated(QT_TRANSLATE_NOOP("vintaro", "已恢复: %1")).arg(what)
                   : translated(QT_TRANSLATE_NOOP("vintaro", "未恢复上次开机时的 %1")).arg(what);
}

QString missedRunText(const MissedRun& missed) {
    QString why;
    // There is no default case, so a compiler can point out a reason added to the enum without a
    // text here.
    switch (missed.why) {
        case MissReason::asleep:
            why = translated(QT_TRANSLATE_NOOP("vintaro", "计算机当时处于睡眠状态"));
            break;
        case MissReason::notRunning:
            why = translated(QT_TRANSLATE_NOOP("vintaro", "本程序当时没有运行"));
            break;
        case MissReason::clockSetForward:
            why = translated(QT_TRANSLATE_NOOP("vintaro", "系统时钟被调快，越过了这个时间"));
            break;
        case MissReason::stalled:
            why = translated(QT_TRANSLATE_NOOP("vintaro", "本程序当时停止了响应"));
            break;
    }
    // The run's clock time and action as %1, why as %2.
    return translated(QT_TRANSLATE_NOOP("vintaro", "错过了 %1：%2")).arg(dueText(missed.dueSecond, missed.action), why);
}

// Picks the wording by the action inside `left`, so the time and the action shown belong together.
QString warningText(const TimeLeft& left) {
    return shown(wording(left.action).warning).arg(qs(clockDuration(left.seconds)));
}

QString usualRunText(const UsualRun& run) {
    const QString action = actionText(run.action, ActionWording::name);
    // `seconds` has two meanings: the length of a countdown, or else the time of day counted from
    // midnight. 84600 is 23 hours (84600 / 3600) and 30 minutes (1410 % 60), shown as "23:30".
    if (!run.countdown) {
        const int s = static_cast<int>(run.seconds);
        // The clock time as %1, the action as %2.
        constexpr Text atClockTime = QT_TRANSLATE_NOOP3("vintaro", "%1 %2", "a run at a clock time, in the tray menu");
        // waitingText has a "%1 %2" of its own, and the disambiguation lets the two be translated
        // apart.
        return shown(atClockTime).arg(clockTime(s / 3600, s / 60 % 60, s % 60), action);
    }
    // Parts that are zero are left out: 5400 gives 1 hour and 30 minutes, "1 小时 30 分钟后关机". The
    // hours are not wrapped at a day, so 90000 reads as 25 hours.
    QStringList parts;
    if (run.seconds >= 3600) parts << translated(QT_TRANSLATE_NOOP("vintaro", "%1 小时")).arg(run.seconds / 3600);
    if (run.seconds / 60 % 60) parts << translated(QT_TRANSLATE_NOOP("vintaro", "%1 分钟")).arg(run.seconds / 60 % 60);
    if (run.seconds % 60) parts << translated(QT_TRANSLATE_NOOP("vintaro", "%1 秒")).arg(run.seconds % 60);
    // How long as %1, the action as %2.
    return translated(QT_TRANSLATE_NOOP("vintaro", "%1后%2")).arg(parts.join(QLatin1Char(' ')), action);
}

// The ten minutes are part of the text itself, so a different delay would need a new text and new
// translations.
QString putOffText() { return translated(QT_TRANSLATE_NOOP("vintaro", "延后 10 分钟")); }

QString nothingToPutOffText() {
    return translated(QT_TRANSLATE_NOOP("vintaro", "没有可以延后的关机（或其他操作）"));
}

// Gives a title and a body for a reply that did not succeed. The order of the tests matters:
// whatever is neither "nothing playing" nor "no answer" is worded as a refusal.
Trouble troubleText(Action action, const ActionReply& reply) {
    // Not a failure: the run's time came and there was nothing to stop.
    if (reply.outcome == Outcome::refused && reply.refusal == Refusal::nothingPlaying)
        return {shown(wording(action).name), translated(QT_TRANSLATE_NOOP("vintaro", "没有正在播放的媒体，无需停止"))};
    // The request may still be going through, so this is worded apart from a refusal and no reason
    // is looked up.
    if (reply.outcome == Outcome::noAnswer)
        return {shown(wording(action).noAnswerTitle), shown(wording(action).noAnswer)};
    const QString reason = refusalReason(action, reply.refusal);
    // A detail that came with the reply is added in brackets after the reason; without one, no
    // empty brackets appear.
    return {shown(wording(action).cannot),
            reply.detail.empty() ? reason
                                 : translated(QT_TRANSLATE_NOOP("vintaro", "%1（%2）")).arg(reason, qs(reply.detail))};
}

namespace {

// What each kind waits for, in the heading of a single condition ("网络空闲") and as the short name
// before its reading when there are several ("网络").
QString conditionWhat(const Condition& c) {
    // Only the idle text carries its period, since there the period itself is what is waited for.
    switch (c.kind) {
        case ConditionKind::idle:
            return translated(QT_TRANSLATE_NOOP("vintaro", "无人操作 %1")).arg(qs(clockDuration(c.seconds)));
        case ConditionKind::media:
            return translated(QT_TRANSLATE_NOOP("vintaro", "媒体播放结束"));
        case ConditionKind::cpu:
            return translated(QT_TRANSLATE_NOOP("vintaro", "CPU 空闲"));
        case ConditionKind::network:
            return translated(QT_TRANSLATE_NOOP("vintaro", "网络空闲"));
    }
    return {};
}

// conditionErrorText uses these names too, so they must also read well after "无法读取".
QString conditionShort(ConditionKind kind) {
    switch (kind) {
        case ConditionKind::idle:
            return translated(QT_TRANSLATE_NOOP("vintaro", "空闲"));
        case ConditionKind::media:
            return translated(QT_TRANSLATE_NOOP("vintaro", "媒体"));
        case ConditionKind::cpu:
            return translated(QT_TRANSLATE_NOOP("vintaro", "CPU"));
        case ConditionKind::network:
            return translated(QT_TRANSLATE_NOOP("vintaro", "网络"));
    }
    return {};
}

// How one condition stands: its last reading.
QString conditionState(const ConditionShown& c) {
    // Tested before the reading, so a reading still held from earlier is not shown as if it were
    // current.
    if (c.unreadable) {
        // A player whose state cannot be read counts as playing.
        return translated(QT_TRANSLATE_NOOP("vintaro", "无法读取"));
    }
    // No reading has arrived yet, which is not the same as a reading of 0.
    if (!c.reading) return translated(QT_TRANSLATE_NOOP("vintaro", "读取中"));
    // The unit depends on the kind: milliseconds for idle, a percentage for the CPU, bytes a
    // second for the network. For media, anything above 0 means playing.
    const double v = *c.reading;
    switch (c.condition.kind) {
        case ConditionKind::idle:
            // Part seconds are dropped: 90500 milliseconds shows as 90 seconds.
            return translated(QT_TRANSLATE_NOOP("vintaro", "已空闲 %1")).arg(qs(clockDuration(std::int64_t(v / 1000))));
        case ConditionKind::media:
            // Playing is tested first. A reading of 0 then splits in two: no player at all, where
            // the wait is for playback to start, and players that have stopped.
            if (v > 0) return translated(QT_TRANSLATE_NOOP("vintaro", "正在播放"));
            if (c.noPlayer) return translated(QT_TRANSLATE_NOOP("vintaro", "没有播放器，等待开始播放"));
            return translated(QT_TRANSLATE_NOOP("vintaro", "已停止"));
        case ConditionKind::cpu:
            // Adding a half rounds to the nearest whole number, so 12.5 shows as 13. The last
            // percent sign has no digit after it, so arg() leaves it in place.
            return translated(QT_TRANSLATE_NOOP("vintaro", "当前 %1%")).arg(int(v + 0.5));
        case ConditionKind::network:
            return translated(QT_TRANSLATE_NOOP("vintaro", "当前 %1")).arg(rateText(v));
    }
    return {};
}

}  // namespace

// Steps are of 1000, not 1024: 1500 gives "1.5 KB/s" and 2500000 gives "2.5 MB/s". Below 1000 the
// number is rounded to whole bytes. The decimal point is a dot in every language.
QString rateText(double v) {
    if (v < 1000) return QStringLiteral("%1 B/s").arg(int(v + 0.5));
    if (v < 1e6) return QStringLiteral("%1 KB/s").arg(v / 1e3, 0, 'f', 1);
    return QStringLiteral("%1 MB/s").arg(v / 1e6, 0, 'f', 1);
}

QString waitingText(const WaitStatus& status) {
    // Both lists are filled in the same loop, so the readings come in the order of the conditions
    // they belong to.
    QStringList what, states;
    for (const ConditionShown& c : status.conditions) {
        what << conditionWhat(c.condition);
        // A single condition has been named just before, so its reading stands alone: "等待CPU
        // 空闲后关机：当前 12%". With several, each reading gets its short name in front, as in "CPU 当前
        // 12%，媒体 正在播放".
        states << (status.conditions.size() == 1
                       ? conditionState(c)
                       : translated(QT_TRANSLATE_NOOP("vintaro", "%1 %2")).arg(conditionShort(c.condition.kind), conditionState(c)));
    }
    // What as %1, the action as %2, how it stands as %3.
    return translated(QT_TRANSLATE_NOOP("vintaro", "等待%1后%2：%3"))
        .arg(what.join(translated(QT_TRANSLATE_NOOP("vintaro", "、"))), actionText(status.action, ActionWording::name),
             states.join(translated(QT_TRANSLATE_NOOP("vintaro", "，"))));
}

QString conditionErrorText(ConditionKind kind) {
    // Idle time has its own text because it depends on what the desktop offers, which the user can
    // act on. The others name what could not be read, for example "无法读取CPU，无法开始".
    if (kind == ConditionKind::idle)
        return translated(QT_TRANSLATE_NOOP(
            "vintaro", "无法得知多久无人操作：桌面没有提供空闲时间（GNOME、X11 或 org.freedesktop.ScreenSaver），无法开始"));
    return translated(QT_TRANSLATE_NOOP("vintaro", "无法读取%1，无法开始")).arg(conditionShort(kind));
}

}  // namespace vintaro
