#pragma once

#include "runtime/fixed_point.h"

namespace rt::detail {

enum class Function { Sine, Cosine, Tangent, NaturalLog };

// f(x) worked out with over 1,300 bits: far more than any double argument
// of these functions needs to tell its result from a midpoint of two
// doubles. Slow (about a millisecond); for the results the fast path cannot
// round with certainty, and for every result where no fast path exists. x
// is finite, and positive for the logarithm.
class ExactValue {
public:
    ExactValue(Function function, double x);
    // The sign of f(x) less the midpoint of the doubles a and b (a
    // zero-signed midpoint is exact in it).
    [[nodiscard]] int compareWithMidpoint(double a, double b) const;
    // The sign of f(x) less hi + lo.
    [[nodiscard]] int compareWith(double hi, double lo) const;
    // A double a few units from f(x), at most.
    [[nodiscard]] double estimate() const;
    // The double nearest f(x), found from a double a few units away.
    [[nodiscard]] double roundedFrom(double estimate) const;

private:
    [[nodiscard]] int compareWith(const Fixed& other) const;

    Function function_;
    Fixed value_;   // the sine, cosine or logarithm; for the tangent the sine
    Fixed cosine_;  // for the tangent
};

// The double nearest f(x) by the exact path alone: the arbiter the tests
// hold the fast path to, and the path for what the fast one hands on.
[[nodiscard]] double exactlyRounded(Function function, double x);

// Whether f(x) lies above the midpoint of the doubles a and b.
[[nodiscard]] bool exceedsMidpoint(Function function, double x, double a, double b);

// Test seam: how many exact evaluations have run, so that a test can tell
// that an argument took the exact path. Nothing else reads it.
extern unsigned long exactEvaluationsForTesting;

}  // namespace rt::detail
