#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "math_cases.h"
#include "runtime/exact_math.h"
#include "runtime/fast_math.h"
#include "runtime/math.h"
#include "runtime/math_tables.h"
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
        const unsigned long before = rt::detail::exactEvaluationsForTesting;
        expectCorrectlyRounded(std::array{c});
        EXPECT_GT(rt::detail::exactEvaluationsForTesting, before)
            << std::hexfloat << c.x << " did not take the exact path";
    }
}

// The exact path alone, the arbiter of the fast one, rounds every case
// from the C library's double.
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

// Whether f(x) lies within margin of hi + lo, by the exact path.
bool within(F function, double x, rt::detail::DoubleDouble value, double margin) {
    const rt::detail::ExactValue exact(function, x);
    if (margin == 0) return exact.compareWith(value.hi, value.lo) == 0;
    return exact.compareWith(value.hi, value.lo - margin) > 0 && exact.compareWith(value.hi, value.lo + margin) < 0;
}

// Seeded arguments of every magnitude the calculator passes: angles from
// 2^-28 to 2^52 radians and a few beyond (the exact path reduces those),
// logarithms over the whole range of doubles and close to 1 on both sides;
// and the arguments that stretch the series furthest.
std::vector<std::pair<F, double>> seededArguments() {
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<std::pair<F, double>> arguments;
    for (int i = 0; i < 150; ++i) {
        const double angle = std::ldexp(1 + unit(random), static_cast<int>(unit(random) * 80) - 28);
        const double huge = std::ldexp(1 + unit(random), 30 + static_cast<int>(unit(random) * 990));
        const double sign = i % 2 == 0 ? 1 : -1;
        for (const F function : {F::Sine, F::Cosine, F::Tangent}) {
            arguments.emplace_back(function, sign * angle);
            if (i % 10 == 0) arguments.emplace_back(function, sign * huge);
        }
        arguments.emplace_back(F::NaturalLog,
                               std::ldexp(1 + unit(random), static_cast<int>(unit(random) * 2097) - 1074));
        const double nearOne = std::ldexp(unit(random), -static_cast<int>(unit(random) * 52));
        arguments.emplace_back(F::NaturalLog, 1 + nearOne);
        arguments.emplace_back(F::NaturalLog, 1 - nearOne / 2);
    }
    // Where the series are at their longest: |t| = 1/128 and |u| = 2^-12.
    for (int j = 1; j < 100; j += 2) arguments.emplace_back(F::Sine, j / 128.0);
    for (int n = 1; n < 28; n += 2) {
        arguments.emplace_back(F::NaturalLog, 1 + n * 0x1p-12);
        arguments.emplace_back(F::NaturalLog, 1 - n * 0x1p-12);
    }
    return arguments;
}

// The fast evaluation itself, before rounding, within its stated bound of
// the exact value: a dropped term or a weaker table fails here even where
// the rounded results still come out right.
TEST(RuntimeMath, FastValueStaysWithinItsBound) {
    for (const auto& [function, x] : seededArguments()) {
        const std::optional<rt::detail::DoubleDouble> value = rt::detail::fastValue(function, x);
        if (!value) continue;  // handed to the exact path
        EXPECT_TRUE(within(function, x, *value, std::fabs(value->hi) * rt::detail::kFastErrorBound))
            << "function " << static_cast<int>(function) << " of " << std::hexfloat << x;
    }
}

// Every table entry as good as its form allows: two doubles to 2^-104 of
// the value; a head, a multiple of 2^-42, and a tail to 2^-95 absolute.
TEST(RuntimeMath, FastTablesHoldTheExactValues) {
    namespace tables = rt::detail::tables;
    for (std::size_t j = 1; j < tables::kSineCosine.size(); ++j) {
        const tables::SineCosine& entry = tables::kSineCosine.at(j);
        const double a = static_cast<double>(j) / 64;
        EXPECT_TRUE(within(F::Sine, a, {entry.sineHi, entry.sineLo}, entry.sineHi * 0x1p-104)) << "sin " << j << "/64";
        EXPECT_TRUE(within(F::Cosine, a, {entry.cosineHi, entry.cosineLo}, entry.cosineHi * 0x1p-104))
            << "cos " << j << "/64";
    }
    std::vector<tables::Inverse> inverses(tables::kInverse.begin(), tables::kInverse.end());
    inverses.insert(inverses.end(), tables::kFineInverse.begin(), tables::kFineInverse.end());
    for (const tables::Inverse& entry : inverses) {
        const double margin = entry.r == 1 ? 0 : 0x1p-95;  // log 1 = 0 exactly
        EXPECT_TRUE(within(F::NaturalLog, entry.r, {-entry.minusLogHead, -entry.minusLogTail}, margin))
            << "log " << std::hexfloat << entry.r;
        EXPECT_EQ(std::ldexp(entry.minusLogHead, 42), std::round(std::ldexp(entry.minusLogHead, 42)))
            << std::hexfloat << entry.r;
    }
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
