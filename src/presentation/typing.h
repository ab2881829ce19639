#pragma once

#include <array>
#include <string_view>

#include "calculator/keys.h"

namespace presentation {

// Keyboard typing, for users who turn it on, in the window and the page
// alike: which typed key presses which calculator key. A key is named as a
// browser's KeyboardEvent.key names it (a letter in lower case matches
// either case); the label is what a key's tooltip calls it.
struct TypedKey {
    std::string_view name;
    calc::KeyId id;
    std::string_view label;
};

// clang-format off
inline constexpr std::array<TypedKey, 27> kTypedKeys{{
    {"0", calc::KeyId::Digit0, "0"}, {"1", calc::KeyId::Digit1, "1"}, {"2", calc::KeyId::Digit2, "2"}, {"3", calc::KeyId::Digit3, "3"},
    {"4", calc::KeyId::Digit4, "4"}, {"5", calc::KeyId::Digit5, "5"}, {"6", calc::KeyId::Digit6, "6"}, {"7", calc::KeyId::Digit7, "7"},
    {"8", calc::KeyId::Digit8, "8"}, {"9", calc::KeyId::Digit9, "9"},
    {"+", calc::KeyId::Add, "+"}, {"-", calc::KeyId::Subtract, "-"}, {"*", calc::KeyId::Multiply, "*"}, {"x", calc::KeyId::Multiply, "X"},
    {"/", calc::KeyId::Divide, "/"},
    {"Backspace", calc::KeyId::Backspace, "Backspace"}, {"Escape", calc::KeyId::Clear, "Esc"}, {"Delete", calc::KeyId::Clear, "Del"},
    {"s", calc::KeyId::Sin, "S"}, {"c", calc::KeyId::Cos, "C"}, {"t", calc::KeyId::Tan, "T"}, {"l", calc::KeyId::Log, "L"},
    {"r", calc::KeyId::SquareRoot, "R"},  // root
    {"q", calc::KeyId::Square, "Q"},      // quadratum
    {"n", calc::KeyId::Sign, "N"},        // negate
    {"h", calc::KeyId::Hex, "H"}, {"o", calc::KeyId::Oct, "O"},
}};
// clang-format on

// The display's menu and the keys' tooltips while typing is on.
inline constexpr std::string_view kCopyItem = "複製";
inline constexpr std::string_view kTypingItem = "鍵盤輸入";
inline constexpr std::string_view kTypedTooltip = "鍵盤：";  // then the labels, joined
inline constexpr std::string_view kTypedOr = " 或 ";

}  // namespace presentation
