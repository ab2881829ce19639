/*
 * Ties each calculator key to its caption and to the Form1 handler a click runs. kKeys is stored
 * in KeyId order, so key(id) is a direct index and findKey is a search by caption. The
 * compile-time checks below keep the enum and the table in step. Adding a key means appending it
 * to both and raising the array size.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calculator/form1.h"

namespace calc {

using Handler = void (*)(Form1&);

// Names for the keys, in the order of kKeys.
// clang-format off
enum class KeyId : std::uint8_t {
    // Digits come first, so Digit0 to Digit9 have the values 0 to 9, which is the same number each
    // digit entry passes to Command1_Click.
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Add, Backspace, ShutDown, Subtract, Multiply, Divide,
    Hex, Log, Sin, Cos, SquareRoot, Tan, Square, Clear, Sign, Oct,
};
// clang-format on

// A key as the user knows it: its caption on the window and what a click does.
struct Key {
    KeyId id;  // its place in kKeys, checked below
    std::string_view caption;
    // A captureless lambda in kKeys converts to this plain function pointer, and it receives the
    // form to act on.
    Handler press;
};

// clang-format off

inline constexpr std::array<Key, 26> kKeys{{
    {KeyId::Digit0, "0", [](Form1& f) { f.Command1_Click(0); }},
    {KeyId::Digit1, "1", [](Form1& f) { f.Command1_Click(1); }},
    {KeyId::Digit2, "2", [](Form1& f) { f.Command1_Click(2); }},
    {KeyId::Digit3, "3", [](Form1& f) { f.Command1_Click(3); }},
    {KeyId::Digit4, "4", [](Form1& f) { f.Command1_Click(4); }},
    {KeyId::Digit5, "5", [](Form1& f) { f.Command1_Click(5); }},
    {KeyId::Digit6, "6", [](Form1& f) { f.Command1_Click(6); }},
    {KeyId::Digit7, "7", [](Form1& f) { f.Command1_Click(7); }},
    {KeyId::Digit8, "8", [](Form1& f) { f.Command1_Click(8); }},
    {KeyId::Digit9, "9", [](Form1& f) { f.Command1_Click(9); }},
    {KeyId::Add, "+", [](Form1& f) { f.Command2_Click(); }},
    {KeyId::Backspace, "^", [](Form1& f) { f.Command3_Click(); }},
    {KeyId::ShutDown, "關機", [](Form1& f) { f.Command4_Click(); }},
    {KeyId::Subtract, "-", [](Form1& f) { f.Command5_Click(); }},
    {KeyId::Multiply, "x", [](Form1& f) { f.Command6_Click(); }},
    {KeyId::Divide, "/", [](Form1& f) { f.Command7_Click(); }},
    {KeyId::Hex, "Hex", [](Form1& f) { f.Command8_Click(); }},
    {KeyId::Log, "Log", [](Form1& f) { f.Command9_Click(); }},
    {KeyId::Sin, "Sin", [](Form1& f) { f.Command10_Click(); }},
    {KeyId::Cos, "Cos", [](Form1& f) { f.Command11_Click(); }},
    {KeyId::SquareRoot, "√", [](Form1& f) { f.Command12_Click(); }},
    {KeyId::Tan, "Tan", [](Form1& f) { f.Command13_Click(); }},
    {KeyId::Square, "x^2", [](Form1& f) { f.Command14_Click(); }},
    {KeyId::Clear, "AC", [](Form1& f) { f.Command15_Click(); }},
    {KeyId::Sign, "+/-", [](Form1& f) { f.Command16_Click(); }},
    {KeyId::Oct, "Oct", [](Form1& f) { f.Command17_Click(); }},
}};
// clang-format on
static_assert(static_cast<std::size_t>(KeyId::Oct) + 1 == kKeys.size());
// Each entry's id must equal its index, so reordering the enum or the table without the other
// fails to compile. This is the guarantee key() relies on.
static_assert(
    [] {
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            if (static_cast<std::size_t>(kKeys[i].id) != i) return false;
        }
        return true;
    }(),
    "every key of kKeys stands at the place its KeyId names");

// Direct index with no search. Every enumerator is in range because the last one plus one equals
// the table size.
constexpr const Key& key(KeyId id) { return kKeys[static_cast<std::size_t>(id)]; }
// The id of a key of kKeys.
constexpr KeyId idOf(const Key& key) { return key.id; }

// The key with this caption, or nullptr.
constexpr const Key* findKey(std::string_view caption) {
    // Linear scan with exact, case-sensitive byte comparison: "hex" does not match "Hex". The
    // captions shown are all distinct, so the first match is the only one.
    for (const Key& key : kKeys) {
        if (key.caption == caption) return &key;
    }
    // An empty or unknown caption ends here.
    return nullptr;
}

}  // namespace calc
