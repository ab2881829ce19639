#pragma once

#include <array>
#include <string_view>

#include "calculator/keys.h"
#include "presentation/typefaces.h"

namespace presentation {

// The window as the form designer laid it out, with nothing of any toolkit
// in it, so that every front end draws the same window from it.

struct FontSpec {
    const Typeface* typeface;
    double points;
    bool bold;
};

// What a control is: a key, the display (Label1) or the banner (Label2).
enum class Role : std::uint8_t { Key, Display, Banner };

// One control of the window. Places and sizes are in twips, 15 to a pixel
// at 96 dots per inch.
struct ControlSpec {
    Role role;
    std::string_view name;
    int index;                      // place in the control array, or -1
    const calc::Key* key;           // what a click presses; nullptr for a label
    std::string_view labelCaption;  // a key's caption is its key's
    int left, top, width, height;
    FontSpec font;
    int tabIndex;
    std::string_view accessibleName;  // empty for labels

    [[nodiscard]] constexpr bool isKey() const { return key != nullptr; }
    [[nodiscard]] constexpr std::string_view caption() const { return isKey() ? key->caption : labelCaption; }
};

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidth = 7020;
inline constexpr int kClientHeight = 4905;
inline constexpr std::string_view kTitle = "計算機";
inline constexpr std::string_view kBanner = "簡易工程計算機　三角函數以度為單位";
// What screen readers hear the display described as.
inline constexpr std::string_view kDisplayDescription = "顯示";
// The error box's one button, in the window and the page alike: the word a
// Taiwanese user expects on it.
inline constexpr std::string_view kReportButton = "確定";

struct Colour {
    int red, green, blue;
};
// Label1's colours: black on a light yellow.
inline constexpr Colour kDisplayBackground{255, 255, 128};
inline constexpr Colour kDisplayText{0, 0, 0};

namespace font {
inline constexpr FontSpec Default{&kPMingLiU, 9, false};  // the window's default font
inline constexpr FontSpec Impact(double points) { return {&kImpact, points, false}; }
inline constexpr FontSpec ming(double points) { return {&kPMingLiU, points, false}; }
}  // namespace font

constexpr ControlSpec button(std::string_view name, int index, calc::KeyId id, int left, int top, int width, int height,
                             FontSpec font, int tabIndex, std::string_view accessibleName) {
    return {Role::Key, name, index, &calc::key(id), {}, left, top, width, height, font, tabIndex, accessibleName};
}

constexpr ControlSpec label(Role role, std::string_view name, std::string_view caption, int left, int top, int width,
                            int height, FontSpec font, int tabIndex) {
    return {role, name, -1, nullptr, caption, left, top, width, height, font, tabIndex, {}};
}

using enum calc::KeyId;

// In the order the form stores them.
// clang-format off
inline constexpr std::array<ControlSpec, 28> kControls{{
    button("Command17", -1, Oct, 4200, 2520, 495, 615, font::Default, 27, "八進位"),
    button("Command8", -1, Hex, 4920, 2520, 495, 615, font::Default, 26, "十六進位"),
    button("Command16", -1, Sign, 6240, 1800, 495, 615, font::ming(15.75), 24, "正負號"),
    button("Command15", -1, Clear, 1320, 3960, 1815, 615, font::Impact(26.25), 23, "全部清除"),
    button("Command14", -1, Square, 5520, 2520, 1215, 615, font::ming(18), 22, "平方"),
    button("Command13", -1, Tan, 4200, 3960, 495, 615, font::Default, 21, "正切"),
    button("Command12", -1, SquareRoot, 5520, 1800, 495, 615, {&kMingLiU, 20.25, false}, 20, "平方根"),
    button("Command11", -1, Cos, 4920, 3240, 495, 615, font::Default, 19, "餘弦"),
    button("Command10", -1, Sin, 4200, 3240, 495, 615, font::Default, 18, "正弦"),
    button("Command9", -1, Log, 4920, 3960, 495, 615, font::Default, 17, "自然對數"),
    button("Command7", -1, Divide, 3240, 3960, 855, 615, font::ming(20.25), 16, "除"),
    button("Command6", -1, Multiply, 3240, 3240, 855, 615, font::ming(20.25), 15, "乘"),
    button("Command5", -1, Subtract, 3240, 2520, 855, 645, font::ming(20.25), 14, "減"),
    button("Command4", -1, ShutDown, 5520, 3240, 1215, 1335, font::ming(21.75), 13, "關機"),
    button("Command3", -1, Backspace, 4200, 1800, 1215, 615, {&kWingdings3, 21.75, true}, 12, "退格"),
    button("Command1", 9, Digit9, 2280, 1800, 855, 615, font::ming(15.75), 11, "9"),
    button("Command1", 8, Digit8, 1320, 1800, 855, 615, font::ming(18), 10, "8"),
    button("Command1", 7, Digit7, 360, 1800, 855, 615, font::ming(15.75), 9, "7"),
    button("Command1", 6, Digit6, 2280, 2520, 855, 615, font::ming(15.75), 8, "6"),
    button("Command2", -1, Add, 3240, 1800, 855, 645, font::ming(20.25), 7, "加"),
    button("Command1", 5, Digit5, 1320, 2520, 855, 615, font::ming(15.75), 6, "5"),
    button("Command1", 4, Digit4, 360, 2520, 855, 615, font::ming(15.75), 5, "4"),
    button("Command1", 3, Digit3, 2280, 3240, 855, 615, font::ming(15.75), 4, "3"),
    button("Command1", 2, Digit2, 1320, 3240, 855, 615, font::ming(15.75), 3, "2"),
    button("Command1", 1, Digit1, 360, 3240, 855, 615, font::ming(15.75), 2, "1"),
    button("Command1", 0, Digit0, 360, 3960, 855, 615, font::ming(15.75), 1, "0"),
    label(Role::Banner, "Label2", kBanner, 480, 240, 6135, 375, font::ming(9.75), 25),
    label(Role::Display, "Label1", "", 360, 720, 6375, 855, font::Impact(27.75), 0),
}};
// clang-format on

// The first control of a role: the display, say.
constexpr const ControlSpec& controlWith(Role role) {
    for (const ControlSpec& c : kControls) {
        if (c.role == role) return c;
    }
    return kControls.front();
}

}  // namespace presentation
