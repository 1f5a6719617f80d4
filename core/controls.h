#pragma once
// The controls of MainWindow that the program's logic reads or writes, by their window-definition names.

#include <string_view>

namespace vintaro {

using ControlName = std::string_view;

inline constexpr ControlName MainWindow = "MainWindow";

// Labels
inline constexpr ControlName 透明标签_系统时间 = "透明标签_系统时间";
inline constexpr ControlName 透明标签_提示关机 = "透明标签_提示关机";

// Checkboxes
inline constexpr ControlName 选择框_定时关机 = "选择框_定时关机";
inline constexpr ControlName 选择框_倒时关机 = "选择框_倒时关机";
inline constexpr ControlName 选择框_正点报时 = "选择框_正点报时";
inline constexpr ControlName 选择框_半点报时 = "选择框_半点报时";

// Time fields and the countdown's hidden working fields
inline constexpr ControlName 编辑框_小时 = "编辑框_小时";
inline constexpr ControlName 编辑框_分钟 = "编辑框_分钟";
inline constexpr ControlName 编辑框_秒钟 = "编辑框_秒钟";
inline constexpr ControlName 编辑框_辅助1 = "编辑框_辅助1";
inline constexpr ControlName 编辑框_辅助2 = "编辑框_辅助2";
inline constexpr ControlName 编辑框_辅助3 = "编辑框_辅助3";

// Buttons
inline constexpr ControlName 图形按钮_执行 = "图形按钮_执行";
inline constexpr ControlName 图形按钮_撤销 = "图形按钮_撤销";
inline constexpr ControlName 图形按钮1 = "图形按钮1";  // close
inline constexpr ControlName 图形按钮2 = "图形按钮2";  // minimise

// Timers, in the order their ticks are delivered within one second
inline constexpr ControlName 时钟_系统时间 = "时钟_系统时间";
inline constexpr ControlName 时钟_正点报时 = "时钟_正点报时";
inline constexpr ControlName 时钟_半点报时 = "时钟_半点报时";
inline constexpr ControlName 时钟_F = "时钟_F";
inline constexpr ControlName 时钟_Z = "时钟_Z";

// The tray menu and its items
inline constexpr ControlName 托盘菜单 = "托盘菜单";
inline constexpr ControlName menuOpenCaption = "打开Vintaro";
inline constexpr ControlName menuCancelCaption = "取消关机";  // enabled while a run is active
inline constexpr std::string_view menuSeparator = "-";
inline constexpr ControlName menuExitCaption = "退出程序";

// Texts the program compares or restores
inline constexpr std::string_view idleNotice = "( xxxxx )";
inline constexpr std::string_view fieldZero = "00";

}  // namespace vintaro
