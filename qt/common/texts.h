// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The texts the program makes from what its logic tells it (seconds left, a date and time, the system's
// answer), in the interface's language. The Chinese texts are the sources; translations/*.ts holds the
// others.

#include <QList>
#include <QString>
#include <optional>

#include "core/datetime.h"
#include "platform/platform.h"

namespace vintaro {

// "（2024-5-1 ※ 13：5：9）" in Chinese, "(2024-05-01 13:05:09)" in English.
QString clockDisplay(const DateTime& at);

// The tray tip: the name, then the version, or while a run is active the time left. Lines end in LF,
// which tooltips and StatusNotifierItem hosts break on.
QString trayTipText(const std::optional<TimeLeft>& left);
// The tip while a run waits for a process: "等待 wget 结束后关机".
QString trayTipWaitingText(Action action, const QString& process);

// Where the window and the tray name the action: the heading of the time fields ("（请在下面选项设置关机
// 时间！）"), the chooser's entry ("秒关机!"), the notice's two
// captions around the count ("系统将在" … "秒后关机！"), the cancel item ("取消关机"), and the action
// itself ("关机"), and the action offered at once ("立即关机"), in the interface's language.
enum class ActionWording { heading, choice, noticeLead, noticeTail, cancel, name, now };
QString actionText(Action action, ActionWording wording);

// A caption of the window in the interface's language, worded for `action` where it names it.
QString captionFor(std::string_view caption, Action action);

// Why the chooser offers `action` as unavailable: the system's answer to CanPowerOff and the like.
QString unavailableText(Action action, const QString& answer);

// What the user is told when a process-exit run cannot start.
QString processErrorText(ProcessError error, const QString& target);

// What a condition run waits for and how it stands: "等待网络空闲后关机：当前 1.2 MB/s"; several at once,
// "等待 CPU 空闲、网络空闲后关机：CPU 3%，网络 1.2 MB/s".
QString waitingText(const WaitStatus& status);
// A rate in bytes per second as the user reads it: "800 B/s", "52.3 KB/s", "1.2 MB/s".
QString rateText(double bytesPerSecond);
// Why a condition run cannot start: none of the kind's sources answers.
QString conditionErrorText(ConditionKind kind);

// Why the machine is kept awake while a run waits, as the desktop's and the system's lists of idle locks
// show it: "等待到时关机".
QString keepAwakeText(Action action);

// A program holding a lock that blocks the action, as the system lists it: its name and its reason.
struct Blocker {
    QString who, why;
    bool operator==(const Blocker&) const = default;
};
// Who blocks the action: "被 Brasero 阻止：正在刻录光盘"; several one after the other, "被 Brasero 阻止：
// 正在刻录光盘；被 apt 阻止：正在升级", of more the first three and "另有 2 个程序". Empty when none has a name.
QString blockedByText(QList<Blocker> blockers);

// What the user is told once when the desktop has no notification area for the tray icon.
QString noTrayText();
// The same, for a window started with --minimized on Wayland, which stays shown for want of a way back.
QString noTrayNotMinimisedText();

// The warning before the action: "将在 0:05:00 后关机".
QString warningText(const TimeLeft& left);

// A weekday's short name: "周一" for Monday (0) … "周日" for Sunday (6).
QString weekdayName(int day);
// A repeating run: "每天 23:30 关机", "周一、周三 07:00 锁屏".
QString scheduleText(const Schedule& schedule);
// A run kept by a program that ended while it was active: "已恢复: 23:30 关机" when it was taken up,
// "未恢复上次开机时的 23:30 关机" when it belonged to an earlier boot.
QString keptRunText(const KeptRun& run, bool resumed);
// A run not acted on because its time went by unseen: "错过了 23:00 关机：计算机当时处于睡眠状态".
QString missedRunText(const MissedRun& missed);

// A run the tray menu starts in one click: "15 分钟后关机", "1 小时 30 分钟后睡眠", "23:30 重启".
QString usualRunText(const UsualRun& run);

// Putting the run's action off by ten minutes (kPutOffStep), in a warning and the tray menu: "延后 10 分钟".
QString putOffText();
// Why a put-off asked for from outside changed nothing.
QString nothingToPutOffText();

// What the user is told when the system refused the action or did not answer: a title and a message.
struct Trouble {
    QString title, message;
};
Trouble troubleText(Action action, const ActionReply& reply);

}  // namespace vintaro
