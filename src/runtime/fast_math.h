#pragma once

#include <optional>

#include "runtime/double_double.h"
#include "runtime/exact_math.h"

namespace rt::detail {

// The relative error of fastValue, proven in fast_math.cpp: its result is
// f(x) (1 + e) with |e| below this.
inline constexpr double kFastErrorBound = 0x1p-75;

// f(x) as a double-double in plain double arithmetic, before rounding: for
// finite x, positive for the logarithm, and for the angle functions
// |x| >= 2^-28 (below, the rounded result is plain: x, 1 or x). Nothing
// where the bound cannot be promised: an angle very close to a nonzero
// multiple of pi/2 (within 2^-70 of the multiple's size), which only the
// exact path can tell.
[[nodiscard]] std::optional<DoubleDouble> fastValue(Function function, double x);

}  // namespace rt::detail
