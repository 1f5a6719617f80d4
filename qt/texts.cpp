#include "qt/texts.h"

#include <QList>

#include "core/translatable.h"
#include "core/version.h"
#include "qt/qtext.h"
#include "qt/translation.h"
#include "shutdown/shutdown.h"

namespace vintaro {
namespace {

// Fills %1 to %9 with `values` in one pass, and %01 to %09 with the same values as at least two digits,
// so a translation may write the numbers its own way, leave some out or use them in any order.
QString filled(const QString& format, const QList<int>& values) {
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const bool padded = i + 2 < format.size() && format[i + 1] == QLatin1Char('0');
        const qsizetype digit = i + (padded ? 2 : 1);
        const int n = digit < format.size() ? format[digit].digitValue() : -1;
        if (format[i] == QLatin1Char('%') && n >= 1 && n <= values.size()) {
            out += QStringLiteral("%1").arg(values[n - 1], padded ? 2 : 0, 10, QLatin1Char('0'));
            i = digit;
        } else {
            out += format[i];
        }
    }
    return out;
}

QString refusalReason(Refusal refusal) {
    switch (refusal) {
        case Refusal::needsAuthorisation:
            return translated(QT_TRANSLATE_NOOP("vintaro", "需要管理员授权"));
        case Refusal::notPermitted:
            return translated(QT_TRANSLATE_NOOP("vintaro", "没有关机的权限"));
        case Refusal::inhibited:
            return translated(QT_TRANSLATE_NOOP("vintaro", "有程序阻止关机"));
        case Refusal::serviceUnavailable:
            return translated(QT_TRANSLATE_NOOP("vintaro", "系统登录服务不可用"));
        case Refusal::busUnavailable:
            return translated(QT_TRANSLATE_NOOP("vintaro", "系统总线不可用"));
        case Refusal::other:
            break;
    }
    return translated(QT_TRANSLATE_NOOP("vintaro", "关机请求被拒绝"));
}

}  // namespace

QString clockDisplay(const DateTime& at) {
    // Year, month, day, hour, minute and second as %1 to %6.
    return filled(translated(QT_TRANSLATE_NOOP("vintaro", "（%1-%2-%3 ※ %4：%5：%6）")),
                  {at.year, at.month, at.day, at.hour, at.minute, at.second});
}

QString trayTipText(const std::optional<TimeLeft>& left) {
    const QString second =
        left ? warningText(*left) : translated(QT_TRANSLATE_NOOP("vintaro", "版本号：KV%1")).arg(qs(kVersion));
    return qs(kProductName) + QLatin1Char('\n') + second;
}

QString noTrayText() {
    return translated(QT_TRANSLATE_NOOP("vintaro", "桌面没有通知区域，托盘图标无法显示。最小化的窗口可从任务栏恢复。"));
}

QString warningText(const TimeLeft& left) {
    return translated(QT_TRANSLATE_NOOP("vintaro", "将在 %1 后关机")).arg(qs(clockDuration(left.seconds)));
}

Trouble troubleText(Action, const ActionReply& reply) {
    if (reply.outcome == Outcome::noAnswer)
        return {translated(QT_TRANSLATE_NOOP("vintaro", "关机请求没有回应")),
                translated(QT_TRANSLATE_NOOP("vintaro", "系统没有回应，关机请求可能仍在进行"))};
    const QString reason = refusalReason(reply.refusal);
    return {translated(QT_TRANSLATE_NOOP("vintaro", "无法关机")),
            reply.detail.empty() ? reason
                                 : translated(QT_TRANSLATE_NOOP("vintaro", "%1（%2）")).arg(reason, qs(reply.detail))};
}

}  // namespace vintaro
