#include "runtime/math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "runtime/exact_math.h"
#include "runtime/fast_math.h"
#include "runtime/runtime_error.h"

namespace rt {

namespace {

using detail::DoubleDouble;
using detail::Function;

// The double next to a finite nonzero x, up or down: nextafter's work
// without its call.
double next(double x, bool up) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    bits = (up == (x > 0)) ? bits + 1 : bits - 1;  // away from zero or towards it
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Sine, cosine, tangent and logarithm give the correctly rounded double: the
// same digits in every build, whatever its C library's double functions
// return. A double-double within kFastErrorBound of the value rounds to the
// same double as the value unless it lies that close to a midpoint of two
// doubles; the rare rest is settled by the exact path.
double rounded(Function function, double x) {
    const std::optional<DoubleDouble> value = detail::fastValue(function, x);
    if (!value) return detail::exactlyRounded(function, x);
    const double nearest = value->hi;  // |lo| <= ulp(hi) / 2
    if (value->lo == 0) return nearest;
    const double neighbour = next(nearest, value->lo > 0);
    const double halfGap = (neighbour - nearest) / 2;  // exact
    // Twice the bound: for the error of this difference and of the bound's own product.
    if (std::fabs(value->lo - halfGap) > std::fabs(nearest) * (2 * detail::kFastErrorBound)) {
        return std::fabs(value->lo) < std::fabs(halfGap) ? nearest : neighbour;
    }
    const bool above = detail::exceedsMidpoint(function, x, nearest, neighbour);
    return above ? std::max(nearest, neighbour) : std::min(nearest, neighbour);
}

// Below 2^-28 the series settle the rounding at once: x^3/6 and x^3/3 are
// under half the gap from x to its neighbour towards zero or away from it,
// and x^2/2 under half the gap below 1.
constexpr double kTiny = 0x1p-28;

// Infinity and NaN go nowhere near the paths above, which take finite
// arguments: the angle functions give NaN, as the C library does.
double angleFunction(Function function, double x) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    if (std::fabs(x) < kTiny) return function == Function::Cosine ? 1 : x;
    return rounded(function, x);
}

}  // namespace

double sine(double x) { return angleFunction(Function::Sine, x); }
double cosine(double x) { return angleFunction(Function::Cosine, x); }
double tangent(double x) { return angleFunction(Function::Tangent, x); }
double arctangent(double x) { return std::atan(x); }

double naturalLog(double x) {
    if (!(x > 0)) raise(ErrorNumber::InvalidArgument);  // NaN too
    if (std::isinf(x)) return x;
    return rounded(Function::NaturalLog, x);
}

double squareRoot(double x) {
    if (x < 0) raise(ErrorNumber::InvalidArgument);
    return std::sqrt(x);
}

}  // namespace rt
