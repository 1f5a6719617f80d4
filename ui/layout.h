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

struct Rgb {
    int r, g, b;
};
struct Rect {
    int x, y, w, h;
};

enum class Look {
    Picture,           // an image, nothing else
    Fill,              // a plain coloured block (background panels, 1-pixel edge lines)
    Title,             // the title text on the strip
    TransparentLabel,  // live text drawn over whatever lies beneath
    Checkbox,          // the box only; its caption is a picture beside it
    TimeField,         // centred one-line edit box with an up/down adjuster
    HiddenField,       // working field of the countdown, never shown
    ImageButton,       // two faces: normal, and hovered or pressed
};

struct Font {
    std::string_view family;  // first choice; the binding falls back to an installed CJK font
    int pixelSize;
    bool bold;
};

struct Item {
    std::string_view name;
    Look look;
    Rect rect;
    std::string_view image = {};       // picture, or a button's normal face
    std::string_view hoverImage = {};  // a button's second face
    Rgb colour = {0, 0, 0};            // fill colour, or text colour
    Font font = {};
};

inline constexpr Rgb kPanel{232, 238, 232};  // the colour every picture below the strip is drawn on
inline constexpr Rgb kStrip{65, 65, 65};
inline constexpr Rgb kEdge{128, 128, 128};
inline constexpr Rgb kFieldText{84, 112, 84};
inline constexpr Rgb kFieldBackground{192, 192, 192};
inline constexpr Font kYaHei12{"Microsoft YaHei", 12, true};
inline constexpr Font kYaHei14{"Microsoft YaHei", 14, true};
inline constexpr Font kPanelFont{"SimSun", 12, false};

// In paint order: later items sit above earlier ones.
// clang-format off
inline constexpr std::array kLayout{
    Item{"标签1", Look::Fill, {2, 22, 432, 236}, {}, {}, kPanel},
    Item{"标签2", Look::Fill, {2, 76, 432, 140}, {}, {}, kPanel},
    Item{"图片框11", Look::Picture, {0, 0, 436, 21}, ":/images/title_strip.jpg"},
    Item{"标签3", Look::Fill, {2, 3, 432, 16}, {}, {}, kStrip},
    Item{"图片框13", Look::Picture, {3, 3, 21, 16}, ":/images/strip_icon.bmp"},
    Item{"标签5", Look::Title, {26, 3, 160, 16}, {}, {}, {255, 255, 255}, kYaHei12},
    Item{图形按钮2, Look::ImageButton, {389, 2, 17, 18}, ":/images/minimize_normal.jpg", ":/images/minimize_hover.jpg"},
    Item{图形按钮1, Look::ImageButton, {412, 2, 17, 18}, ":/images/close_normal.jpg", ":/images/close_hover.jpg"},
    Item{"标签4", Look::Fill, {11, 2, 96, 1}, {}, {}, kEdge},
    Item{"标签7", Look::Fill, {0, 1, 1, 259}, {}, {}, kEdge},
    Item{"标签8", Look::Fill, {435, 1, 1, 259}, {}, {}, kEdge},
    Item{"标签6", Look::Fill, {1, 259, 434, 1}, {}, {}, kEdge},
    Item{选择框_定时关机, Look::Checkbox, {12, 47, 13, 13}},
    Item{"图片框2", Look::Picture, {31, 39, 72, 29}, ":/images/timed_mode.jpg"},
    Item{选择框_倒时关机, Look::Checkbox, {104, 47, 13, 13}},
    Item{"图片框3", Look::Picture, {121, 37, 93, 33}, ":/images/countdown_mode.jpg"},
    Item{透明标签_系统时间, Look::TransparentLabel, {216, 35, 184, 40}, {}, {}, {75, 101, 75}, kYaHei12},
    Item{编辑框_辅助1, Look::HiddenField, {352, 48, 16, 16}},
    Item{编辑框_辅助2, Look::HiddenField, {368, 48, 16, 16}},
    Item{编辑框_辅助3, Look::HiddenField, {384, 48, 16, 16}},
    Item{"图片框1", Look::Picture, {2, 85, 408, 36}, ":/images/settings_heading.jpg"},
    Item{"图片框6", Look::Picture, {53, 136, 46, 26}, ":/images/set_label.jpg"},
    Item{编辑框_小时, Look::TimeField, {109, 137, 22, 24}, {}, {}, kFieldText, kYaHei12},
    Item{"图片框8", Look::Picture, {152, 135, 31, 27}, ":/images/hour_unit.jpg"},
    Item{编辑框_分钟, Look::TimeField, {189, 136, 22, 24}, {}, {}, kFieldText, kYaHei12},
    Item{"图片框7", Look::Picture, {234, 136, 27, 26}, ":/images/minute_unit.jpg"},
    Item{编辑框_秒钟, Look::TimeField, {269, 135, 22, 24}, {}, {}, kFieldText, kYaHei12},
    Item{"图片框9", Look::Picture, {316, 136, 68, 24}, ":/images/second_unit.jpg"},
    Item{选择框_正点报时, Look::Checkbox, {15, 190, 13, 13}},
    Item{"图片框4", Look::Picture, {34, 182, 72, 29}, ":/images/hourly_chime.jpg"},
    Item{选择框_半点报时, Look::Checkbox, {106, 190, 13, 13}},
    Item{"图片框5", Look::Picture, {122, 180, 65, 32}, ":/images/half_hour_chime.jpg"},
    Item{图形按钮_撤销, Look::ImageButton, {227, 180, 88, 28}, ":/images/cancel_normal.jpg", ":/images/cancel_hover.jpg"},
    Item{图形按钮_执行, Look::ImageButton, {320, 182, 85, 30}, ":/images/execute_normal.jpg", ":/images/execute_hover.jpg"},
    Item{"图片框10", Look::Picture, {2, 222, 408, 32}, ":/images/notice_strip.jpg"},
    Item{透明标签_提示关机, Look::TransparentLabel, {250, 229, 65, 19}, {}, {}, {128, 0, 0}, kYaHei14},
};
// clang-format on

// Adjuster ranges of the three time fields.
struct FieldRange {
    std::string_view name;
    int min, max;
};
inline constexpr std::array kFieldRanges{
    FieldRange{编辑框_小时, 0, 23},
    FieldRange{编辑框_分钟, 0, 59},
    FieldRange{编辑框_秒钟, 0, 59},
};

}  // namespace vintaro::ui
