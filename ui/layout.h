// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The look of MainWindow: where every control sits (client pixels: left, top, width, height), what it
// shows, and its fonts and colours. Plain data; the toolkit binding builds the widgets from it.

#include <array>
#include <string_view>

#include "core/controls.h"

namespace vintaro::ui {

inline constexpr int kWindowWidth = 436;
inline constexpr int kWindowHeight = 261;
inline constexpr std::string_view kAppIcon = ":/images/app.ico";
// Its frames the program itself shows, as raw 8-bit RGBA: %1 is the size.
inline constexpr std::string_view kAppIconFrame = ":/images/app-%1.rgba";
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128};

struct Rgb {
    int r, g, b;
};
struct Rect {
    int x, y, w, h;
};

enum class Look {
    Picture,           // an image, nothing else
    Fill,              // a plain coloured block (background panels, 1-pixel edge lines)
    Caption,           // a translatable text drawn on the panel; no control of its own
    Title,             // the title text on the strip
    TransparentLabel,  // live text drawn over whatever lies beneath
    Checkbox,          // the box only; its caption is the Caption item that names it in `labels`
    TimeField,         // centred one-line edit box with an up/down adjuster
    HiddenField,       // working field of the countdown: only in the form, never a widget
    ImageButton,       // two faces: normal, and hovered or pressed; `caption` is drawn over them
    ActionChoice,      // the drop-down of actions, drawn like the caption it stands in for
};

// Pictures, fills and captions are drawn by the window itself; they are not controls, take no input
// and are left out of the accessibility tree.
constexpr bool paintedByWindow(Look look) { return look == Look::Picture || look == Look::Fill || look == Look::Caption; }

struct Font {
    std::string_view family;  // first choice; the binding falls back to an installed CJK font
    int pixelSize;
    bool bold;
};

enum class Align { Left, Right };

struct Item {
    std::string_view name;
    Look look;
    Rect rect;
    std::string_view image = {};       // picture, or a button's normal face
    std::string_view hoverImage = {};  // a button's second face
    Rgb colour = {0, 0, 0};            // fill colour, or text colour
    Font font = {};
    // The text shown, in Chinese, marked for the translation tools (translations are looked up by it). A Caption is drawn in its rect,
    // vertically centred; a button's caption from `captionLeft` of the face, vertically centred.
    std::string_view caption = {};
    Align align = Align::Left;
    int captionLeft = 0;
    // The control this caption names for assistive technology (a checkbox beside it).
    std::string_view labels = {};
    // What assistive technology calls a control that has no caption of its own.
    std::string_view spokenName = {};
};

inline constexpr Rgb kPanel{232, 238, 232};  // the colour every picture below the strip is drawn on
inline constexpr Rgb kStrip{65, 65, 65};
inline constexpr Rgb kEdge{128, 128, 128};
inline constexpr Rgb kInk{60, 85, 60};       // captions
inline constexpr Rgb kNoticeInk{128, 0, 0};  // the shutdown notice
inline constexpr Rgb kFieldText{84, 112, 84};
inline constexpr Rgb kFieldBackground{192, 192, 192};
inline constexpr Font kYaHei12{"Microsoft YaHei", 12, true};
inline constexpr Font kYaHei14{"Microsoft YaHei", 14, true};
inline constexpr Font kPanelFont{"SimSun", 12, false};
inline constexpr Font kCaptionFont{"Microsoft YaHei", 14, false};
inline constexpr Font kCaptionBold{"Microsoft YaHei", 14, true};
inline constexpr Font kHeadingFont{"Microsoft YaHei", 15, true};
inline constexpr Font kButtonFont{"Microsoft YaHei", 13, true};

// In paint order: later items sit above earlier ones; controls sit above everything the window draws.
// clang-format off
inline constexpr std::array kLayout{
    Item{.name = "标签1", .look = Look::Fill, .rect = {2, 22, 432, 236}, .colour = kPanel},
    Item{.name = "标签2", .look = Look::Fill, .rect = {2, 76, 432, 140}, .colour = kPanel},
    Item{.name = "图片框11", .look = Look::Picture, .rect = {0, 0, 436, 21}, .image = ":/images/title_strip.png"},
    Item{.name = "标签3", .look = Look::Fill, .rect = {2, 3, 432, 16}, .colour = kStrip},
    Item{.name = "图片框13", .look = Look::Picture, .rect = {3, 3, 21, 16}, .image = ":/images/strip_icon.bmp"},
    Item{.name = "标签5", .look = Look::Title, .rect = {26, 3, 160, 16}, .colour = {255, 255, 255}, .font = kYaHei12},
    Item{.name = minimizeButton, .look = Look::ImageButton, .rect = {389, 2, 17, 18}, .image = ":/images/minimize_normal.png",
         .hoverImage = ":/images/minimize_hover.png", .spokenName = QT_TRANSLATE_NOOP("vintaro", "最小化")},
    Item{.name = closeButton, .look = Look::ImageButton, .rect = {412, 2, 17, 18}, .image = ":/images/close_normal.png",
         .hoverImage = ":/images/close_hover.png", .spokenName = QT_TRANSLATE_NOOP("vintaro", "关闭")},
    Item{.name = "标签4", .look = Look::Fill, .rect = {11, 2, 96, 1}, .colour = kEdge},
    Item{.name = "标签7", .look = Look::Fill, .rect = {0, 1, 1, 259}, .colour = kEdge},
    Item{.name = "标签8", .look = Look::Fill, .rect = {435, 1, 1, 259}, .colour = kEdge},
    Item{.name = "标签6", .look = Look::Fill, .rect = {1, 259, 434, 1}, .colour = kEdge},
    Item{.name = timedModeBox, .look = Look::Checkbox, .rect = {12, 47, 13, 13}},
    Item{.name = "图片框2", .look = Look::Caption, .rect = {34, 39, 69, 29}, .colour = kInk, .font = kCaptionFont,
         .caption = QT_TRANSLATE_NOOP("vintaro", "定时关机"), .labels = timedModeBox},
    Item{.name = countdownModeBox, .look = Look::Checkbox, .rect = {104, 47, 13, 13}},
    Item{.name = "图片框3", .look = Look::Caption, .rect = {124, 37, 90, 33}, .colour = kInk, .font = kCaptionFont,
         .caption = QT_TRANSLATE_NOOP("vintaro", "倒时关机"), .labels = countdownModeBox},
    Item{.name = clockLabel, .look = Look::TransparentLabel, .rect = {216, 35, 184, 40}, .colour = {75, 101, 75},
         .font = kYaHei12},
    Item{.name = workHoursField, .look = Look::HiddenField, .rect = {352, 48, 16, 16}},
    Item{.name = workMinutesField, .look = Look::HiddenField, .rect = {368, 48, 16, 16}},
    Item{.name = workSecondsField, .look = Look::HiddenField, .rect = {384, 48, 16, 16}},
    Item{.name = "图片框1", .look = Look::Caption, .rect = {8, 85, 75, 36}, .colour = kInk, .font = kHeadingFont,
         .caption = QT_TRANSLATE_NOOP("vintaro", "时间设定：")},
    Item{.name = "图片框1a", .look = Look::Caption, .rect = {85, 86, 325, 36}, .colour = kInk, .font = kCaptionFont,
         .caption = QT_TRANSLATE_NOOP("vintaro", "（请在下面选项设置关机时间！）")},
    Item{.name = "图片框6", .look = Look::Caption, .rect = {59, 136, 40, 26}, .colour = kInk, .font = kCaptionFont,
         .caption = QT_TRANSLATE_NOOP("vintaro", "设定")},
    Item{.name = hoursField, .look = Look::TimeField, .rect = {109, 137, 22, 24}, .colour = kFieldText, .font = kYaHei12,
         .spokenName = QT_TRANSLATE_NOOP("vintaro", "小时")},
    Item{.name = "图片框8", .look = Look::Caption, .rect = {156, 135, 27, 27}, .colour = kInk, .font = kCaptionFont,
         .caption = QT_TRANSLATE_NOOP("vintaro", "时")},
    Item{.name = minutesField, .look = Look::TimeField, .rect = {189, 136, 22, 24}, .colour = kFieldText, .font = kYaHei12,
         .spokenName = QT_TRANSLATE_NOOP("vintaro", "分钟")},
    Item{.name = "图片框7", .look = Look::Caption, .rect = {238, 136, 23, 26}, .colour = kInk, .font = kCaptionFont,
         .caption = QT_TRANSLATE_NOOP("vintaro", "分")},
    Item{.name = secondsField, .look = Look::TimeField, .rect = {269, 135, 22, 24}, .colour = kFieldText, .font = kYaHei12,
         .spokenName = QT_TRANSLATE_NOOP("vintaro", "秒")},
    // "秒关机!": the drop-down's entry for power-off, and one entry for each other action. It starts where
    // the caption did and reaches further right, into empty panel, to fit its arrow and longer entries.
    Item{.name = actionChoice, .look = Look::ActionChoice, .rect = {320, 136, 90, 24}, .colour = kInk,
         .font = kCaptionFont, .spokenName = QT_TRANSLATE_NOOP("vintaro", "到时执行")},
    Item{.name = hourlyChimeBox, .look = Look::Checkbox, .rect = {15, 190, 13, 13}},
    Item{.name = "图片框4", .look = Look::Caption, .rect = {37, 182, 69, 29}, .colour = kInk, .font = kCaptionFont,
         .caption = QT_TRANSLATE_NOOP("vintaro", "正点报时"), .labels = hourlyChimeBox},
    Item{.name = halfHourChimeBox, .look = Look::Checkbox, .rect = {106, 190, 13, 13}},
    Item{.name = "图片框5", .look = Look::Caption, .rect = {125, 180, 62, 32}, .colour = kInk, .font = kCaptionFont,
         .caption = QT_TRANSLATE_NOOP("vintaro", "半点报时"), .labels = halfHourChimeBox},
    Item{.name = cancelButton, .look = Look::ImageButton, .rect = {227, 180, 88, 28}, .image = ":/images/cancel_normal.png",
         .hoverImage = ":/images/cancel_hover.png", .colour = kInk, .font = kButtonFont, .caption = QT_TRANSLATE_NOOP("vintaro", "选择撤销"),
         .captionLeft = 27},
    Item{.name = executeButton, .look = Look::ImageButton, .rect = {320, 182, 85, 30}, .image = ":/images/execute_normal.png",
         .hoverImage = ":/images/execute_hover.png", .colour = kInk, .font = kButtonFont, .caption = QT_TRANSLATE_NOOP("vintaro", "执行操作"),
         .captionLeft = 24},
    // The notice reads: Kestu Vintaro … 系统将在 ( N ) 秒后关机！, the live label filling the gap.
    Item{.name = "图片框10", .look = Look::Caption, .rect = {8, 222, 100, 32}, .colour = kInk, .font = kCaptionBold,
         .caption = "Kestu Vintaro"},
    Item{.name = "图片框10a", .look = Look::Caption, .rect = {110, 222, 137, 32}, .colour = kNoticeInk,
         .font = kCaptionFont, .caption = QT_TRANSLATE_NOOP("vintaro", "系统将在"), .align = Align::Right},
    Item{.name = "图片框10b", .look = Look::Caption, .rect = {323, 222, 87, 32}, .colour = kNoticeInk,
         .font = kCaptionFont, .caption = QT_TRANSLATE_NOOP("vintaro", "秒后关机！")},
    Item{.name = noticeLabel, .look = Look::TransparentLabel, .rect = {250, 229, 65, 19}, .colour = kNoticeInk,
         .font = kYaHei14},
};
// clang-format on

// The keyboard's path through the window (Tab forwards, Shift+Tab back), and where the focus starts.
inline constexpr std::array kTabOrder{
    timedModeBox, countdownModeBox, hoursField, minutesField, secondsField, actionChoice,
    hourlyChimeBox, halfHourChimeBox, executeButton, cancelButton, noticeLabel, minimizeButton, closeButton,
};
inline constexpr ControlName kFirstFocus = hoursField;

// Adjuster ranges of the three time fields.
struct FieldRange {
    std::string_view name;
    int min, max;
};
inline constexpr std::array kFieldRanges{
    FieldRange{hoursField, 0, 23},
    FieldRange{minutesField, 0, 59},
    FieldRange{secondsField, 0, 59},
};

}  // namespace vintaro::ui
