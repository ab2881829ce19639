/*
 * Checks the run-time arithmetic, conversion, equality, radix and string helpers against
 * hand-worked tables of Variant inputs and expected results. Most tests build a constant array of
 * cases and loop over it, tagging each failure with the case's name or text, so that one bad row
 * does not hide the others. Errors go through EXPECT_RUNTIME_ERROR, which needs the call to throw
 * rt::RuntimeError with the given number.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime/arithmetic.h"
#include "runtime/radix.h"
#include "runtime/strings.h"
#include "runtime/text_form.h"
#include "runtime_error_matchers.h"

using rt::Variant;

namespace {

using Op = Variant (*)(const Variant&, const Variant&);

// One row of the arithmetic table: the function under test, its two operands, and a Variant whose
// kind and value the result must match; name only labels failures.
struct OpCase {
    const char* name;
    Op op;
    Variant left, right, result;
};

TEST(Arithmetic, KindsAndWidening) {
    // I, L, S and D name the factories for each numeric kind, and T wraps ofText for text
    // operands, so that each row stays on one line.
    const auto I = Variant::ofInt16;
    const auto L = Variant::ofInt32;
    const auto S = Variant::ofSingle;
    const auto D = Variant::ofDouble;
    const auto T = [](const char* s) { return Variant::ofText(s); };
    // Each widening row crosses a range edge: 4000*10 = 40000 is past 32767, so the int16 product
    // comes back as a long, and 400000000*10 = 4e9 is past 2147483647, so the long product becomes
    // a double. In these rows division never yields an integer kind: int or empty over int gives a
    // single, and a long, text or double operand gives a double.
    const OpCase cases[] = {
        {"empty*10", rt::multiply, Variant(), I(10), I(0)},
        {"int+int", rt::add, I(4000), I(7), I(4007)},
        {"int*10 widens to long", rt::multiply, I(4000), I(10), L(40000)},
        {"int-int widens to long", rt::subtract, I(-32768), I(1), L(-32769)},
        {"long+int", rt::add, L(40000), I(0), L(40000)},
        {"long*10 widens to double", rt::multiply, L(400000000), I(10), D(4e9)},
        {"long+long at the edge", rt::add, L(2147483646), L(1), L(2147483647)},
        {"single*int", rt::multiply, S(1245678), I(10), S(12456780)},
        {"single+long gives double", rt::add, S(0.5F), L(1), D(1.5)},
        {"single*single overflows to double", rt::multiply, S(3e38F), S(10), D(static_cast<double>(3e38F) * 10)},
        {"double*int", rt::multiply, D(0.5), I(10), D(5)},
        {"text reads as double", rt::add, T("5"), L(3), D(8)},
        {"text*int", rt::multiply, T(" 2.5 "), I(-1), D(-2.5)},
        {"int/int is single", rt::divide, I(7), I(2), S(3.5F)},
        {"empty/int is single", rt::divide, Variant(), I(10), S(0)},
        {"single/int is single", rt::divide, S(123), I(10), S(12.3F)},
        {"long/int is double", rt::divide, L(123), I(10), D(12.3)},
        {"text/long is double", rt::divide, T("7"), L(2), D(3.5)},
        {"double/int", rt::divide, D(1), I(180), D(1.0 / 180)},
    };
    for (const auto& c : cases) {
        const Variant r = c.op(c.left, c.right);
        EXPECT_EQ(r.kind(), c.result.kind()) << c.name << ": got " << rt::kindName(r.kind());
        EXPECT_DOUBLE_EQ(rt::toDouble(r), rt::toDouble(c.result)) << c.name;
    }
}

TEST(Arithmetic, Errors) {
    const Variant big = Variant::ofDouble(1e300);
    EXPECT_RUNTIME_ERROR(rt::multiply(big, big), rt::ErrorNumber::Overflow);
    EXPECT_RUNTIME_ERROR(rt::add(Variant::ofDouble(1.7e308), Variant::ofDouble(1.7e308)), rt::ErrorNumber::Overflow);
    EXPECT_RUNTIME_ERROR(rt::divide(Variant::ofDouble(1e300), Variant::ofDouble(1e-10)), rt::ErrorNumber::Overflow);
    EXPECT_RUNTIME_ERROR(rt::divide(Variant::ofInt16(9), Variant::ofInt32(0)), rt::ErrorNumber::DivisionByZero);
    EXPECT_RUNTIME_ERROR(rt::divide(Variant::ofText("-2"), Variant::ofInt32(0)), rt::ErrorNumber::DivisionByZero);
    // Zero over zero is reported as overflow, not as division by zero, and two empty operands
    // behave the same, since empty reads as 0.
    EXPECT_RUNTIME_ERROR(rt::divide(Variant::ofInt16(0), Variant::ofInt32(0)), rt::ErrorNumber::Overflow);
    EXPECT_RUNTIME_ERROR(rt::divide(Variant(), Variant()), rt::ErrorNumber::Overflow);
    // Empty text is not read as 0, unlike an empty Variant: it is a type mismatch, as is text such
    // as A5 that does not read as a decimal number.
    EXPECT_RUNTIME_ERROR(rt::add(Variant::ofText(""), Variant::ofInt32(3)), rt::ErrorNumber::TypeMismatch);
    EXPECT_RUNTIME_ERROR(rt::multiply(Variant::ofText("A5"), Variant::ofInt16(10)), rt::ErrorNumber::TypeMismatch);
}

// fix truncates toward zero and returns the kind it was given, so the single -4.7 becomes the
// single -4; text is read as a number first and comes back as a double.
TEST(Arithmetic, FixKeepsKindAndTruncatesTowardZero) {
    EXPECT_EQ(rt::fix(Variant()), Variant::ofInt16(0));
    EXPECT_EQ(rt::fix(Variant::ofInt16(-5)), Variant::ofInt16(-5));
    EXPECT_EQ(rt::fix(Variant::ofSingle(-4.7F)), Variant::ofSingle(-4));
    EXPECT_EQ(rt::fix(Variant::ofDouble(0.1414)), Variant::ofDouble(0));
    EXPECT_EQ(rt::fix(Variant::ofText("-12.9")), Variant::ofDouble(-12));
}

// toLong rounds to nearest with ties to even, so 2.5 gives 2 while 3.5 and -7.5 give 4 and -8;
// 2147483647.5 ties up to 2147483648, one past the long range, hence overflow.
TEST(Arithmetic, Conversions) {
    EXPECT_EQ(rt::toLong(Variant::ofDouble(2.5)), 2);  // half to even
    EXPECT_EQ(rt::toLong(Variant::ofDouble(3.5)), 4);
    EXPECT_EQ(rt::toLong(Variant::ofText("-7.5")), -8);
    EXPECT_RUNTIME_ERROR(rt::toLong(Variant::ofDouble(2147483647.5)), rt::ErrorNumber::Overflow);
    // fixToLong truncates instead of rounding, so -0.5 gives 0 and 214748364.7 gives 214748364;
    // 3e9 is still past the long range after truncation and overflows.
    EXPECT_EQ(rt::fixToLong(-0.5), 0);
    EXPECT_EQ(rt::fixToLong(214748364.7), 214748364);
    EXPECT_RUNTIME_ERROR(rt::fixToLong(3e9), rt::ErrorNumber::Overflow);
    EXPECT_DOUBLE_EQ(rt::toDouble(Variant()), 0);
}

TEST(Arithmetic, Equality) {
    const auto T = [](const char* s) { return Variant::ofText(s); };
    // Numbers compare by value whatever their kinds, text compares only with text, and an empty
    // Variant matches both the empty text and zero.
    const struct {
        Variant left, right;
        bool equal;
    } cases[] = {
        {T("+"), T("+"), true},
        {T("-"), T("+"), false},
        {T("5"), Variant::ofInt16(5), false},  // a text never equals a number
        {Variant::ofDouble(5), T("5"), false},
        {Variant(), T(""), true},  // empty is the empty text...
        {T(""), Variant(), true},
        {T("0"), Variant(), false},
        {Variant(), Variant::ofInt16(0), true},  // ...and the number 0
        {Variant(), Variant::ofDouble(0.5), false},
        {Variant::ofInt16(12), Variant::ofSingle(12), true},
        {Variant::ofInt32(40000), Variant::ofDouble(40000.5), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::equals(c.left, c.right), c.equal) << rt::textOf(c.left) << " = " << rt::textOf(c.right);
    }
}

struct RadixCase {
    Variant value;
    const char* hex;
    const char* oct;
};

// Negative values are shown in the two's complement of their own width: the int16 -5 takes four
// hex digits, while int32 and double values take eight. Doubles and singles are first rounded half
// to even to a long, so 2.5 gives 2 and 3.5 gives 4, and text is read as a decimal number, so
// "123" is 7B.
TEST(Radix, HexAndOctText) {
    const RadixCase cases[] = {
        {Variant(), "0", "0"},
        {Variant::ofInt16(255), "FF", "377"},
        {Variant::ofInt16(8), "8", "10"},
        {Variant::ofInt16(-5), "FFFB", "177773"},  // 16-bit two's complement
        {Variant::ofInt32(-5), "FFFFFFFB", "37777777773"},
        {Variant::ofDouble(-5), "FFFFFFFB", "37777777773"},
        {Variant::ofDouble(2.5), "2", "2"},  // half to even
        {Variant::ofSingle(3.5F), "4", "4"},
        {Variant::ofDouble(2147483647), "7FFFFFFF", "17777777777"},
        {Variant::ofText("123"), "7B", "173"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::hexText(c.value), c.hex) << rt::textOf(c.value);
        EXPECT_EQ(rt::octText(c.value), c.oct) << rt::textOf(c.value);
    }
    // A value outside the long range after rounding overflows at either end; "FF" is not taken as
    // hex input, so it is a type mismatch.
    EXPECT_RUNTIME_ERROR(rt::hexText(Variant::ofDouble(2147483648.0)), rt::ErrorNumber::Overflow);
    EXPECT_RUNTIME_ERROR(rt::octText(Variant::ofDouble(-2147483649.0)), rt::ErrorNumber::Overflow);
    EXPECT_RUNTIME_ERROR(rt::hexText(Variant::ofText("FF")), rt::ErrorNumber::TypeMismatch);
}

// length, left and right count characters rather than bytes, so a three-character multibyte string
// has length 3, and right takes its whole last character.
TEST(Strings, CharactersNotBytes) {
    EXPECT_EQ(rt::length("5+3"), 3);
    EXPECT_EQ(rt::length("計算機"), 3);
    EXPECT_EQ(rt::right("計算機", 1), "機");
    EXPECT_EQ(rt::left("計算機", 2), "計算");
    EXPECT_EQ(rt::right("", 1), "");
    // A count past the end returns the whole string and a count of zero returns empty text, while
    // a negative count is an invalid argument.
    EXPECT_EQ(rt::left("12", 5), "12");
    EXPECT_EQ(rt::left("12", 0), "");
    EXPECT_RUNTIME_ERROR(rt::left("12", -1), rt::ErrorNumber::InvalidArgument);
    EXPECT_RUNTIME_ERROR(rt::right("12", -1), rt::ErrorNumber::InvalidArgument);
}

// Each decimal digit passes; empty text, signs, the point, the letters E and F, and a space all
// fail.
TEST(Strings, NumericTestOnOneCharacter) {
    for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(rt::isNumeric(std::string(1, c)));
    for (const char* s : {"", "+", "-", "x", "/", ".", "E", "F", " "}) EXPECT_FALSE(rt::isNumeric(s)) << s;
}

}  // namespace
