#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/variant.h"

namespace rt {

// Text forms never depend on the user's locale: a point is always the
// decimal separator.

// Up to 15 significant digits, exponent form from 1E+15 and below 1E-04.
// Infinity and NaN have no text form: the overflow error.
[[nodiscard]] std::string formatDouble(double value);
// Up to 7 significant digits, exponent form from 1E+07 and below 1E-04.
// Infinity and NaN: the overflow error.
[[nodiscard]] std::string formatSingle(float value);
[[nodiscard]] std::string formatInteger(std::int16_t value);

// The text form of any value; empty gives the empty text.
[[nodiscard]] std::string textOf(const Variant& value);

// Reads a decimal number with optional sign, point and exponent, spaces
// around it allowed. Type mismatch for anything else, overflow beyond the
// double range.
[[nodiscard]] double readNumber(std::string_view text);

// The text form of the left value followed by that of the right one.
[[nodiscard]] Variant concat(const Variant& left, const Variant& right);

}  // namespace rt
