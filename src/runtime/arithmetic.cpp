#include "runtime/arithmetic.h"

#include <cmath>
#include <limits>

#include "runtime/runtime_error.h"
#include "runtime/text_form.h"

namespace rt {
namespace {

// The kind an operand takes part in arithmetic as.
Kind numericKind(const Variant& v) {
    switch (v.kind()) {
    case Kind::Empty: return Kind::Int16;
    case Kind::Text: return Kind::Double;
    default: return v.kind();
    }
}

// A 32-bit integer with a single gives a double: a single cannot hold every
// 32-bit value, and the classic run-time libraries widen this pair so.
Kind commonKind(const Variant& a, const Variant& b) {
    const Kind ka = numericKind(a);
    const Kind kb = numericKind(b);
    if ((ka == Kind::Int32 && kb == Kind::Single) || (ka == Kind::Single && kb == Kind::Int32)) return Kind::Double;
    // Takes the later of the two kinds in Kind's declaration order, so for example Int16 with
    // Double gives Double.
    return ka > kb ? ka : kb;
}

// Only reached when the common kind is Int16 or Int32, so an operand here is Empty, Int16 or
// Int32; text always maps to Double and never arrives.
std::int64_t wholeOf(const Variant& v) {
    switch (v.kind()) {
    case Kind::Int16: return v.asInt16();
    case Kind::Int32: return v.asInt32();
    default: return 0;  // empty
    }
}

// Reached when the common kind is Single, or from divide after isSingleDivision, so an operand is
// Empty, Int16 or Single; Int32 with Single has already gone to Double.
float singleOf(const Variant& v) {
    switch (v.kind()) {
    case Kind::Single: return v.asSingle();
    case Kind::Int16: return v.asInt16();
    default: return 0;  // empty
    }
}

Variant checkedDouble(double r) {
    if (!std::isfinite(r)) raise(ErrorNumber::Overflow);
    return Variant::ofDouble(r);
}

template <typename Op>
Variant arithmetic(const Variant& a, const Variant& b, Op op) {
    switch (commonKind(a, b)) {
    case Kind::Int16: {
        // Operands of 32 bits or less keep sums, differences and products below 2^62, so the
        // 64-bit result never overflows. For example 200 * 200 = 40000 exceeds 32767 and comes
        // back as Int32.
        const std::int64_t r = op(wholeOf(a), wholeOf(b));
        if (r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max())
            return Variant::ofInt16(static_cast<std::int16_t>(r));
        return Variant::ofInt32(static_cast<std::int32_t>(r));  // two 16-bit operands always fit 32 bits
    }
    case Kind::Int32: {
        const std::int64_t r = op(wholeOf(a), wholeOf(b));
        if (r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max())
            return Variant::ofInt32(static_cast<std::int32_t>(r));
        return Variant::ofDouble(static_cast<double>(r));
    }
    case Kind::Single: {
        const float r = op(singleOf(a), singleOf(b));
        if (std::isfinite(r)) return Variant::ofSingle(r);
        // Recomputed from the original operands in double, not from the infinite float, so the
        // overflow error comes only when a double cannot hold the result either.
        return checkedDouble(op(toDouble(a), toDouble(b)));
    }
    default: return checkedDouble(op(toDouble(a), toDouble(b)));
    }
}

bool isSingleDivision(const Variant& v) {
    const Kind k = numericKind(v);
    return k == Kind::Int16 || k == Kind::Single;
}

}  // namespace

Variant add(const Variant& left, const Variant& right) {
    return arithmetic(left, right, [](auto x, auto y) { return x + y; });
}

Variant subtract(const Variant& left, const Variant& right) {
    return arithmetic(left, right, [](auto x, auto y) { return x - y; });
}

Variant multiply(const Variant& left, const Variant& right) {
    return arithmetic(left, right, [](auto x, auto y) { return x * y; });
}

Variant divide(const Variant& left, const Variant& right) {
    const double numerator = toDouble(left);
    const double denominator = toDouble(right);
    // The zero test runs on the converted doubles, so an empty right operand reads as 0 and raises
    // here too.
    if (denominator == 0) raise(numerator == 0 ? ErrorNumber::Overflow : ErrorNumber::DivisionByZero);
    if (isSingleDivision(left) && isSingleDivision(right)) {
        // Both operands are exact in single precision, so one single division
        // rounds the true quotient once. A quotient too large for a single
        // widens to a double as the other operations do.
        const float q = singleOf(left) / singleOf(right);
        if (std::isfinite(q)) return Variant::ofSingle(q);
    }
    return checkedDouble(numerator / denominator);
}

Variant fix(const Variant& value) {
    switch (value.kind()) {
    case Kind::Empty: return Variant::ofInt16(0);
    case Kind::Int16:
    case Kind::Int32: return value;
    case Kind::Single: return Variant::ofSingle(std::trunc(value.asSingle()));
    case Kind::Double: return Variant::ofDouble(std::trunc(value.asDouble()));
    // The text is read as a double before truncating, so "-2.7" gives the Double -2.
    case Kind::Text: return Variant::ofDouble(std::trunc(readNumber(value.asText())));
    }
    return value;
}

double toDouble(const Variant& value) {
    switch (value.kind()) {
    case Kind::Empty: return 0;
    case Kind::Int16: return value.asInt16();
    case Kind::Int32: return value.asInt32();
    case Kind::Single: return value.asSingle();
    case Kind::Double: return value.asDouble();
    case Kind::Text: return readNumber(value.asText());
    }
    return 0;
}

namespace {
// NaN is tested on its own because every comparison with NaN is false and would let it through to
// the cast.
std::int32_t checkedLong(double whole) {
    if (std::isnan(whole) || whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max()) {
        raise(ErrorNumber::Overflow);
    }
    return static_cast<std::int32_t>(whole);
}
}  // namespace

std::int32_t toLong(const Variant& value) {
    switch (value.kind()) {
    case Kind::Empty: return 0;
    case Kind::Int16: return value.asInt16();
    case Kind::Int32: return value.asInt32();
    // Single, Double and Text are rounded by nearbyint in the current rounding mode, for example
    // 2.5 gives 2 and 3.5 gives 4.
    default: return checkedLong(std::nearbyint(toDouble(value)));  // default rounding: half to even
    }
}

std::int32_t fixToLong(double value) { return checkedLong(std::trunc(value)); }

bool equals(const Variant& left, const Variant& right) {
    const bool leftText = left.kind() == Kind::Text;
    const bool rightText = right.kind() == Kind::Text;
    if (leftText || rightText) {
        if (leftText && rightText) return left.asText() == right.asText();
        const Variant& other = leftText ? right : left;
        // A text equals a non-text only when that other side is Empty and the text has no
        // characters.
        return other.isEmpty() && (leftText ? left : right).asText().empty();
    }
    // Empty reads as 0 here, so it equals Int16 0 or Double 0.
    return toDouble(left) == toDouble(right);
}

}  // namespace rt
