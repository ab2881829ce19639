#include "runtime/fast_math.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/fixed_point.h"
#include "runtime/math_tables.h"

// Error bounds. Each double-double operation adds its relative error from
// double_double.h (at most 2^-102). All bounds are relative to the value
// they bound unless said to be absolute.
//
// Reduction, x in (pi/4, 2^52): k = x 2/pi rounded, so k < 2^51.4, and
// r = x - k C1 - k C2 - k C3, with C1 + C2 + C3 = pi/2 - d, |d| < 2^-163
// (math_tables.h). The products k Ci are exact as double-doubles
// (twoProduct) but for the low half of k C3 (below k 2^-162.9, dropped);
// k d is below k 2^-163. x - k C1 is exact (Sterbenz); the last two
// small terms are added as one double (off by k 2^-158), and the three
// double-double additions after x - k C1, each of error 2^-105 relative to a
// partial sum below |r| + k 2^-51.9, add at most 2^-102.7 |r| +
// k 2^-154.6. So the error of r is below 2^-102.7 |r| + k 2^-154.5, which
// is 2^-84.5 |r| wherever |r| >= k 2^-70: fastValue gives up closer to a
// multiple of pi/2 (within 2^-40 of it below 2^30, within 2^-18 near
// 2^52; a random angle once in 2^17 times at worst), and the exact path
// settles it. From 2^52 on, Payne and Hanek's reduction (reduceHuge) gives
// r to 2^-100 of itself.
// Through sin, cos and tan an error e |r| in r becomes at most 2e of the
// result (|r| <= pi/4 + 2^-20).
//
// sin r and cos r, |r| <= pi/4 + 2^-20: r = a + t with a = j/64 from the
// table (each value to 2^-106) and |t| <= 2^-7. The series of sin t
// stops after t^9 (the rest is below 2^-95 |t|): its terms past the first
// are summed in doubles, whose rounding (2^-51 of a sum below 2^-20.9 of
// the first) costs 2^-86 of sin t. The series of cos t - 1 stops after t^8
// (below 2^-91): -t^2/2 is exact from the double-double square, and the
// rest, t^4 (1/4! - ...) below 2^-32.5, is worked out in doubles from
// q = t^2 rounded, some six roundings deep: 2^-50.3 of it, 2^-82.8
// absolute. Then sin r = S + (S c + C s) and cos r = C + (C c - S s), with
// S, C the table's sin a, cos a, s = sin t, c = cos t - 1: with
// |r| >= 2^-7 for j > 0 there is no cancellation (sin r >= S/2, and
// cos r >= 0.7), so the error of c costs at most 2^-81.8 of either, and
// the dozen double-double operations add under 2^-98. Tangent divides
// (2^-102 more) and adds the errors of both. Altogether under 2^-80.
//
// Logarithm: x = m 2^e with m in [sqrt(1/2), sqrt(2)); r1 from the first
// table, a 10-bit approximation of 1/m, so that u1 = m r1 - 1 is exact as
// a double-double (m's two 26-bit halves times r1 are exact, the first
// less 1 too, and twoSum adds the two) and |u1| < 2^-7.3; r2 from the
// second, 1/(1 + i/2048) for i/2048 nearest u1 (taken from the rounded
// m r1, within 2^-53 of it), and u = (1 + u1) r2 - 1 = (r2 - 1) + u1 r2,
// whose two large parts cancel exactly (Sterbenz), good to 2^-113
// absolute, |u| < 2^-11.99. Then log x = e log 2 - log r1 - log r2 +
// log(1 + u): the heads of the first three, multiples of 2^-42 below
// 2^10, add exactly, and their tails (each good to 2^-95 absolute) in a
// double. log(1 + u) = u - u^2/2 + u^3 (1/3 - u/4 + ... + u^4/7): the rest
// is below 2^-84 |u|; u^2/2 is exact as a double-double; the cubic part,
// in Estrin's order, is six roundings deep at most, so it errs by under
// 2^-50.5 of its 2^-25.5 |u|, that is 2^-76 |u|. The result is at least
// |u| (r1 = r2 = 1), or at least 2^-12 against |u| <= 2^-11.99 (r2 != 1),
// or 2^-8.1 (r1 != 1); as x approaches 1, r1 = r2 = 1 and the log of each
// is 0 exactly, so that no cancellation creeps in. Two double-double
// additions add 2^-104. Altogether under 2^-75.8.
//
// kFastErrorBound, 2^-75, leaves a margin over the worst of these: the
// logarithm's cubic part. A result passes the rounding test unless it lies
// within 2^-74 of a midpoint, which a random argument does once in some
// 2^20 times.

namespace rt::detail {

namespace {

struct Reduced {
    DoubleDouble angle;     // in [-pi/4 - 2^-20, pi/4 + 2^-20]
    unsigned quadrant = 0;  // the multiple of pi/2 taken off, modulo 4
};

// x >= 2^52 modulo pi/2 (Payne and Hanek): x = M 2^e, M an integer below
// 2^53, and x 2/pi modulo 4 from M times the eight words of 2/pi's bits
// that matter: the words before them make multiples of 4, and those after
// add below 2^-169 (M 2^e times the rest of 2/pi). Its fraction, to 192
// bits, times pi/2 as a double-double, gives r to 2^-100 of itself for
// any |r| above 2^-62, which no double comes below.
Reduced reduceHuge(double x) {
    const Split parts = split(x);
    const int e = parts.exponent;  // >= 0
    const std::uint64_t m = parts.integer;
    // The first word whose last bit weighs under 4 in x 2/pi: 2^(e - 32 i - 32) < 4.
    const int first = e >= 34 ? (e - 34) / 32 + 1 : 0;
    // M times words first to first + 7, as ten 32-bit words, the last first.
    constexpr int kWords = 8;
    std::array<std::uint32_t, kWords + 2> product{};
    const std::array<std::uint64_t, 2> mWords{m & 0xFFFFFFFFU, m >> 32U};
    for (int i = 0; i < kWords; ++i) {
        const std::uint64_t word = tables::kTwoOverPiBits[static_cast<std::size_t>(first + kWords - 1 - i)];
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < 2; ++j) {
            auto& slot = product[static_cast<std::size_t>(i) + j];
            const std::uint64_t sum = word * mWords[j] + slot + carry;
            slot = static_cast<std::uint32_t>(sum);
            carry = sum >> 32U;
        }
        for (auto k = static_cast<std::size_t>(i) + 2; carry != 0 && k < product.size(); ++k) {
            const std::uint64_t sum = std::uint64_t{product[k]} + carry;
            product[k] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32U;
        }
    }
    // The product weighs 2^(e - 32 (first + 8)) a unit: `point` fraction bits.
    const int point = 32 * (first + kWords) - e;
    // The two bits above the point hold the quadrant; the 192 below, the
    // fraction f, enough for 107 good bits however small f is.
    const auto bit = [&](int position) {
        return (product[static_cast<std::size_t>(position / 32)] >> (position % 32)) & 1U;
    };
    unsigned quadrant = bit(point) + 2 * bit(point + 1);
    std::array<std::uint64_t, 3> fraction{};  // the high word first
    for (int i = 1; i <= 192; ++i) {
        auto& word = fraction.at(static_cast<std::size_t>((i - 1) / 64));
        word = (word << 1U) | bit(point - i);
    }
    // From f >= 1/2 the next multiple is the nearer: 1 - f, negated, in
    // integers, so that no bit is lost however close to it x lies.
    const bool negative = (fraction[0] >> 63U) != 0;
    if (negative) {
        quadrant = (quadrant + 1) % 4;
        std::uint64_t carry = 1;
        for (std::size_t i = fraction.size(); i-- > 0;) {  // the low word first
            fraction[i] = ~fraction[i] + carry;
            carry = carry != 0 && fraction[i] == 0 ? 1 : 0;
        }
    }
    DoubleDouble f;
    for (std::size_t i = 0; i < fraction.size(); ++i) {  // each word as two exact doubles
        const int weight = -64 * static_cast<int>(i + 1);
        f = f + std::ldexp(static_cast<double>(fraction[i] >> 11U), weight + 11);
        f = f + std::ldexp(static_cast<double>(fraction[i] & 0x7FFU), weight);
    }
    if (negative) f = -f;
    return {f * DoubleDouble{tables::kHalfPi[0], tables::kHalfPi[1]}, quadrant};
}

// v in [0, 2^52) to the nearest integer, ties to even, without a branch
// that random arguments would mispredict: v + 2^52 lies in [2^52, 2^53),
// where the doubles are the integers, so the sum is v rounded, held in its
// last 52 bits.
std::int64_t nearest(double v) {
    const double shifted = v + 0x1p52;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &shifted, sizeof bits);
    return static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 52U) - 1));
}

constexpr double kQuarterPi = 0x1.921fb54442d18p-1;

// x >= 0 modulo pi/2; nothing where r is too close to zero for its bound.
std::optional<Reduced> reduce(double x) {
    if (x <= kQuarterPi) return Reduced{{x, 0}, 0};
    if (x >= 0x1p52) return reduceHuge(x);
    // k from x 2/pi in doubles may be one off near 2^52: then r is past
    // pi/4, and the next k is taken.
    auto quarterTurns = nearest(x * tables::kTwoOverPi);
    for (;;) {
        const auto k = static_cast<double>(quarterTurns);
        const DoubleDouble first = twoProduct(k, tables::kHalfPi[0]);
        const DoubleDouble second = twoProduct(k, tables::kHalfPi[1]);
        DoubleDouble r = twoSum(x, -first.hi);
        r = r + -first.lo;
        r = r + -second.hi;
        r = r + -(second.lo + k * tables::kHalfPi[2]);  // both below k 2^-105: their sum errs by k 2^-158
        if (std::fabs(r.hi) > kQuarterPi + 0x1p-20) {
            quarterTurns += r.hi > 0 ? 1 : -1;
            continue;
        }
        if (std::fabs(r.hi) < k * 0x1p-70) return std::nullopt;
        return Reduced{r, static_cast<unsigned>(quarterTurns % 4)};
    }
}

// r = a + t, a = j/64: sin a and cos a from the table, sin t and cos t - 1
// by their series; sin r and cos r from them, each only when asked for.
struct AngleParts {
    DoubleDouble tableSine;
    DoubleDouble tableCosine;
    DoubleDouble s;         // sin t
    DoubleDouble c;         // cos t - 1
    bool nearZero = false;  // a = 0
    bool negative = false;  // r < 0: sin r = -sin |r|
};

AngleParts anglePartsOf(DoubleDouble r) {
    AngleParts parts;
    parts.negative = r.hi < 0;
    if (parts.negative) r = -r;
    const auto j = static_cast<std::size_t>(nearest(r.hi * 64));
    const tables::SineCosine& entry = tables::kSineCosine[j];
    parts.tableSine = {entry.sineHi, entry.sineLo};
    parts.tableCosine = {entry.cosineHi, entry.cosineLo};
    parts.nearZero = j == 0;

    const DoubleDouble t = twoSum(r.hi - static_cast<double>(j) / 64, r.lo);  // the difference is exact
    const DoubleDouble square = t * t;
    const double q = square.hi;
    const auto& sn = tables::kSineSeries;
    const auto& cs = tables::kCosineSeries;
    const DoubleDouble sineRest = DoubleDouble{sn[0], sn[1]} + q * (sn[2] + q * (sn[3] + q * sn[4]));
    parts.s = t + (t * square) * sineRest;
    // cos t - 1 = -t^2/2 + t^4 (1/4! - ...): the first exact from the square,
    // the rest, under 2^-32.5, in doubles.
    const double cosineTail = q * q * (cs[1] + q * (cs[2] + q * cs[3]));
    parts.c = fastTwoSum(-square.hi / 2, -square.lo / 2 + cosineTail);
    return parts;
}

// sin r = sin a + (sin a (cos t - 1) + cos a sin t)
DoubleDouble sineOf(const AngleParts& p) {
    const DoubleDouble sine = p.nearZero ? p.s : p.tableSine + (p.tableSine * p.c + p.tableCosine * p.s);
    return p.negative ? -sine : sine;
}

// cos r = cos a + (cos a (cos t - 1) - sin a sin t)
DoubleDouble cosineOf(const AngleParts& p) {
    if (p.nearZero) return p.c + 1.0;
    return p.tableCosine + (p.tableCosine * p.c + -(p.tableSine * p.s));
}

DoubleDouble logarithm(double x) {
    // x = m 2^e, m in [sqrt(1/2), sqrt(2)), from the bits and without a
    // branch: e is how many times 2^52 the bits exceed sqrt(1/2)'s, and m
    // keeps x's fraction bits with e taken off the exponent field.
    int exponent = 0;
    if (x < 0x1p-1022) {  // subnormal: made normal exactly
        x *= 0x1p54;
        exponent = -54;
    }
    constexpr std::uint64_t kRootHalfBits = 0x3FE6A09E667F3BCDU;  // 0x1.6a09e667f3bcdp-1
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint64_t offset = bits - kRootHalfBits;
    exponent += static_cast<int>(static_cast<std::int64_t>(offset) >> 52U);
    bits -= offset & (std::uint64_t{0xFFF} << 52U);
    double m = 0;
    std::memcpy(&m, &bits, sizeof m);
    // 1 + u1 = m r1, |u1| < 2^-7.3, exact as a double-double: r1 has 10
    // bits, so each half of m times r1 is exact, and so is the first, near
    // 1, less 1.
    const tables::Inverse& coarse = tables::kInverse[static_cast<std::size_t>(nearest(m * 128) - 90)];
    const Halves halves = halvesOf(m);
    const DoubleDouble u1 = twoSum(halves.hi * coarse.r - 1, halves.lo * coarse.r);
    // 1 + u = (1 + u1) r2, |u| < 2^-11.99: (r2 - 1) + u1 r2, whose two large
    // parts cancel exactly. The index comes from the rounded m r1, which
    // is ready sooner and differs from 1 + u1 by 2^-53 at most.
    const double roughU1 = m * coarse.r - 1;
    const tables::Inverse& fine = tables::kFineInverse[static_cast<std::size_t>(nearest(roughU1 * 2048 + 14))];
    const DoubleDouble scaled = twoProduct(u1.hi, fine.r);
    const DoubleDouble u = twoSum((fine.r - 1) + scaled.hi, scaled.lo + u1.lo * fine.r);

    // log x = e log 2 - log r1 - log r2 + log(1 + u); the heads add exactly.
    const auto e = static_cast<double>(exponent);
    const double head = e * tables::kLogTwo[0] + coarse.minusLogHead + fine.minusLogHead;
    const double tails = e * tables::kLogTwo[1] + coarse.minusLogTail + fine.minusLogTail;
    // log(1 + u) = u - u^2/2 + u^3 (1/3 - u/4 + ...)
    const double v = u.hi;
    const DoubleDouble square = twoProduct(v, v);
    const auto& ls = tables::kLogSeries;
    // In Estrin's order, pairs first: a shorter chain than Horner's.
    const double q = square.hi;
    const double cube = v * q * ((ls[0] + v * ls[1]) + q * ((ls[2] + v * ls[3]) + q * ls[4]));
    const DoubleDouble sum = twoSum(head, v) + -square.hi / 2;
    return sum + (tails + (u.lo + ((-square.lo / 2 - v * u.lo) + cube)));
}

}  // namespace

std::optional<DoubleDouble> fastValue(Function function, double x) {
    if (function == Function::NaturalLog) return logarithm(x);
    const std::optional<Reduced> reduced = reduce(std::fabs(x));
    if (!reduced) return std::nullopt;
    const AngleParts parts = anglePartsOf(reduced->angle);
    const unsigned quadrant = reduced->quadrant;
    const bool odd = quadrant % 2 == 1;
    DoubleDouble value;
    switch (function) {
    case Function::Sine: value = odd ? cosineOf(parts) : sineOf(parts); break;
    case Function::Cosine: value = odd ? sineOf(parts) : cosineOf(parts); break;
    default: value = odd ? -(cosineOf(parts) / sineOf(parts)) : sineOf(parts) / cosineOf(parts); break;
    }
    // The signs of the four quadrants.
    const bool negated =
        function == Function::Cosine ? (quadrant == 1 || quadrant == 2) : (function == Function::Sine && quadrant >= 2);
    if (negated) value = -value;
    // Sine and tangent are odd.
    if (x < 0 && function != Function::Cosine) value = -value;
    return value;
}

}  // namespace rt::detail
