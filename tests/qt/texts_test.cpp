// The texts the Qt side makes from what the logic hands it, in Chinese and in English, and what the
// system's answers to a power-off request mean.

#include "qt/texts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>
#include <functional>

#include "clock/clock.h"
#include "qt/power_off.h"

namespace vintaro {
namespace {

// Installs the English translation for the life of the object.
struct English {
    English() {
        EXPECT_TRUE(translator.load(QStringLiteral(":/i18n/vintaro_en.qm")));
        QApplication::installTranslator(&translator);
    }
    ~English() { QApplication::removeTranslator(&translator); }
    QTranslator translator;
};

TEST(Texts, TheClockKeepsItsChineseFormInChineseAndWritesTwoDigitsInEnglish) {
    struct Case {
        DateTime at;
        const char* english;
    };
    const Case cases[] = {
        {{2024, 5, 1, 13, 5, 9}, "(2024-05-01 13:05:09)"},
        {{2026, 12, 14, 0, 0, 0}, "(2026-12-14 0:00:00)"},
        {{1999, 10, 31, 23, 59, 59}, "(1999-10-31 23:59:59)"},
    };
    for (const Case& c : cases) EXPECT_EQ(clockDisplay(c.at).toStdString(), clockText(c.at));
    English english;
    for (const Case& c : cases) EXPECT_EQ(clockDisplay(c.at).toStdString(), c.english);
}

TEST(Texts, TrayTipWarningTroubleAndNoTrayInEachLanguage) {
    struct Case {
        const char* what;
        std::function<QString()> make;
        const char *chinese, *english;
    };
    const TimeLeft left{5398, Action::powerOff};
    const auto trouble = [](ActionReply reply) {
        return [reply] {
            const Trouble t = troubleText(Action::powerOff, reply);
            return t.title + QStringLiteral(": ") + t.message;
        };
    };
    const Case cases[] = {
        {"idle tip", [] { return trayTipText(std::nullopt); }, "Kestu Vintaro\n版本号：KV1.4.7.3",
         "Kestu Vintaro\nVersion KV1.4.7.3"},
        {"tip", [&] { return trayTipText(left); }, "Kestu Vintaro\n将在 1:29:58 后关机",
         "Kestu Vintaro\nPowering off in 1:29:58"},
        {"warning", [&] { return warningText(left); }, "将在 1:29:58 后关机", "Powering off in 1:29:58"},
        {"refused", trouble({Outcome::refused, Refusal::needsAuthorisation, "Interactive authentication required."}),
         "无法关机: 需要管理员授权（Interactive authentication required.）",
         "Cannot power off: administrator authorisation is needed (Interactive authentication required.)"},
        {"refused without words", trouble({Outcome::refused, Refusal::other, ""}), "无法关机: 关机请求被拒绝",
         "Cannot power off: the power-off was refused"},
        {"no answer", trouble({Outcome::noAnswer, Refusal::other, "Did not receive a reply."}),
         "关机请求没有回应: 系统没有回应，关机请求可能仍在进行",
         "No answer to the power-off request: The system did not answer; the power-off may still be under way"},
        {"no tray", noTrayText, "桌面没有通知区域，托盘图标无法显示。最小化的窗口可从任务栏恢复。",
         "The desktop has no notification area, so the tray icon cannot be shown. A minimised window comes back "
         "from the taskbar."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.make().toStdString(), c.chinese) << c.what;
    English english;
    for (const Case& c : cases) EXPECT_EQ(c.make().toStdString(), c.english) << c.what;
}

TEST(ActionReplies, TheSystemsErrorNamesMeanAnOutcomeAndAReason) {
    struct Case {
        const char *name, *message;
        ActionReply meant;
    };
    const Case cases[] = {
        {"", "", {}},
        {"org.freedesktop.login1.OperationInProgress",
         "There's already a shutdown or sleep operation in progress",
         {Outcome::underWay, Refusal::other, "There's already a shutdown or sleep operation in progress"}},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
         "Interactive authentication required.",
         {Outcome::refused, Refusal::needsAuthorisation, "Interactive authentication required."}},
        {"org.freedesktop.DBus.Error.AccessDenied",
         "Permission denied",
         {Outcome::refused, Refusal::notPermitted, "Permission denied"}},
        {"org.freedesktop.login1.BlockedByInhibitorLock",
         "Operation inhibited by \"backup\"",
         {Outcome::refused, Refusal::inhibited, "Operation inhibited by \"backup\""}},
        {"org.freedesktop.DBus.Error.ServiceUnknown",
         "The name is not activatable",
         {Outcome::refused, Refusal::serviceUnavailable, "The name is not activatable"}},
        {"org.freedesktop.DBus.Error.Disconnected",
         "Not connected to D-Bus server",
         {Outcome::refused, Refusal::busUnavailable, "Not connected to D-Bus server"}},
        // The call's own timeout: the request may still be going on, so it is not told as a refusal.
        {"org.freedesktop.DBus.Error.NoReply",
         "Did not receive a reply.",
         {Outcome::noAnswer, Refusal::other, "Did not receive a reply."}},
        {"org.freedesktop.DBus.Error.Timeout",
         "",
         {Outcome::noAnswer, Refusal::other, "org.freedesktop.DBus.Error.Timeout"}},
        {"org.example.Unheard", "", {Outcome::refused, Refusal::other, "org.example.Unheard"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actionReply(QString::fromLatin1(c.name), QString::fromUtf8(c.message)), c.meant) << c.name;
}

}  // namespace
}  // namespace vintaro
