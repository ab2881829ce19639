/*
 * Holds the window's layout as constexpr data: one ControlSpec record per control in a 28-entry
 * table, with the client size, title, banner and display colour beside it. Places and sizes are in
 * twips and become pixels by dividing by kTwipsPerPixel, so the client area is 7020/15 = 468 by
 * 4905/15 = 327 pixels. Each button takes its click handler from calc::handlerOf with its caption,
 * and labels carry none. The tab indexes 0 to 27 each appear once, 0 on the display label.
 */
#pragma once

#include <array>
#include <string_view>

#include "calculator/keys.h"

namespace win {

// Buttons press calculator keys through their handler; labels only show text.
enum class ControlKind { Button, Label };

// The character sets the classic fonts were asked for in; kept so the
// table reads as the form was designed, and to pick substitutes.
enum class Charset { ChineseBig5, Western, Symbol };

struct FontSpec {
    std::string_view family;  // empty: the window's default font
    // Points may be fractional, e.g. 15.75 for most digit keys.
    double points;
    bool bold;
    Charset charset;
};

// One control of the window, as the form designer laid it out. Places and
// sizes are in twips, 15 to a pixel at 96 dots per inch.
struct ControlSpec {
    std::string_view name;
    int index;  // place in the control array, or -1
    ControlKind kind;
    std::string_view caption;
    // In twips: a digit key's width of 855 is 57 pixels.
    int left, top, width, height;
    FontSpec font;
    // Order of the keyboard focus among controls; the display label has 0.
    int tabIndex;
    calc::Handler click;  // nullptr for labels
    // Empty for both labels in the table.
    std::string_view accessibleName;
};

// At 1440 twips to an inch, 96 dots per inch gives 1440/96 = 15.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidth = 7020;
inline constexpr int kClientHeight = 4905;
inline constexpr std::string_view kTitle = "計算機";
inline constexpr std::string_view kBanner = "簡易工程計算機　三角函數以度為單位";

// Label1's background: a light yellow.
inline constexpr int kDisplayRed = 255, kDisplayGreen = 255, kDisplayBlue = 128;

namespace font {
// Nine-point text in the Big5 set, not bold.
inline constexpr FontSpec Default{"", 9, false, Charset::ChineseBig5};
// Only the size varies between Ming uses: the family, weight and character set stay fixed.
constexpr FontSpec ming(double points) { return {"新細明體", points, false, Charset::ChineseBig5}; }
}  // namespace font

using calc::handlerOf;
using enum ControlKind;

// In the order the form stores them.
inline constexpr std::array<ControlSpec, 28> kControls{{
    {"Command17", -1, Button, "Oct", 4200, 2520, 495, 615, font::Default, 27, handlerOf("Oct"), "八進位"},
    {"Command8", -1, Button, "Hex", 4920, 2520, 495, 615, font::Default, 26, handlerOf("Hex"), "十六進位"},
    {"Command16", -1, Button, "+/-", 6240, 1800, 495, 615, font::ming(15.75), 24, handlerOf("+/-"), "正負號"},
    {"Command15", -1, Button, "AC", 1320, 3960, 1815, 615, {"Impact", 26.25, false, Charset::Western}, 23,
     handlerOf("AC"), "全部清除"},
    {"Command14", -1, Button, "x^2", 5520, 2520, 1215, 615, font::ming(18), 22, handlerOf("x^2"), "平方"},
    {"Command13", -1, Button, "Tan", 4200, 3960, 495, 615, font::Default, 21, handlerOf("Tan"), "正切"},
    {"Command12", -1, Button, "√", 5520, 1800, 495, 615, {"細明體", 20.25, false, Charset::ChineseBig5}, 20,
     handlerOf("√"), "平方根"},
    {"Command11", -1, Button, "Cos", 4920, 3240, 495, 615, font::Default, 19, handlerOf("Cos"), "餘弦"},
    {"Command10", -1, Button, "Sin", 4200, 3240, 495, 615, font::Default, 18, handlerOf("Sin"), "正弦"},
    {"Command9", -1, Button, "Log", 4920, 3960, 495, 615, font::Default, 17, handlerOf("Log"), "自然對數"},
    {"Command7", -1, Button, "/", 3240, 3960, 855, 615, font::ming(20.25), 16, handlerOf("/"), "除"},
    {"Command6", -1, Button, "x", 3240, 3240, 855, 615, font::ming(20.25), 15, handlerOf("x"), "乘"},
    {"Command5", -1, Button, "-", 3240, 2520, 855, 645, font::ming(20.25), 14, handlerOf("-"), "減"},
    {"Command4", -1, Button, "關機", 5520, 3240, 1215, 1335, font::ming(21.75), 13, handlerOf("關機"), "關機"},
    {"Command3", -1, Button, "^", 4200, 1800, 1215, 615, {"Wingdings 3", 21.75, true, Charset::Symbol}, 12,
     handlerOf("^"), "退格"},
    {"Command1", 9, Button, "9", 2280, 1800, 855, 615, font::ming(15.75), 11, handlerOf("9"), "9"},
    {"Command1", 8, Button, "8", 1320, 1800, 855, 615, font::ming(18), 10, handlerOf("8"), "8"},
    {"Command1", 7, Button, "7", 360, 1800, 855, 615, font::ming(15.75), 9, handlerOf("7"), "7"},
    {"Command1", 6, Button, "6", 2280, 2520, 855, 615, font::ming(15.75), 8, handlerOf("6"), "6"},
    {"Command2", -1, Button, "+", 3240, 1800, 855, 645, font::ming(20.25), 7, handlerOf("+"), "加"},
    {"Command1", 5, Button, "5", 1320, 2520, 855, 615, font::ming(15.75), 6, handlerOf("5"), "5"},
    {"Command1", 4, Button, "4", 360, 2520, 855, 615, font::ming(15.75), 5, handlerOf("4"), "4"},
    {"Command1", 3, Button, "3", 2280, 3240, 855, 615, font::ming(15.75), 4, handlerOf("3"), "3"},
    {"Command1", 2, Button, "2", 1320, 3240, 855, 615, font::ming(15.75), 3, handlerOf("2"), "2"},
    {"Command1", 1, Button, "1", 360, 3240, 855, 615, font::ming(15.75), 2, handlerOf("1"), "1"},
    {"Command1", 0, Button, "0", 360, 3960, 855, 615, font::ming(15.75), 1, handlerOf("0"), "0"},
    {"Label2", -1, Label, kBanner, 480, 240, 6135, 375, font::ming(9.75), 25, nullptr, ""},
    {"Label1", -1, Label, "", 360, 720, 6375, 855, {"Impact", 27.75, false, Charset::Western}, 0, nullptr, ""},
}};

}  // namespace win
