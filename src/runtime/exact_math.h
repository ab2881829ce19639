#pragma once

namespace rt::detail {

enum class Function { Sine, Cosine, Tangent, NaturalLog };

// Whether f(x) lies above the midpoint of the doubles a and b, decided with
// over 1,300 bits: far more than any double argument of these functions
// needs to tell its result from a midpoint. Slow (about a millisecond); only
// for the results the fast path cannot round with certainty.
[[nodiscard]] bool exceedsMidpoint(Function function, double x, double a, double b);

}  // namespace rt::detail
