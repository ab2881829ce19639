/*
 * Implements Fixed arithmetic on 47 little-endian 32-bit limbs in two's complement. Constructors
 * set a magnitude's bits with setBits and then negate if needed. Products and quotients work on
 * magnitudes and put the sign back at the end. Sums are a plain carry chain that wraps modulo
 * 2^1504, and differences add the negation.
 */
#include "runtime/fixed_point.h"

#include <cassert>
#include <cmath>

namespace rt::detail {

namespace {

// Splits a 64-bit partial product into its low limb and its carry.
constexpr std::uint64_t kLimbBase = 1ULL << 32U;

}  // namespace

Fixed Fixed::ofInteger(std::int64_t value) {
    Fixed fixed;
    // Unsigned negation also handles the lowest int64: 0 - 2^63 taken as unsigned is 2^63.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // Placing bit 0 at kFractionBits puts the integer in limb kFractionLimbs and above.
    fixed.setBits(magnitude, kFractionBits);
    return value < 0 ? fixed.negated() : fixed;
}

Fixed Fixed::ofDouble(double value) {
    const Split parts = split(value);
    Fixed fixed;
    // For example, 1.5 splits as 3 * 2^51 * 2^-52, so its bits start at 1356, and bits 1407 and
    // 1408 give 2^-1 + 2^0. A zero (either sign) leaves every limb clear.
    if (parts.integer != 0) fixed.setBits(parts.integer, kFractionBits + parts.exponent);
    return value < 0 ? fixed.negated() : fixed;
}

Fixed Fixed::powerOfTwo(int exponent) {
    Fixed fixed;
    fixed.setBits(1, kFractionBits + exponent);
    return fixed;
}

// Each set bit is ORed into limb at / 32 at bit at % 32, and .at checks the limb index.
void Fixed::setBits(std::uint64_t bits, int position) {
    assert(position >= 0 && position + 64 <= 32 * kLimbs + 32);
    for (int bit = 0; bit < 64; ++bit) {
        if (((bits >> static_cast<unsigned>(bit)) & 1U) == 0) continue;
        const int at = position + bit;
        limbs_.at(static_cast<std::size_t>(at / 32)) |= 1U << static_cast<unsigned>(at % 32);
    }
}

bool Fixed::isZero() const {
    for (const std::uint32_t limb : limbs_) {
        if (limb != 0) return false;
    }
    return true;
}

// Two's complement: each limb is inverted and one is added with carry. The carry out of the top
// limb is dropped, so zero negates to zero.
Fixed Fixed::negated() const {
    Fixed result;
    std::uint64_t carry = 1;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t sum = static_cast<std::uint64_t>(~limbs_[i]) + carry;
        result.limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32U;
    }
    return result;
}

Fixed Fixed::doubled() const {
    Fixed result = *this;
    return result += *this;
}

Fixed Fixed::halved() const {
    Fixed result;
    // An arithmetic shift rounds towards minus infinity: a value of all one bits (minus one unit
    // in the last place) halves to itself.
    const std::uint32_t sign = negative() ? ~0U : 0U;  // shifted in at the top
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t above = i + 1 < limbs_.size() ? limbs_[i + 1] : sign;
        result.limbs_[i] = (limbs_[i] >> 1U) | (above << 31U);
    }
    return result;
}

// Carry out of the top limb is discarded.
Fixed& Fixed::operator+=(const Fixed& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t sum = std::uint64_t{limbs_[i]} + other.limbs_[i] + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32U;
    }
    return *this;
}

Fixed& Fixed::operator-=(const Fixed& other) { return *this += other.negated(); }

// Once the signs agree, comparing limbs as unsigned from the top orders negative values correctly
// too.
int Fixed::compare(const Fixed& other) const {
    if (negative() != other.negative()) return negative() ? -1 : 1;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    }
    return 0;
}

Fixed Fixed::multipliedBy(std::uint32_t factor) const {
    const Fixed value = magnitude();
    Fixed result;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t product = std::uint64_t{value.limbs_[i]} * factor + carry;
        result.limbs_[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32U;
    }
    return negative() ? result.negated() : result;
}

Fixed Fixed::dividedBy(std::uint64_t divisor) const {
    assert(divisor != 0 && divisor < (1ULL << 55U));
    const Fixed value = magnitude();
    Fixed result;
    // A byte at a time keeps the running remainder within 64 bits.
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        std::uint32_t quotient = 0;
        // The remainder is below the divisor, so remainder * 256 + byte is below 256 * divisor,
        // and each byte's quotient digit fits in 8 bits.
        for (int shift = 24; shift >= 0; shift -= 8) {
            remainder = (remainder << 8U) | ((value.limbs_[i] >> static_cast<unsigned>(shift)) & 0xFFU);
            quotient = (quotient << 8U) | static_cast<std::uint32_t>(remainder / divisor);
            remainder %= divisor;
        }
        result.limbs_[i] = quotient;
    }
    // Dividing the magnitude truncates towards zero, whatever the sign.
    return negative() ? result.negated() : result;
}

// Schoolbook product of the magnitudes. Both factors have 44 fraction limbs, so the full product
// has 88. Keeping wide limbs 44 onwards restores the binary point, drops the low limbs
// (truncation), and drops anything above the top limb.
Fixed Fixed::operator*(const Fixed& other) const {
    const Fixed left = magnitude();
    const Fixed right = other.magnitude();
    std::array<std::uint64_t, 2 * kLimbs + 1> wide{};
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        if (left.limbs_[i] == 0) continue;
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < limbs_.size(); ++j) {
            // The sum is at most (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1, so it cannot overflow.
            const std::uint64_t product = std::uint64_t{left.limbs_[i]} * right.limbs_[j] + wide[i + j] + carry;
            wide[i + j] = product % kLimbBase;
            carry = product / kLimbBase;
        }
        wide[i + limbs_.size()] += carry;
    }
    Fixed result;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        result.limbs_[i] = static_cast<std::uint32_t>(wide[i + kFractionLimbs]);
    }
    return negative() != other.negative() ? result.negated() : result;
}

}  // namespace rt::detail
