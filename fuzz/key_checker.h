#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The key each input byte presses: the byte modulo 32 picks a slot here.
// Slots are fixed once given, so that the inputs kept in fuzz/regressions
// press the same keys however the key table grows: a new key takes an
// empty slot, and a byte whose slot is empty presses nothing.
inline constexpr std::array<std::string_view, 32> kKeySlots{
    "0",   "1",   "2",   "3",   "4", "5",   "6",   "7",  "8",   "9",   "+", "^", "關機", "-", "x", "/",
    "Hex", "Log", "Sin", "Cos", "√", "Tan", "x^2", "AC", "+/-", "Oct", "",  "",  "",     "",  "",  "",
};

// Presses one key per byte (the byte picks a key) on a freshly loaded
// calculator and checks after every key that it either succeeded or raised
// error 5, 6, 11 or 13 having changed nothing, and that the display grew by
// at most one character or was replaced by a short text. Gives a
// description of the first broken rule, or an empty string.
[[nodiscard]] std::string checkKeys(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
