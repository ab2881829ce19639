#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "math_cases.h"
#include "runtime/exact_math.h"
#include "runtime/math.h"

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
}

}  // namespace
