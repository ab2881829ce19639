#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "math_cases.h"
#include "runtime/exact_math.h"
#include "runtime/math.h"
#include "runtime_error_matchers.h"

namespace {

using math_cases::Case;
using math_cases::F;

double evaluate(F function, double x) {
    switch (function) {
    case F::Sine: return rt::sine(x);
    case F::Cosine: return rt::cosine(x);
    case F::Tangent: return rt::tangent(x);
    default: return rt::naturalLog(x);
    }
}

std::uint64_t bitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);  // std::bit_cast, which emscripten's library lacks
    return bits;
}

template <std::size_t N>
void expectCorrectlyRounded(const std::array<Case, N>& cases) {
    for (const Case& c : cases) {
        const double got = evaluate(c.function, c.x);
        // Bit for bit: the sign of a zero counts too.
        EXPECT_EQ(bitsOf(got), bitsOf(c.expected))
            << "function " << static_cast<int>(c.function) << " of " << std::hexfloat << c.x << " gave " << got
            << ", correctly rounded " << c.expected;
    }
}

// Expected doubles from an independent 3000-bit computation
// (scripts/make-math-cases.py).
TEST(RuntimeMath, HardCasesAreCorrectlyRounded) { expectCorrectlyRounded(math_cases::kHard); }
TEST(RuntimeMath, RandomCasesAreCorrectlyRounded) { expectCorrectlyRounded(math_cases::kRandom); }

// The exact path, which settles results too close to a midpoint for the
// fast one: each expected double lies between its midpoints with its
// neighbours.
template <std::size_t N>
void expectBetweenMidpoints(const std::array<Case, N>& cases) {
    for (const Case& c : cases) {
        const double below = std::nextafter(c.expected, -HUGE_VAL);
        const double above = std::nextafter(c.expected, HUGE_VAL);
        EXPECT_TRUE(rt::detail::exceedsMidpoint(c.function, c.x, below, c.expected)) << std::hexfloat << c.x;
        EXPECT_FALSE(rt::detail::exceedsMidpoint(c.function, c.x, c.expected, above)) << std::hexfloat << c.x;
    }
}

TEST(RuntimeMath, ExactPathPlacesEachResultBetweenItsMidpoints) {
    expectBetweenMidpoints(math_cases::kHard);
    expectBetweenMidpoints(math_cases::kRandom);
    expectBetweenMidpoints(math_cases::kExactPath);
}

// Results so near a midpoint that the public functions must settle them
// exactly: correctly rounded, and each one through the exact path (a row
// that stops reaching it no longer tests it).
TEST(RuntimeMath, ResultsNearAMidpointTakeTheExactPath) {
    for (const Case& c : math_cases::kExactPath) {
        const unsigned long before = rt::detail::exactEvaluations;
        expectCorrectlyRounded(std::array{c});
        EXPECT_GT(rt::detail::exactEvaluations, before) << std::hexfloat << c.x << " did not take the exact path";
    }
}

// Where the target has no binary128 type (32-bit Arm), the exact path alone
// rounds every result, from the C library's double; checked here on every
// build.
template <std::size_t N>
void expectExactPathAloneRounds(const std::array<Case, N>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(bitsOf(rt::detail::exactlyRounded(c.function, c.x)), bitsOf(c.expected)) << std::hexfloat << c.x;
    }
}

TEST(RuntimeMath, ExactPathAloneRoundsEveryCase) {
    expectExactPathAloneRounds(math_cases::kHard);
    expectExactPathAloneRounds(math_cases::kRandom);
    expectExactPathAloneRounds(math_cases::kExactPath);
}

// Infinity and NaN return at once: NaN from the angle functions, infinity
// from the logarithm of infinity; the logarithm of NaN is an invalid
// argument, as of any x that is not above 0.
TEST(RuntimeMath, NonFiniteArgumentsReturnAtOnce) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    for (const double x : {kInfinity, -kInfinity, kNan}) {
        EXPECT_TRUE(std::isnan(rt::sine(x))) << x;
        EXPECT_TRUE(std::isnan(rt::cosine(x))) << x;
        EXPECT_TRUE(std::isnan(rt::tangent(x))) << x;
    }
    EXPECT_EQ(rt::naturalLog(kInfinity), kInfinity);
    EXPECT_RUNTIME_ERROR(rt::naturalLog(kNan), rt::ErrorNumber::InvalidArgument);
    EXPECT_RUNTIME_ERROR(rt::naturalLog(-kInfinity), rt::ErrorNumber::InvalidArgument);
}

}  // namespace
