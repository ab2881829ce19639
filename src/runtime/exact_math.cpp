#include "runtime/exact_math.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "runtime/fixed_point.h"

namespace rt::detail {

unsigned long exactEvaluationsForTesting = 0;

namespace {

Fixed one() { return Fixed::ofInteger(1); }

// 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...), for 0 <= s <= 1/3.
Fixed twiceAtanh(const Fixed& s) {
    const Fixed square = s * s;
    Fixed sum;
    Fixed power = s;
    for (std::uint32_t k = 1; !power.isZero(); k += 2) {
        sum += power.dividedBy(k);
        power = power * square;
    }
    return sum.doubled();
}

// atan(1/n) = 1/n - 1/(3 n^3) + 1/(5 n^5) - ...
Fixed arctangentOfInverse(std::uint32_t n) {
    Fixed sum;
    Fixed power = one().dividedBy(n);
    for (std::uint32_t k = 1; !power.isZero(); k += 2) {
        const Fixed term = power.dividedBy(k);
        if (k % 4 == 1) {
            sum += term;
        } else {
            sum -= term;
        }
        power = power.dividedBy(std::uint64_t{n} * n);
    }
    return sum;
}

const Fixed& halfPi() {
    // Machin: pi/4 = 4 atan(1/5) - atan(1/239).
    static const Fixed value = (arctangentOfInverse(5).multipliedBy(4) - arctangentOfInverse(239)).doubled();
    return value;
}

const Fixed& logTwo() {
    static const Fixed value = twiceAtanh(one().dividedBy(3));  // log 2 = 2 atanh(1/3)
    return value;
}

struct Reduced {
    Fixed angle;            // in [0, pi/2)
    unsigned quadrant = 0;  // the multiple of pi/2 taken off, modulo 4
};

// |x| modulo pi/2. |x| = R 2^q with R an integer of 53 bits; 2^q modulo pi/2
// comes by doubling (at most 971 times), then R times it by its bits. The
// error grows to about 2^(q - 1400), leaving over 300 good bits in an angle
// as small as any double's distance from a multiple of pi/2 (above 2^-62).
Reduced reduce(double x) {
    const Split parts = split(x);
    const std::uint64_t bits = parts.integer;
    const int q = parts.exponent;
    const Fixed& modulus = halfPi();

    Fixed unit = q < 0 ? Fixed::powerOfTwo(q) : one();
    unsigned unitQuadrant = 0;
    for (int i = 0; i < q; ++i) {
        unit = unit.doubled();
        unitQuadrant = 2 * unitQuadrant;
        if (unit >= modulus) {
            unit -= modulus;
            ++unitQuadrant;
        }
    }
    Reduced reduced;
    for (int bit = 52; bit >= 0; --bit) {
        reduced.angle = reduced.angle.doubled();
        reduced.quadrant *= 2;
        if (((bits >> static_cast<unsigned>(bit)) & 1U) != 0) {
            reduced.angle += unit;
            reduced.quadrant += unitQuadrant;
        }
        while (reduced.angle >= modulus) {
            reduced.angle -= modulus;
            ++reduced.quadrant;
        }
        reduced.quadrant %= 4;
    }
    return reduced;
}

// Sine and cosine of x by their Taylor series on the reduced angle.
std::pair<Fixed, Fixed> sineAndCosine(double x) {
    const Reduced reduced = reduce(x);
    Fixed sine;
    Fixed cosine = one();
    Fixed term = one();
    for (std::uint32_t n = 1; !term.isZero(); ++n) {
        term = (term * reduced.angle).dividedBy(n);
        Fixed& sum = n % 2 == 1 ? sine : cosine;
        if (n % 4 < 2) {
            sum += term;
        } else {
            sum -= term;
        }
    }
    std::pair<Fixed, Fixed> result;
    switch (reduced.quadrant) {
    case 1: result = {cosine, sine.negated()}; break;
    case 2: result = {sine.negated(), cosine.negated()}; break;
    case 3: result = {cosine.negated(), sine}; break;
    default: result = {sine, cosine}; break;
    }
    if (x < 0) result.first = result.first.negated();
    return result;
}

// log x = e log 2 + 2 atanh((m - 1) / (m + 1)), x = m 2^e, m in [1, 2).
Fixed naturalLog(double x) {
    const Split parts = split(x);
    const auto bits = static_cast<std::int64_t>(parts.integer);  // m 2^52, m in [1, 2)
    const std::int64_t one = std::int64_t{1} << 52;
    const Fixed ofMantissa = twiceAtanh(Fixed::ofInteger(bits - one).dividedBy(static_cast<std::uint64_t>(bits + one)));
    const int e = parts.exponent + 52;
    const Fixed ofExponent = logTwo().multipliedBy(static_cast<std::uint32_t>(std::abs(e)));
    return e < 0 ? ofMantissa - ofExponent : ofMantissa + ofExponent;
}

}  // namespace

ExactValue::ExactValue(Function function, double x) : function_(function) {
    ++exactEvaluationsForTesting;
    if (function == Function::NaturalLog) {
        value_ = naturalLog(x);
        return;
    }
    auto [sine, cosine] = sineAndCosine(x);
    value_ = function == Function::Cosine ? cosine : sine;
    cosine_ = cosine;
}

int ExactValue::compareWith(const Fixed& other) const {
    if (function_ != Function::Tangent) return value_.compare(other);
    // sine / cosine against the other, without dividing.
    const int side = (value_ - other * cosine_).compare(Fixed{});
    return cosine_.negative() ? -side : side;
}

int ExactValue::compareWithMidpoint(double a, double b) const {
    return compareWith((Fixed::ofDouble(a) + Fixed::ofDouble(b)).halved());
}

int ExactValue::compareWith(double hi, double lo) const {
    return compareWith(Fixed::ofDouble(hi) + Fixed::ofDouble(lo));
}

double ExactValue::roundedFrom(double estimate) const {
    double result = estimate;
    for (;;) {
        const double up = std::nextafter(result, HUGE_VAL);
        if (compareWithMidpoint(result, up) > 0) {
            result = up;
            continue;
        }
        const double down = std::nextafter(result, -HUGE_VAL);
        if (compareWithMidpoint(down, result) < 0) {
            result = down;
            continue;
        }
        return result;
    }
}

namespace {

// A double within a few units of a Fixed's value: its three leading words.
double approximately(const Fixed& value) {
    const Fixed magnitude = value.negative() ? value.negated() : value;
    int top = Fixed::kLimbs - 1;
    while (top > 0 && magnitude.limb(top) == 0) --top;
    double sum = 0;
    for (int i = top; i >= 0 && i > top - 3; --i) {
        sum += std::ldexp(static_cast<double>(magnitude.limb(i)), 32 * (i - Fixed::kFractionLimbs));
    }
    return value.negative() ? -sum : sum;
}

}  // namespace

double ExactValue::estimate() const {
    const double value = approximately(value_);
    return function_ == Function::Tangent ? value / approximately(cosine_) : value;
}

double exactlyRounded(Function function, double x) {
    const ExactValue exact(function, x);
    return exact.roundedFrom(exact.estimate());
}

bool exceedsMidpoint(Function function, double x, double a, double b) {
    return ExactValue(function, x).compareWithMidpoint(a, b) > 0;
}

}  // namespace rt::detail
