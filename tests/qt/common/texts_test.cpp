// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The texts the Qt side makes from what the logic hands it, in Chinese and in English, and what the
// system's answers to a power-off request mean.

#include "qt/common/texts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>
#include <functional>

#include "clock/clock.h"
#include "core/version.h"
#include "qt/system/power_off.h"
#include "translated.h"

namespace vintaro {
namespace {

// Installs the English translation for the life of the object.
struct English : Translated {
    English() : Translated(Language::english) {}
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
    const std::string idleChinese = "Kestu Vintaro\n版本号：KV" + std::string(kVersion);
    const std::string idleEnglish = "Kestu Vintaro\nVersion KV" + std::string(kVersion);
    const auto missed = [](MissReason why, Action action) {
        return [=] {
            return missedRunText(
                {.action = action, .dueSecond = toLocalMs({2026, 12, 13, 23, 0, 0}) / 1000, .why = why});
        };
    };
    const Case cases[] = {
        {"idle tip", [] { return trayTipText(std::nullopt); }, idleChinese.c_str(), idleEnglish.c_str()},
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
        {"missed asleep", missed(MissReason::asleep, Action::powerOff), "错过了 23:00 关机：计算机当时处于睡眠状态",
         "Missed 23:00 Power off: the computer was asleep"},
        {"missed gone", missed(MissReason::notRunning, Action::reboot), "错过了 23:00 重启：本程序当时没有运行",
         "Missed 23:00 Restart: the program was not running"},
        {"missed clock set", missed(MissReason::clockSetForward, Action::lock),
         "错过了 23:00 锁屏：系统时钟被调快，越过了这个时间",
         "Missed 23:00 Lock the screen: the clock was set forward past it"},
        {"missed stalled", missed(MissReason::stalled, Action::suspend), "错过了 23:00 睡眠：本程序当时停止了响应",
         "Missed 23:00 Sleep: the program was not responding"},
        {"offered", [] { return actionText(Action::hibernate, ActionWording::now); }, "立即休眠", "Hibernate now"},
        {"no tray", noTrayText, "桌面没有通知区域，托盘图标无法显示。最小化的窗口可从任务栏恢复。",
         "The desktop has no notification area, so the tray icon cannot be shown. A minimised window comes back "
         "from the taskbar."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.make().toStdString(), c.chinese) << c.what;
    English english;
    for (const Case& c : cases) EXPECT_EQ(c.make().toStdString(), c.english) << c.what;
}

// Every text that names the action names the one chosen, in both languages: the tip and warning, the
// notice's captions, the cancel item, and what the user is told when the system says no.
TEST(Texts, EachActionIsNamedWhereverPowerOffWas) {
    struct Case {
        Action action;
        const char *tip, *tail, *cancel, *refused;
        const char *englishTip, *englishLead, *englishRefused;
    };
    const Case cases[] = {
        {Action::powerOff, "将在 0:04:59 后关机", "秒后关机！", "取消关机", "无法关机: 有程序阻止关机",
         "Powering off in 0:04:59", "Power off in", "Cannot power off: a program is blocking the power-off"},
        {Action::reboot, "将在 0:04:59 后重启", "秒后重启！", "取消重启", "无法重启: 有程序阻止重启",
         "Restarting in 0:04:59", "Restart in", "Cannot restart: a program is blocking the restart"},
        {Action::suspend, "将在 0:04:59 后睡眠", "秒后睡眠！", "取消睡眠", "无法睡眠: 有程序阻止睡眠",
         "Sleeping in 0:04:59", "Sleep in", "Cannot sleep: a program is blocking the sleep"},
        {Action::hibernate, "将在 0:04:59 后休眠", "秒后休眠！", "取消休眠", "无法休眠: 有程序阻止休眠",
         "Hibernating in 0:04:59", "Hibernate in", "Cannot hibernate: a program is blocking the hibernation"},
        {Action::logout, "将在 0:04:59 后注销", "秒后注销！", "取消注销", "无法注销: 有程序阻止注销",
         "Logging out in 0:04:59", "Log out in", "Cannot log out: a program is blocking the log-out"},
        {Action::lock, "将在 0:04:59 后锁屏", "秒后锁屏！", "取消锁屏", "无法锁屏: 有程序阻止锁屏",
         "Locking the screen in 0:04:59", "Lock in", "Cannot lock the screen: a program is blocking the screen lock"},
    };
    const auto refused = [](Action action) {
        const Trouble t = troubleText(action, {Outcome::refused, Refusal::inhibited, ""});
        return (t.title + QStringLiteral(": ") + t.message).toStdString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(actionKey(c.action));
        EXPECT_EQ(warningText({299, c.action}).toStdString(), c.tip);
        EXPECT_EQ(captionFor("秒后关机！", c.action).toStdString(), c.tail);
        EXPECT_EQ(captionFor("系统将在", c.action).toStdString(), "系统将在");
        EXPECT_EQ(captionFor("定时关机", c.action).toStdString(), "定时关机") << "a mode's name stays";
        const QString word = QString::fromUtf8(c.cancel).mid(2);  // 取消重启: 重启
        EXPECT_EQ(captionFor("（请在下面选项设置关机时间！）", c.action), QStringLiteral("（请在下面选项设置%1时间！）").arg(word));
        EXPECT_EQ(actionText(c.action, ActionWording::cancel).toStdString(), c.cancel);
        EXPECT_EQ(trayTipWaitingText(c.action, QStringLiteral("wget")).toStdString(),
                  "Kestu Vintaro\n等待 wget 结束后" + QString::fromUtf8(c.cancel).mid(2).toStdString());
        EXPECT_EQ(refused(c.action), c.refused);
    }
    English english;
    for (const Case& c : cases) {
        SCOPED_TRACE(actionKey(c.action));
        EXPECT_EQ(warningText({299, c.action}).toStdString(), c.englishTip);
        EXPECT_EQ(captionFor("系统将在", c.action).toStdString(), c.englishLead);
        const char* waiting[] = {"Power off", "Restart", "Sleep", "Hibernate", "Log out", "Lock the screen"};
        EXPECT_EQ(trayTipWaitingText(c.action, QStringLiteral("wget")).toStdString(),
                  "Kestu Vintaro\n" + std::string(waiting[static_cast<int>(c.action)]) + " when wget ends");
        EXPECT_EQ(refused(c.action), c.englishRefused);
    }
}

// Stopping playback is the players' doing, not the system's: the notice says so in the same width, and
// a run whose time found nothing playing says there was nothing to stop, not that something failed.
TEST(Texts, StopPlaybackNamesThePlayersAndNothingToStop) {
    const auto told = [](const ActionReply& reply) {
        const Trouble t = troubleText(Action::stopPlayback, reply);
        return (t.title + QStringLiteral(": ") + t.message).toStdString();
    };
    const ActionReply nothing{Outcome::refused, Refusal::nothingPlaying, {}};
    EXPECT_EQ(warningText({299, Action::stopPlayback}).toStdString(), "将在 0:04:59 后停止播放");
    EXPECT_EQ(captionFor("系统将在", Action::stopPlayback).toStdString(), "播放将在");
    EXPECT_EQ(captionFor("秒后关机！", Action::stopPlayback).toStdString(), "秒后停止！");
    EXPECT_EQ(actionText(Action::stopPlayback, ActionWording::choice).toStdString(), "秒停止播放!");
    EXPECT_EQ(actionText(Action::stopPlayback, ActionWording::cancel).toStdString(), "取消停止播放");
    EXPECT_EQ(told(nothing), "停止播放: 没有正在播放的媒体，无需停止");
    EXPECT_EQ(told({Outcome::noAnswer, Refusal::other, {}}), "播放器没有回应: 播放器没有及时回应，播放可能仍在继续");
    English english;
    EXPECT_EQ(captionFor("系统将在", Action::stopPlayback).toStdString(), "Playback stops in");
    EXPECT_EQ(warningText({299, Action::stopPlayback}).toStdString(), "Stopping playback in 0:04:59");
    EXPECT_EQ(told(nothing), "Stop playback: Nothing was playing, so there was nothing to stop");
}

// Traditional Chinese in each place's words: the action's name, the notice around the count (which
// names the screen where the lock's name would not fit), the warning, the cancel item, and where the
// two differ (the screen, the user).
TEST(Texts, TaiwanAndHongKongEachReadInTheirOwnWords) {
    struct Case {
        const char* what;
        std::function<QString()> make;
        const char *taiwan, *hongKong;
    };
    const auto notice = [](Action action) {
        return captionFor("系统将在", action) + u'…' + captionFor("秒后关机！", action);
    };
    const Case cases[] = {
        {"reboot", [] { return actionText(Action::reboot, ActionWording::name); }, "重新開機", "重新開機"},
        {"log out", [] { return actionText(Action::logout, ActionWording::cancel); }, "取消登出", "取消登出"},
        {"lock", [] { return actionText(Action::lock, ActionWording::name); }, "鎖定螢幕", "鎖定屏幕"},
        {"lock choice", [] { return actionText(Action::lock, ActionWording::choice); }, "秒鎖定螢幕!", "秒鎖定屏幕!"},
        {"lock notice", [&] { return notice(Action::lock); }, "螢幕將在…秒後鎖定！", "屏幕將在…秒後鎖定！"},
        {"reboot notice", [&] { return notice(Action::reboot); }, "系統將在…秒後重開機！", "系統將在…秒後重開機！"},
        {"warning", [] { return warningText({299, Action::powerOff}); }, "將在 0:04:59 後關機", "將在 0:04:59 後關機"},
        {"heading", [] { return captionFor("（请在下面选项设置关机时间！）", Action::suspend); }, "（請在下面選項設定睡眠時間！）",
         "（請在下面選項設定睡眠時間！）"},
        {"settings", [] { return translated("设置…"); }, "設定…", "設定…"},
        {"another user's process", [] { return processErrorText(ProcessError::otherUser, QStringLiteral("42")); },
         "程序 42 屬於其他使用者", "程序 42 屬於其他用戶"},
        {"clock", [] { return clockDisplay({2024, 5, 1, 13, 5, 9}); }, "（2024-5-1 ※ 13：5：9）", "（2024-5-1 ※ 13：5：9）"},
    };
    for (Language language : {Language::taiwan, Language::hongKong}) {
        const Translated translation(language);
        for (const Case& c : cases)
            EXPECT_EQ(c.make().toStdString(), language == Language::taiwan ? c.taiwan : c.hongKong)
                << c.what << " in " << nameOf(language);
    }
}

// What keeps the machine awake says what for, in the desktop's list of idle locks.
TEST(Texts, TheReasonForKeepingAwakeNamesTheAction) {
    EXPECT_EQ(keepAwakeText(Action::powerOff).toStdString(), "等待到时关机");
    EXPECT_EQ(keepAwakeText(Action::lock).toStdString(), "等待到时锁屏");
    English english;
    EXPECT_EQ(keepAwakeText(Action::powerOff).toStdString(), "Waiting to power off");
    EXPECT_EQ(keepAwakeText(Action::hibernate).toStdString(), "Waiting to hibernate");
}

// The locks logind lists that block an action (in block mode, on what the action needs), and how their
// holders are named in the refusal the user is told.
TEST(Blockers, TheLocksOnTheActionAreNamedWithTheirReasons) {
    const Inhibitor burner{"shutdown:sleep", "Brasero", "正在刻录光盘", "block"};
    const Inhibitor upgrade{"shutdown", "apt", "正在升级软件包", "block"};
    const Inhibitor delayOnly{"shutdown:sleep", "NetworkManager", "断开网络", "delay"};
    const Inhibitor player{"idle", "Videos", "正在播放", "block"};
    const Inhibitor lidOnly{"handle-lid-switch", "GNOME", "外接显示器", "block"};
    const Inhibitor sleepOnly{"sleep", "backup", "", "block"};
    const QList<Inhibitor> locks{burner, upgrade, delayOnly, player, lidOnly, sleepOnly};
    struct Case {
        Action action;
        QList<Blocker> blockers;
    };
    const Case cases[] = {
        {Action::powerOff, {{"Brasero", "正在刻录光盘"}, {"apt", "正在升级软件包"}}},
        {Action::reboot, {{"Brasero", "正在刻录光盘"}, {"apt", "正在升级软件包"}}},
        {Action::suspend, {{"Brasero", "正在刻录光盘"}, {"backup", ""}}},
        {Action::hibernate, {{"Brasero", "正在刻录光盘"}, {"backup", ""}}},
        {Action::logout, {}},
        {Action::lock, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(blockersOf(c.action, locks), c.blockers) << actionKey(c.action);

    struct Named {
        const char* what;
        QList<Blocker> blockers;
        const char *chinese, *english;
    };
    const Blocker a{"Brasero", "正在刻录光盘"}, b{"apt", "Upgrading"}, c{"backup", ""}, d{"sync", "x"};
    const Named named[] = {
        {"one", {a}, "被 Brasero 阻止：正在刻录光盘", "blocked by Brasero: 正在刻录光盘"},
        {"one without a reason", {c}, "被 backup 阻止", "blocked by backup"},
        {"the same lock twice", {a, a}, "被 Brasero 阻止：正在刻录光盘", "blocked by Brasero: 正在刻录光盘"},
        {"two",
         {a, b},
         "被 Brasero 阻止：正在刻录光盘；被 apt 阻止：Upgrading",
         "blocked by Brasero: 正在刻录光盘; blocked by apt: Upgrading"},
        {"more than three",
         {a, b, c, d},
         "被 Brasero 阻止：正在刻录光盘；被 apt 阻止：Upgrading；被 backup 阻止；另有 1 个程序",
         "blocked by Brasero: 正在刻录光盘; blocked by apt: Upgrading; blocked by backup; and 1 more"},
        {"control characters and a long reason",
         {{"evil\n\x1b[31m", QString(100, QLatin1Char('y'))}},
         "被 evil [31m 阻止：yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy…",
         nullptr},
        {"none with a name", {{"", "why"}}, "", ""},
    };
    for (const Named& n : named) EXPECT_EQ(blockedByText(n.blockers).toStdString(), n.chinese) << n.what;
    English english;
    for (const Named& n : named) {
        if (!n.english) continue;
        EXPECT_EQ(blockedByText(n.blockers).toStdString(), n.english) << n.what;
    }
    // In the refusal the user is told, on stderr and in the tray.
    const Trouble told =
        troubleText(Action::powerOff, {Outcome::refused, Refusal::inhibited, blockedByText({a}).toStdString()});
    EXPECT_EQ((told.title + QStringLiteral(": ") + told.message).toStdString(),
              "Cannot power off: a program is blocking the power-off (blocked by Brasero: 正在刻录光盘)");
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
        // A session manager without the log-out method: the next one is asked.
        {"org.freedesktop.DBus.Error.UnknownMethod",
         "No such method",
         {Outcome::refused, Refusal::unsupported, "No such method"}},
        {"org.freedesktop.DBus.Error.NotSupported", "", {Outcome::refused, Refusal::unsupported,
                                                         "org.freedesktop.DBus.Error.NotSupported"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actionReply(QString::fromLatin1(c.name), QString::fromUtf8(c.message)), c.meant) << c.name;
}

// What a condition run waits for and how it stands, one condition or several, and the readings as a user
// reads them.
TEST(Texts, WhatAConditionRunWaitsFor) {
    const auto shown = [](Condition c, std::optional<double> reading, bool holds = false) {
        return ConditionShown{.condition = c, .reading = reading, .holds = holds};
    };
    const Condition network{ConditionKind::network, 50'000, 300};
    const Condition cpu{ConditionKind::cpu, 10, 300};
    const Condition media{ConditionKind::media, 0, 30};
    ConditionShown noPlayer = shown(media, 0.0);
    noPlayer.noPlayer = true;
    ConditionShown unreadable = shown(cpu, std::nullopt);
    unreadable.unreadable = true;
    struct Case {
        WaitStatus status;
        const char* chinese;
    };
    const Case cases[] = {
        {{Action::powerOff, {shown(network, 1.2e6)}}, "等待网络空闲后关机：当前 1.2 MB/s"},
        {{Action::suspend, {shown(cpu, 23.4)}}, "等待CPU 空闲后睡眠：当前 23%"},
        {{Action::powerOff, {shown(cpu, 3), shown(network, 800)}}, "等待CPU 空闲、网络空闲后关机：CPU 当前 3%，网络 当前 800 B/s"},
        {{Action::powerOff, {noPlayer}}, "等待媒体播放结束后关机：没有播放器，等待开始播放"},
        {{Action::powerOff, {unreadable}}, "等待CPU 空闲后关机：无法读取"},
        {{Action::lock, {shown({ConditionKind::idle, 0, 600}, 125'000)}}, "等待无人操作 0:10:00后锁屏：已空闲 0:02:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(waitingText(c.status).toStdString(), c.chinese);
    EXPECT_EQ(rateText(52'340).toStdString(), "52.3 KB/s");
    English english;
    EXPECT_EQ(waitingText(cases[0].status).toStdString(), "Power off when the network is quiet: now 1.2 MB/s");
}

}  // namespace
}  // namespace vintaro
