#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/number_chars.h"

// Decimal text to the nearest double, in integers alone: the C library's
// strtod would bring a binary128 soft-float library into the WebAssembly
// build for the same work.
namespace rt::detail {

namespace {

// An unsigned integer of any size, 32 bits a limb, the lowest first.
class Natural {
public:
    explicit Natural(std::uint32_t value) { limbs_.push_back(value); }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32U;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOfTen(int power) {
        for (; power >= 9; power -= 9) multiplyAdd(1'000'000'000, 0);
        for (; power > 0; --power) multiplyAdd(10, 0);
    }

    void shiftLeft(int bits) {
        const auto whole = static_cast<std::size_t>(bits / 32);
        const auto part = static_cast<unsigned>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint32_t next = limb >> (32U - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    [[nodiscard]] int bitLength() const {
        trim();
        const std::uint32_t top = limbs_.back();
        return 32 * static_cast<int>(limbs_.size() - 1) + static_cast<int>(std::bit_width(top));
    }

    [[nodiscard]] bool isZero() const { return bitLength() == 0; }

    // -1, 0 or 1 as *this is below, equal to or above other.
    [[nodiscard]] int compare(const Natural& other) const {
        trim();
        other.trim();
        if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size() ? -1 : 1;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // *this -= other, for other <= *this.
    void subtract(const Natural& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
            if (i < other.limbs_.size()) difference -= other.limbs_[i];
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32U));
        }
    }

private:
    void trim() const {
        while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    }

    mutable std::vector<std::uint32_t> limbs_;
};

// Past this many significant digits only whether any of the rest is
// nonzero matters: a double's midpoints have at most 767.
constexpr int kMostDigits = 800;

// q 2^exponent, q's top bit set and `inexact` when nonzero bits lay below
// it, to the nearest double, ties to even; infinity above the largest.
double nearestDouble(std::uint64_t q, int exponent, bool inexact) {
    // Keep 53 bits, or as many as lie at or above 2^-1074; with 65 or more
    // dropped, even the half bit lies below, and the result is 0.
    const int top = exponent + 63;  // the weight of q's top bit
    const int dropped = std::min(11 + std::max(0, -1022 - top), 65);
    const auto shift = static_cast<unsigned>(dropped);
    std::uint64_t kept = dropped >= 64 ? 0 : q >> shift;
    const bool half = dropped <= 64 && ((q >> (shift - 1)) & 1U) != 0;
    const std::uint64_t belowHalf = (std::uint64_t{1} << std::min(shift - 1, 63U)) - 1;
    const bool sticky = inexact || (q & belowHalf) != 0;
    if (half && (sticky || (kept & 1U) != 0)) ++kept;
    return std::ldexp(static_cast<double>(kept), exponent + dropped);
}

}  // namespace

ReadStatus readDecimalExactly(std::string_view text, double& value) {
    Natural digits(0);
    int count = 0;     // significant digits kept
    int exponent = 0;  // of the last digit kept
    bool droppedNonZero = false;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (count == 0 && c == '0') {
            if (afterPoint) --exponent;
            continue;
        }
        if (count < kMostDigits) {
            digits.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
            ++count;
            if (afterPoint) --exponent;
        } else {
            droppedNonZero = droppedNonZero || c != '0';
            if (!afterPoint) ++exponent;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        long written = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (written < 100000) written = written * 10 + (text[i] - '0');
        }
        exponent += static_cast<int>(negative ? -written : written);
    }
    if (i != text.size()) return ReadStatus::Invalid;
    if (count == 0) {
        value = 0;
        return ReadStatus::Ok;
    }
    if (droppedNonZero) {  // a digit 1 past the last stands for them all
        digits.multiplyAdd(10, 1);
        --exponent;
    }
    // The leading digit's power of ten: far outside the doubles, no sums.
    const int leading = exponent + count - 1 + (droppedNonZero ? 1 : 0);
    if (leading > 309 || leading < -325) return ReadStatus::OutOfRange;

    // value = n / d exactly; then q = n / d 2^-e in [2^63, 2^64).
    Natural n = digits;
    Natural d(1);
    if (exponent >= 0)
        n.multiplyByPowerOfTen(exponent);
    else
        d.multiplyByPowerOfTen(-exponent);
    int e = n.bitLength() - d.bitLength() - 64;
    if (e > 0)
        d.shiftLeft(e);
    else
        n.shiftLeft(-e);
    // Now n / d lies in (2^63, 2^65): made to lie below 2^64.
    Natural limit = d;
    limit.shiftLeft(64);
    if (n.compare(limit) >= 0) {
        d.shiftLeft(1);
        ++e;
    }
    std::uint64_t q = 0;
    for (int bit = 63; bit >= 0; --bit) {
        Natural step = d;
        step.shiftLeft(bit);
        if (n.compare(step) >= 0) {
            n.subtract(step);
            q |= std::uint64_t{1} << static_cast<unsigned>(bit);
        }
    }
    value = nearestDouble(q, e, !n.isZero());
    if (value == 0 || std::isinf(value)) return ReadStatus::OutOfRange;
    return ReadStatus::Ok;
}

}  // namespace rt::detail
