#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace rt {

// Correctly rounded conversions between binary floating point and decimal
// text. They come from std::to_chars and std::from_chars where the C++
// library has them for floating point, and otherwise (the WebAssembly
// build's library lacks them) from the C library's printf and the reader
// below, which round correctly too. Both paths pass the same tests;
// building with JISUANJI_C_NUMBER_TEXT selects the second on any platform.

// "d.ddd…e±XX" with `fractionDigits` digits after the point (the point may
// be the C locale's); gives the number of characters written.
std::size_t scientific(double value, int fractionDigits, std::span<char, 48> out);

enum class ReadStatus { Ok, OutOfRange, Invalid };
// Reads unsigned decimal text already checked to be digits, a point and an
// exponent; a value that rounds to zero or past the largest double is out
// of range (subnormal values are not).
ReadStatus readDecimal(std::string_view text, double& value);

namespace detail {
// readDecimal in integer arithmetic alone, for builds whose C++ library
// cannot read floating point: their C library's strtod pulls in binary128.
ReadStatus readDecimalExactly(std::string_view text, double& value);
}  // namespace detail

// The shortest decimal text that reads back as the same value.
[[nodiscard]] std::string shortest(double value);
[[nodiscard]] std::string shortest(float value);

}  // namespace rt
