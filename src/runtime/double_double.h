#pragma once

// Double-double arithmetic: a value as the unevaluated sum hi + lo of two
// doubles, |lo| <= ulp(hi)/2, good to about 2^-104. Plain double operations
// only (the runtime is built with -ffp-contract=off, so that no compiler
// fuses a product into an addition and breaks the error-free steps), and
// the same results on every architecture.
namespace rt::detail {

struct DoubleDouble {
    double hi = 0;
    double lo = 0;
};

// a + b exactly, for any a and b (Knuth).
[[nodiscard]] inline DoubleDouble twoSum(double a, double b) {
    const double sum = a + b;
    const double bPart = sum - a;
    const double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

// a + b exactly, for |a| >= |b| or a == 0 (Dekker).
[[nodiscard]] inline DoubleDouble fastTwoSum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// a as two halves of at most 26 bits each, hi + lo = a exactly (Veltkamp),
// so that the product of a half by another is exact.
struct Halves {
    double hi = 0;
    double lo = 0;
};

[[nodiscard]] inline Halves halvesOf(double a) {
    constexpr double kSplitter = 0x1p27 + 1;
    const double scaled = kSplitter * a;
    const double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

// a * b exactly, barring overflow and underflow (Dekker).
[[nodiscard]] inline DoubleDouble twoProduct(double a, double b) {
    const Halves x = halvesOf(a);
    const Halves y = halvesOf(b);
    const double product = a * b;
    return {product, ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// The error bounds below are Joldes, Muller and Popescu's ("Tight and
// rigorous error bounds for basic building blocks of double-word
// arithmetic", 2017), for the algorithms named.

// Relative error at most 2^-105 (DWPlusFP).
[[nodiscard]] inline DoubleDouble operator+(DoubleDouble a, double b) {
    const DoubleDouble sum = twoSum(a.hi, b);
    return fastTwoSum(sum.hi, sum.lo + a.lo);
}

// Relative error at most 3 * 2^-106 (AccurateDWPlusDW).
[[nodiscard]] inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble high = twoSum(a.hi, b.hi);
    const DoubleDouble low = twoSum(a.lo, b.lo);
    const DoubleDouble first = fastTwoSum(high.hi, high.lo + low.hi);
    return fastTwoSum(first.hi, first.lo + low.lo);
}

[[nodiscard]] inline DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }

// Relative error at most 2^-105 (DWTimesFP1: 1.5 * 2^-106 and a little).
[[nodiscard]] inline DoubleDouble operator*(DoubleDouble a, double b) {
    const DoubleDouble product = twoProduct(a.hi, b);
    const DoubleDouble sum = fastTwoSum(product.hi, a.lo * b);
    return fastTwoSum(sum.hi, sum.lo + product.lo);
}

// Relative error at most 2^-103 (DWTimesDW1: 7 * 2^-106).
[[nodiscard]] inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble product = twoProduct(a.hi, b.hi);
    return fastTwoSum(product.hi, product.lo + (a.hi * b.lo + a.lo * b.hi));
}

// Relative error at most 2^-102 (DWDivDW1: 15 * 2^-106 and a little).
[[nodiscard]] inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
    const double quotient = a.hi / b.hi;
    const DoubleDouble back = b * quotient;
    const double remainder = (a.hi - back.hi) + (a.lo - back.lo);
    return fastTwoSum(quotient, remainder / b.hi);
}

}  // namespace rt::detail
