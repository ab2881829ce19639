#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace rt::detail {

// A finite double's magnitude as integer * 2^exponent, the integer below 2^53
// (at or above 2^52 unless it is zero).
struct Split {
    std::uint64_t integer;
    int exponent;
};
[[nodiscard]] inline Split split(double x) {
    // From the bits, inline: the fast maths calls this on every logarithm.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52U;
    const auto biased = static_cast<int>((bits >> 52U) & 0x7FFU);
    std::uint64_t integer = bits & (kHiddenBit - 1);
    if (biased != 0) return {integer | kHiddenBit, biased - 1075};
    if (integer == 0) return {0, -53};
    int exponent = -1074;  // subnormal: shifted up to 2^52 or above
    while (integer < kHiddenBit) {
        integer <<= 1U;
        --exponent;
    }
    return {integer, exponent};
}

// A signed fixed-point number with 96 integer and 1408 fraction bits, in
// two's complement. Slow but simple: it settles the few results that the
// fast path cannot round with certainty. Products and quotients
// truncate; every other operation is exact.
class Fixed {
public:
    static constexpr int kFractionLimbs = 44;
    static constexpr int kLimbs = kFractionLimbs + 3;
    static constexpr int kFractionBits = 32 * kFractionLimbs;

    Fixed() = default;
    // Exact; an integer below 2^63 in magnitude.
    static Fixed ofInteger(std::int64_t value);
    // Exact for every finite double below 2^95 in magnitude.
    static Fixed ofDouble(double value);
    // 2^exponent, for -1408 <= exponent < 95.
    static Fixed powerOfTwo(int exponent);

    [[nodiscard]] bool negative() const { return (limbs_.back() >> 31U) != 0; }
    [[nodiscard]] bool isZero() const;
    [[nodiscard]] Fixed negated() const;
    [[nodiscard]] Fixed doubled() const;
    [[nodiscard]] Fixed halved() const;
    [[nodiscard]] Fixed multipliedBy(std::uint32_t factor) const;
    // Divisor below 2^55.
    [[nodiscard]] Fixed dividedBy(std::uint64_t divisor) const;
    [[nodiscard]] Fixed operator*(const Fixed& other) const;
    Fixed& operator+=(const Fixed& other);
    Fixed& operator-=(const Fixed& other);
    [[nodiscard]] Fixed operator+(Fixed other) const { return other += *this; }
    [[nodiscard]] Fixed operator-(const Fixed& other) const {
        Fixed difference = *this;
        return difference -= other;
    }
    // -1, 0 or 1, as a signed comparison.
    [[nodiscard]] int compare(const Fixed& other) const;
    bool operator>=(const Fixed& other) const { return compare(other) >= 0; }

    // One 32-bit limb, the least significant at 0; the value is the sum of
    // limb(i) * 2^(32 * (i - kFractionLimbs)), less 2^96 if negative.
    [[nodiscard]] std::uint32_t limb(int index) const { return limbs_.at(static_cast<std::size_t>(index)); }

private:
    [[nodiscard]] Fixed magnitude() const { return negative() ? negated() : *this; }
    void setBits(std::uint64_t bits, int position);

    // Least significant first; the binary point sits after kFractionLimbs.
    std::array<std::uint32_t, kLimbs> limbs_{};
};

}  // namespace rt::detail
