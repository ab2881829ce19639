#include "runtime/math.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

#include "runtime/exact_math.h"
#include "runtime/runtime_error.h"

namespace rt {

namespace {

using detail::Function;

// Sine, cosine, tangent and logarithm give the correctly rounded double: the
// same digits in every build, whatever its C library's double functions
// return. Where the target has an IEEE binary128 type they are worked out in
// it and rounded once; elsewhere (32-bit Arm, say) every result is settled
// by the exact path, from the C library's double as a first guess.
#if LDBL_MANT_DIG == 113
#define JISUANJI_WIDE_MATH 1
using Wide = long double;  // WebAssembly, AArch64, s390x, RISC-V
Wide sinq(Wide x) { return std::sin(x); }
Wide cosq(Wide x) { return std::cos(x); }
Wide tanq(Wide x) { return std::tan(x); }
#elif defined(__SIZEOF_FLOAT128__)
#define JISUANJI_WIDE_MATH 1
__extension__ using Wide = __float128;  // x86, with GCC's quad-precision library
extern "C" {
Wide sinq(Wide);
Wide cosq(Wide);
Wide tanq(Wide);
}
#endif

#ifdef JISUANJI_WIDE_MATH

Wide wide(Function function, Wide x) {
    switch (function) {
    case Function::Sine: return sinq(x);
    case Function::Cosine: return cosq(x);
    default: return tanq(x);
    }
}

Wide magnitude(Wide x) { return x < 0 ? -x : x; }

// The binary128 functions err by a few units in their last place, 2^-112
// relative; a result further than 2^-100 from the midpoint of two doubles
// rounds to the same double as the exact one. The rare rest is settled
// exactly.
double roundOnce(Function function, double x, Wide result) {
    const auto nearest = static_cast<double>(result);
    const Wide gap = result - Wide{nearest};
    if (gap == 0) return nearest;
    const double neighbour = std::nextafter(nearest, gap > 0 ? HUGE_VAL : -HUGE_VAL);
    const Wide midpoint = (Wide{nearest} + Wide{neighbour}) / 2;
    if (magnitude(result - midpoint) > magnitude(result) * Wide{0x1p-100}) return nearest;
    const bool above = detail::exceedsMidpoint(function, x, nearest, neighbour);
    return above ? std::max(nearest, neighbour) : std::min(nearest, neighbour);
}

// log x = e log 2 + 2 atanh(s), x = m 2^e with m in [sqrt(1/2), sqrt(2)) and
// s = (m - 1) / (m + 1), so |s| < 0.172 and 25 terms of the series reach
// 2^-120.
Wide wideLog(double x) {
    // 1/49, 1/47, ..., 1/3, 1: Horner's order.
    static const std::array<Wide, 25> inverseOdd = [] {
        std::array<Wide, 25> inverses{};
        for (int k = 0; k < 25; ++k) inverses.at(static_cast<std::size_t>(k)) = Wide{1} / (49 - 2 * k);
        return inverses;
    }();
    // log 2 to 165 bits, as three doubles.
    const Wide logTwoHead = Wide{0x1.62e42fefa39efp-1} + Wide{0x1.abc9e3b39803fp-56};
    const Wide logTwoTail = Wide{0x1.7b57a079a1934p-111};

    int exponent = 0;
    double mantissa = std::frexp(x, &exponent);
    if (mantissa < std::numbers::sqrt2 / 2) {
        mantissa *= 2;
        --exponent;
    }
    const Wide s = (Wide{mantissa} - 1) / (Wide{mantissa} + 1);
    const Wide square = s * s;
    Wide series = 0;
    for (const Wide inverse : inverseOdd) series = series * square + inverse;
    const Wide e = exponent;
    return e * logTwoHead + (e * logTwoTail + 2 * s * series);
}

double rounded(Function function, double x) {
    return roundOnce(function, x, function == Function::NaturalLog ? wideLog(x) : wide(function, x));
}

#else

double rounded(Function function, double x) { return detail::exactlyRounded(function, x); }

#endif

// Infinity and NaN go nowhere near the paths above, which take finite
// arguments: the angle functions give NaN, as the C library does.
double angleFunction(Function function, double x) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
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
