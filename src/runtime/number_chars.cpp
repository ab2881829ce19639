/*
 * Converts between doubles and decimal text with one of two implementations, chosen at compile
 * time. std::to_chars and std::from_chars are used when the library advertises them and
 * JISUANJI_C_NUMBER_TEXT is not defined. Otherwise snprintf is used with the integer-only reader,
 * and shortest searches for the fewest digits that read back unchanged.
 */
#include "runtime/number_chars.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L && !defined(JISUANJI_C_NUMBER_TEXT)
#define JISUANJI_FLOATING_CHARCONV 1
#endif

namespace rt {

#if JISUANJI_FLOATING_CHARCONV

std::size_t scientific(double value, int fractionDigits, std::span<char, 48> out) {
    const auto result =
        std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::scientific, fractionDigits);
    return static_cast<std::size_t>(result.ptr - out.data());
}

// Out of range is checked first. Any other error, or text left unread after the number, is
// Invalid.
ReadStatus readDecimal(std::string_view text, double& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) return ReadStatus::OutOfRange;
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return ReadStatus::Invalid;
    return ReadStatus::Ok;
}

namespace {
template <typename Number>
std::string shortestOf(Number value) {
    std::array<char, 64> buf{};
    // to_chars with no format or precision gives the shortest form that reads back as the same
    // value.
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return {buf.data(), result.ptr};
}
}  // namespace

std::string shortest(double value) { return shortestOf(value); }
std::string shortest(float value) { return shortestOf(value); }

#else

std::size_t scientific(double value, int fractionDigits, std::span<char, 48> out) {
    // snprintf returns a negative count on error, and that becomes zero characters.
    const int n = std::snprintf(out.data(), out.size(), "%.*e", fractionDigits, value);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

ReadStatus readDecimal(std::string_view text, double& value) { return detail::readDecimalExactly(text, value); }

namespace {
template <typename Number>
bool readsBackAs(std::string_view text, Number value) {
    // readDecimal takes unsigned text, so the minus sign is removed here and applied to the value
    // read back.
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    double back = 0;
    // Casting to Number makes a float compare after the double read back is rounded to float.
    return readDecimal(text, back) == ReadStatus::Ok && static_cast<Number>(negative ? -back : back) == value;
}

// The fewest %g digits that read back to the same value.
template <typename Number>
std::string shortestOf(Number value, int mostDigits) {
    std::array<char, 64> buf{};
    // Tries 1, 2, … significant digits until the text reads back or mostDigits is reached. The
    // limits are 17 digits for double and 9 for float, enough for any binary64 or binary32 value.
    for (int digits = 1;; ++digits) {
        std::snprintf(buf.data(), buf.size(), "%.*g", digits, static_cast<double>(value));
        if (digits >= mostDigits || readsBackAs(buf.data(), value)) break;
    }
    return buf.data();
}
}  // namespace

std::string shortest(double value) { return shortestOf(value, 17); }
std::string shortest(float value) { return shortestOf(value, 9); }

#endif

}  // namespace rt
