#pragma once

#include <string>

#include "runtime/variant.h"

namespace rt {

// The value rounded to a whole number (a half to the even one) in base 16
// or 8, upper-case, no prefix. Negative values show their two's complement
// over 16 bits for a 16-bit integer, else over 32 bits; a value outside the
// signed 32-bit range is the overflow error.
[[nodiscard]] std::string hexText(const Variant& value);
[[nodiscard]] std::string octText(const Variant& value);

}  // namespace rt
