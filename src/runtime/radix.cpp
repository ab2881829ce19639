/*
 * Prints a value's bits in base 16 or 8 by masking the low bitsPerDigit bits for each digit,
 * prepending its character, and shifting until no bits remain.
 */
#include "runtime/radix.h"

#include <cstdint>

#include "runtime/arithmetic.h"

namespace rt {
namespace {

std::string inRadix(const Variant& value, unsigned bitsPerDigit) {
    // Bits are read over 16 bits for Int16 and over 32 bits otherwise, so -1 gives FFFF, or
    // FFFFFFFF (octal 37777777777).
    const std::uint32_t bits = value.kind() == Kind::Int16 ? static_cast<std::uint16_t>(value.asInt16())
                                                           : static_cast<std::uint32_t>(toLong(value));
    const std::uint32_t mask = (1U << bitsPerDigit) - 1;
    std::string out;
    std::uint32_t rest = bits;
    // A do-while loop, so zero still yields "0".
    do {
        out.insert(out.begin(), "0123456789ABCDEF"[rest & mask]);
        rest >>= bitsPerDigit;
    } while (rest != 0);
    return out;
}

}  // namespace

std::string hexText(const Variant& value) { return inRadix(value, 4); }
std::string octText(const Variant& value) { return inRadix(value, 3); }

}  // namespace rt
