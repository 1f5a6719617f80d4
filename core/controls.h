// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The controls of MainWindow that the program's logic reads or writes. Each name's value is the control's
// name in the window definition: the trace prints it, and the end-to-end tests find controls by it.

#include <string_view>

#include "core/translatable.h"

namespace vintaro {

using ControlName = std::string_view;

inline constexpr ControlName MainWindow = "MainWindow";

// Labels: the live date and time, and the seconds left before the power-off ("( N )").
inline constexpr ControlName clockLabel = "透明标签_系统时间";
inline constexpr ControlName noticeLabel = "透明标签_提示关机";

// Checkboxes: the two run modes and the two chimes.
inline constexpr ControlName timedModeBox = "选择框_定时关机";
inline constexpr ControlName countdownModeBox = "选择框_倒时关机";
inline constexpr ControlName hourlyChimeBox = "选择框_正点报时";
inline constexpr ControlName halfHourChimeBox = "选择框_半点报时";

// The time fields, and the countdown's hidden working fields (hours, minutes, seconds left).
inline constexpr ControlName hoursField = "编辑框_小时";
inline constexpr ControlName minutesField = "编辑框_分钟";
inline constexpr ControlName secondsField = "编辑框_秒钟";
inline constexpr ControlName workHoursField = "编辑框_辅助1";
inline constexpr ControlName workMinutesField = "编辑框_辅助2";
inline constexpr ControlName workSecondsField = "编辑框_辅助3";

// The choice of action, where the caption 秒关机! stood. A control of the window, not of the form: the
// action is the run's (see RunState::action).
inline constexpr ControlName actionChoice = "下拉框_操作";

// Buttons
inline constexpr ControlName executeButton = "图形按钮_执行";
inline constexpr ControlName cancelButton = "图形按钮_撤销";
inline constexpr ControlName closeButton = "图形按钮1";
inline constexpr ControlName minimizeButton = "图形按钮2";

// Timers, in the order their ticks are delivered within one second
inline constexpr ControlName clockTimer = "时钟_系统时间";
inline constexpr ControlName hourlyChimeTimer = "时钟_正点报时";
inline constexpr ControlName halfHourChimeTimer = "时钟_半点报时";
inline constexpr ControlName countdownTimer = "时钟_F";
inline constexpr ControlName targetTimer = "时钟_Z";

// The tray menu and its items, named by their captions
inline constexpr ControlName trayMenu = "托盘菜单";
inline constexpr ControlName menuOpenCaption = QT_TRANSLATE_NOOP("vintaro", "打开Vintaro");
inline constexpr ControlName menuCancelCaption =
    QT_TRANSLATE_NOOP("vintaro", "取消关机");  // enabled while a run is active
inline constexpr ControlName menuExitCaption = QT_TRANSLATE_NOOP("vintaro", "退出程序");

// The boxes' ticks at start, which cancel puts back, in the order cancel sets them.
struct BoxDefault {
    ControlName box;
    bool checked;
};
inline constexpr BoxDefault kBoxDefaults[] = {
    {timedModeBox, true}, {countdownModeBox, false}, {hourlyChimeBox, true}, {halfHourChimeBox, true}};

// Texts the program writes or compares
inline constexpr std::string_view idleNotice = "( xxxxx )";
inline constexpr std::string_view fieldZero = "00";

}  // namespace vintaro
