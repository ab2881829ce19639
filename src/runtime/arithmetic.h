#pragma once

#include <cstdint>

#include "runtime/variant.h"

namespace rt {

// Sum, difference and product take the wider kind of their operands
// (empty counts as the 16-bit 0, a text is read as a double). A 16-bit
// result that does not fit becomes 32-bit, a 32-bit or single one double;
// a double beyond range is the overflow error.
[[nodiscard]] Variant add(const Variant& left, const Variant& right);
[[nodiscard]] Variant subtract(const Variant& left, const Variant& right);
[[nodiscard]] Variant multiply(const Variant& left, const Variant& right);

// A single when both operands are 16-bit integers or singles, else a double.
// x/0 is the division-by-zero error, 0/0 the overflow error.
[[nodiscard]] Variant divide(const Variant& left, const Variant& right);

// Truncation toward zero, keeping the kind (empty gives the 16-bit 0,
// a text the double read from it).
[[nodiscard]] Variant fix(const Variant& value);

[[nodiscard]] double toDouble(const Variant& value);
// Rounds half to even; overflow outside the 32-bit range.
[[nodiscard]] std::int32_t toLong(const Variant& value);
// Truncates toward zero; overflow outside the 32-bit range.
[[nodiscard]] std::int32_t fixToLong(double value);

// Two texts compare as texts, two numbers as numbers; a text never equals
// a number. Empty equals the empty text and the number 0.
[[nodiscard]] bool equals(const Variant& left, const Variant& right);

}  // namespace rt
