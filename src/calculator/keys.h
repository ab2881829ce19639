#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calculator/form1.h"

namespace calc {

using Handler = void (*)(Form1&);

// A key as the user knows it: its caption on the window and what a click does.
struct Key {
    std::string_view caption;
    Handler press;
};

// Names for the keys, in the order of kKeys.
// clang-format off
enum class KeyId : std::uint8_t {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Add, Backspace, ShutDown, Subtract, Multiply, Divide,
    Hex, Log, Sin, Cos, SquareRoot, Tan, Square, Clear, Sign, Oct,
};

inline constexpr std::array<Key, 26> kKeys{{
    {"0", [](Form1& f) { f.Command1_Click(0); }},
    {"1", [](Form1& f) { f.Command1_Click(1); }},
    {"2", [](Form1& f) { f.Command1_Click(2); }},
    {"3", [](Form1& f) { f.Command1_Click(3); }},
    {"4", [](Form1& f) { f.Command1_Click(4); }},
    {"5", [](Form1& f) { f.Command1_Click(5); }},
    {"6", [](Form1& f) { f.Command1_Click(6); }},
    {"7", [](Form1& f) { f.Command1_Click(7); }},
    {"8", [](Form1& f) { f.Command1_Click(8); }},
    {"9", [](Form1& f) { f.Command1_Click(9); }},
    {"+", [](Form1& f) { f.Command2_Click(); }},
    {"^", [](Form1& f) { f.Command3_Click(); }},
    {"關機", [](Form1& f) { f.Command4_Click(); }},
    {"-", [](Form1& f) { f.Command5_Click(); }},
    {"x", [](Form1& f) { f.Command6_Click(); }},
    {"/", [](Form1& f) { f.Command7_Click(); }},
    {"Hex", [](Form1& f) { f.Command8_Click(); }},
    {"Log", [](Form1& f) { f.Command9_Click(); }},
    {"Sin", [](Form1& f) { f.Command10_Click(); }},
    {"Cos", [](Form1& f) { f.Command11_Click(); }},
    {"√", [](Form1& f) { f.Command12_Click(); }},
    {"Tan", [](Form1& f) { f.Command13_Click(); }},
    {"x^2", [](Form1& f) { f.Command14_Click(); }},
    {"AC", [](Form1& f) { f.Command15_Click(); }},
    {"+/-", [](Form1& f) { f.Command16_Click(); }},
    {"Oct", [](Form1& f) { f.Command17_Click(); }},
}};
// clang-format on
static_assert(static_cast<std::size_t>(KeyId::Oct) + 1 == kKeys.size());

constexpr const Key& key(KeyId id) { return kKeys[static_cast<std::size_t>(id)]; }
// The id of a key of kKeys: its place in the table.
constexpr KeyId idOf(const Key& key) { return static_cast<KeyId>(&key - kKeys.data()); }

// The key with this caption, or nullptr.
constexpr const Key* findKey(std::string_view caption) {
    for (const Key& key : kKeys) {
        if (key.caption == caption) return &key;
    }
    return nullptr;
}

}  // namespace calc
