#include "runtime/text_form.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/number_chars.h"
#include "runtime/runtime_error.h"

namespace rt {
namespace {

// Lays out the digits of the scientific form ("d.ddde+XX")
// the classic way: trailing zeros dropped, plain notation while the decimal
// exponent lies in [-4, maxPlainExponent], "dE+XX" with two or more exponent
// digits otherwise. Works in fixed buffers: this runs on every key.
std::string layOut(const char* first, const char* last, int maxPlainExponent) {
    std::array<char, 48> out{};
    char* o = out.data();
    if (*first == '-') {
        *o++ = '-';
        ++first;
    }
    const char* e = std::find(first, last, 'e');

    std::array<char, 24> digits{};
    std::size_t count = 0;
    for (const char* p = first; p != e; ++p) {
        if (*p >= '0' && *p <= '9') digits[count++] = *p;  // skips the point, whatever it is
    }
    while (count > 1 && digits[count - 1] == '0') --count;

    const bool negativeExponent = e[1] == '-';
    int magnitude = 0;
    for (const char* p = e + 2; p != last; ++p) magnitude = magnitude * 10 + (*p - '0');
    const int exponent = negativeExponent ? -magnitude : magnitude;

    if (exponent < -4 || exponent > maxPlainExponent) {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            o = std::copy(digits.data() + 1, digits.data() + count, o);
        }
        *o++ = 'E';
        *o++ = negativeExponent ? '-' : '+';
        if (magnitude >= 100) *o++ = static_cast<char>('0' + magnitude / 100);
        *o++ = static_cast<char>('0' + magnitude / 10 % 10);
        *o++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        *o++ = '0';
        *o++ = '.';
        o = std::fill_n(o, -exponent - 1, '0');
        o = std::copy(digits.data(), digits.data() + count, o);
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (count <= whole) {
            o = std::copy(digits.data(), digits.data() + count, o);
            o = std::fill_n(o, whole - count, '0');
        } else {
            o = std::copy(digits.data(), digits.data() + whole, o);
            *o++ = '.';
            o = std::copy(digits.data() + whole, digits.data() + count, o);
        }
    }
    return {out.data(), o};
}

template <typename Float>
std::string formatFloating(Float value, int significantDigits) {
    // Arithmetic never stores infinity or NaN; should one arrive all the
    // same, it is a value beyond range, not a text to lay out.
    if (!std::isfinite(value)) raise(ErrorNumber::Overflow);
    // Negative zero, as left by truncating a small negative value, shows as 0.
    if (value == 0) return "0";
    std::array<char, 48> buf{};
    const std::size_t length = scientific(static_cast<double>(value), significantDigits - 1, buf);
    return layOut(buf.data(), buf.data() + length, significantDigits - 1);
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the shape [sign] digits [. digits] [e [sign] digits] with at least
// one mantissa digit, and returns the decimal exponent of the leading digit
// (used to tell overflow from underflow when the value is out of range).
bool wellFormed(std::string_view s, long& leadingExponent) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    long intDigits = 0;
    long leadingZerosAfterPoint = 0;
    bool seenNonZero = false;
    bool anyDigit = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        if (s[i] != '0') seenNonZero = true;
        if (seenNonZero) ++intDigits;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            if (!seenNonZero && s[i] == '0') ++leadingZerosAfterPoint;
            if (s[i] != '0') seenNonZero = true;
        }
    }
    if (!anyDigit) return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        if (i == s.size()) return false;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (i != s.size()) return false;
    leadingExponent = (intDigits > 0 ? intDigits - 1 : -leadingZerosAfterPoint - 1) + exponent;
    return true;
}

}  // namespace

std::string formatDouble(double value) { return formatFloating(value, 15); }

std::string formatSingle(float value) { return formatFloating(value, 7); }

std::string formatInteger(std::int16_t value) { return std::to_string(value); }

std::string textOf(const Variant& value) {
    switch (value.kind()) {
    case Kind::Empty: return {};
    case Kind::Int16: return formatInteger(value.asInt16());
    case Kind::Int32: return std::to_string(value.asInt32());
    case Kind::Single: return formatSingle(value.asSingle());
    case Kind::Double: return formatDouble(value.asDouble());
    case Kind::Text: return value.asText();
    }
    return {};
}

double readNumber(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    long leadingExponent = 0;
    if (!wellFormed(text, leadingExponent)) raise(ErrorNumber::TypeMismatch);

    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    double value = 0;
    switch (readDecimal(text, value)) {
    case ReadStatus::Ok: break;
    case ReadStatus::OutOfRange:
        if (leadingExponent > 0) raise(ErrorNumber::Overflow);
        value = 0;  // too small to hold: reads as zero
        break;
    case ReadStatus::Invalid: raise(ErrorNumber::TypeMismatch);
    }
    return negative ? -value : value;
}

Variant concat(const Variant& left, const Variant& right) { return Variant::ofText(textOf(left) + textOf(right)); }

}  // namespace rt
