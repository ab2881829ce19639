#pragma once

#include <array>
#include <string_view>

#include "calculator/keys.h"

namespace calc {

// Keyboard typing, for users who turn it on, in the window and the page
// alike: which typed key presses which calculator key. A key is named as a
// browser's KeyboardEvent.key names it (a letter in lower case matches
// either case); the label is what a key's tooltip calls it.
struct TypedKey {
    std::string_view name;
    KeyId id;
    std::string_view label;
};

// clang-format off
inline constexpr std::array<TypedKey, 27> kTypedKeys{{
    {"0", KeyId::Digit0, "0"}, {"1", KeyId::Digit1, "1"}, {"2", KeyId::Digit2, "2"}, {"3", KeyId::Digit3, "3"},
    {"4", KeyId::Digit4, "4"}, {"5", KeyId::Digit5, "5"}, {"6", KeyId::Digit6, "6"}, {"7", KeyId::Digit7, "7"},
    {"8", KeyId::Digit8, "8"}, {"9", KeyId::Digit9, "9"},
    {"+", KeyId::Add, "+"}, {"-", KeyId::Subtract, "-"}, {"*", KeyId::Multiply, "*"}, {"x", KeyId::Multiply, "X"},
    {"/", KeyId::Divide, "/"},
    {"Backspace", KeyId::Backspace, "Backspace"}, {"Escape", KeyId::Clear, "Esc"}, {"Delete", KeyId::Clear, "Del"},
    {"s", KeyId::Sin, "S"}, {"c", KeyId::Cos, "C"}, {"t", KeyId::Tan, "T"}, {"l", KeyId::Log, "L"},
    {"r", KeyId::SquareRoot, "R"},  // root
    {"q", KeyId::Square, "Q"},      // quadratum
    {"n", KeyId::Sign, "N"},        // negate
    {"h", KeyId::Hex, "H"}, {"o", KeyId::Oct, "O"},
}};
// clang-format on

// The display's menu and the keys' tooltips while typing is on.
inline constexpr std::string_view kCopyItem = "複製";
inline constexpr std::string_view kTypingItem = "鍵盤輸入";
inline constexpr std::string_view kTypedTooltip = "鍵盤：";  // then the labels, joined
inline constexpr std::string_view kTypedOr = " 或 ";

}  // namespace calc
