#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <tuple>

#include "runtime/number_chars.h"
#include "runtime/text_form.h"
#include "runtime_error_matchers.h"

using rt::Variant;

namespace {

struct TextCase {
    Variant value;
    const char* text;
};

TEST(TextForm, EachKindAroundItsThresholds) {
    const TextCase cases[] = {
        {Variant(), ""},
        {Variant::ofInt16(0), "0"},
        {Variant::ofInt16(-32768), "-32768"},
        {Variant::ofInt32(40000), "40000"},
        {Variant::ofInt32(-2147483647 - 1), "-2147483648"},
        {Variant::ofText("FF"), "FF"},
        // singles: 7 significant digits, exponent from 1E+07
        {Variant::ofSingle(12.0F), "12"},
        {Variant::ofSingle(1245678.0F), "1245678"},
        {Variant::ofSingle(9999999.0F), "9999999"},
        {Variant::ofSingle(12456789.0F), "1.245679E+07"},
        {Variant::ofSingle(429981696.0F), "4.299817E+08"},
        {Variant::ofSingle(9999999.5F), "1E+07"},  // rounds to 1E+07 as a single
        {Variant::ofSingle(0.5F), "0.5"},
        {Variant::ofSingle(0.1F), "0.1"},
        {Variant::ofSingle(-0.0001F), "-0.0001"},
        {Variant::ofSingle(0.00001F), "1E-05"},
        {Variant::ofSingle(-0.0F), "0"},
        // doubles: 15 significant digits, exponent from 1E+15
        {Variant::ofDouble(0.1 + 0.2), "0.3"},
        {Variant::ofDouble(std::sqrt(2.0)), "1.4142135623731"},
        {Variant::ofDouble(3.5), "3.5"},
        {Variant::ofDouble(-47.0), "-47"},
        {Variant::ofDouble(123456789012345.0), "123456789012345"},
        {Variant::ofDouble(999999999999999.0), "999999999999999"},
        {Variant::ofDouble(999999999999999.5), "1E+15"},  // carry out of the 15th digit
        {Variant::ofDouble(1234567890123456.0), "1.23456789012346E+15"},
        {Variant::ofDouble(2.3283064365386963e22), "2.3283064365387E+22"},
        {Variant::ofDouble(0.0001), "0.0001"},
        {Variant::ofDouble(0.00012345), "0.00012345"},
        {Variant::ofDouble(0.00001), "1E-05"},
        {Variant::ofDouble(-1.5e-100), "-1.5E-100"},
        {Variant::ofDouble(1e300), "1E+300"},
        {Variant::ofDouble(-0.0), "0"},
        {Variant::ofDouble(0.5 * 10 + 3), "8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::textOf(c.value), c.text) << "kind " << rt::kindName(c.value.kind());
    }
}

// Arithmetic never stores these, but the text form must not lay out what
// is not a number (it would read past its buffer looking for an exponent).
TEST(TextForm, NonFiniteValuesAreOverflow) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    for (double v : {kInf, -kInf, kNaN}) {
        EXPECT_RUNTIME_ERROR(rt::formatDouble(v), rt::ErrorNumber::Overflow);
        EXPECT_RUNTIME_ERROR(rt::formatSingle(static_cast<float>(v)), rt::ErrorNumber::Overflow);
        EXPECT_RUNTIME_ERROR(rt::textOf(Variant::ofDouble(v)), rt::ErrorNumber::Overflow);
    }
}

// The classic layout is that of %G with 15 (or 7) digits; printf, in the C
// locale, is an independent check of the digits over many values.
TEST(TextForm, AgreesWithPrintfG) {
    char buf[64];
    double x = 1.0;
    for (int i = 0; i < 2000; ++i) {
        x = x * -1.37 + 1e-3 * i;
        for (double v : {x, 1 / x, x * 1e-7, x * 1e12, std::nextafter(x, 0.0)}) {
            std::snprintf(buf, sizeof buf, "%.15G", v);
            ASSERT_EQ(rt::formatDouble(v), buf) << v;
            const auto f = static_cast<float>(v);
            if (std::isinf(f) || f == 0) continue;
            std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(f));
            ASSERT_EQ(rt::formatSingle(f), buf) << f;
        }
    }
}

TEST(ReadNumber, DecimalFormsAndRejects) {
    const std::pair<const char*, double> good[] = {
        {"5", 5},
        {"-47", -47},
        {"+3", 3},
        {"  12  ", 12},
        {"3.5", 3.5},
        {".5", 0.5},
        {"5.", 5},
        {"1E-05", 1e-5},
        {"2.3283064365387E+22", 2.3283064365387e22},
        {"1e3", 1e3},
        {"007", 7},
        {"1E-400", 0},
        {"-0", 0},
        // Subnormal values read as they are; only what rounds to zero is 0.
        {"1E-310", 1e-310},
        {"4.9E-324", 4.9e-324},
        {"2E-324", 0},
        {"1.7976931348623157E+308", 1.7976931348623157e308},
    };
    for (const auto& [text, value] : good) EXPECT_EQ(rt::readNumber(text), value) << text;

    for (const char* bad : {"", " ", "FF", "A5", "+", "-", ".", "5+", "1E", "1E+", "2.3283064365387E", "1 2", "inf",
                            "nan", "0x10", "--5", "1,000", "\t"}) {
        EXPECT_RUNTIME_ERROR(rt::readNumber(bad), rt::ErrorNumber::TypeMismatch);
    }
    // The shown form of the largest double rounds up past it.
    for (const char* huge : {"1E+400", "-1E+400", "1.79769313486232E+308"}) {
        EXPECT_RUNTIME_ERROR(rt::readNumber(huge), rt::ErrorNumber::Overflow);
    }
}

TEST(ReadNumber, RoundTripsEveryDoubleTextForm) {
    for (double v : {1.0 / 3, -2.5e-7, 6.02214076e23, 1e-300, 1.7976931348623e308}) {
        const double back = rt::readNumber(rt::formatDouble(v));
        EXPECT_NEAR(back, v, std::abs(v) * 1e-14) << v;
    }
}

// The integer reader that stands in for strtod where the C++ library
// cannot read floating point: the cases where rounding is hardest.
TEST(ReadDecimalExactly, RoundsHardCasesToNearest) {
    const std::string half = "9007199254740993";                        // 2^53 + 1: halfway between two doubles
    const std::string past = half + "." + std::string(900, '0') + "1";  // just above, beyond 800 digits
    using rt::ReadStatus;
    const std::tuple<std::string, ReadStatus, double> cases[] = {
        {"0", ReadStatus::Ok, 0},
        {"0.000e5", ReadStatus::Ok, 0},
        {"123.456e-2", ReadStatus::Ok, 1.23456},
        {"0.1", ReadStatus::Ok, 0.1},
        {half, ReadStatus::Ok, 0x1p53},  // the tie goes to the even neighbour
        {"9007199254740995", ReadStatus::Ok, 0x1p53 + 4},
        {past, ReadStatus::Ok, 0x1p53 + 2},
        {"2.2250738585072011e-308", ReadStatus::Ok, 0x0.fffffffffffffp-1022},
        {"2.2250738585072012e-308", ReadStatus::Ok, 0x1p-1022},
        {"4.9406564584124654e-324", ReadStatus::Ok, 0x1p-1074},
        {"2.4703282292062328e-324", ReadStatus::Ok, 0x1p-1074},  // just above half the smallest
        {"2.4703282292062327e-324", ReadStatus::OutOfRange, 0},  // just below: zero
        {"1.7976931348623158e308", ReadStatus::Ok, std::numeric_limits<double>::max()},
        {"1.7976931348623159e308", ReadStatus::OutOfRange, 0},
        {"1e-400", ReadStatus::OutOfRange, 0},
        {"1e400", ReadStatus::OutOfRange, 0},
        {"1e99999999", ReadStatus::OutOfRange, 0},
        {"0.0000000000000000000000000000001e31", ReadStatus::Ok, 1},
    };
    for (const auto& [text, status, value] : cases) {
        double read = 0;
        EXPECT_EQ(rt::detail::readDecimalExactly(text, read), status) << text;
        if (status == ReadStatus::Ok) {
            EXPECT_EQ(read, value) << text;
        }
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Against the C++ library's own reader on random texts of every size.
TEST(ReadDecimalExactly, AgreesWithFromChars) {
    std::mt19937_64 random(5);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int digits = 1 + below(round % 10 == 0 ? 60 : 20);
        const int point = below(digits + 1);
        for (int i = 0; i < digits; ++i) {
            if (i == point) text += '.';
            text += static_cast<char>('0' + below(10));
        }
        text += 'e' + std::to_string(below(660) - 340);
        double ours = 0;
        double theirs = 0;
        const rt::ReadStatus status = rt::detail::readDecimalExactly(text, ours);
        const auto result = std::from_chars(text.data(), text.data() + text.size(), theirs);
        ASSERT_EQ(status == rt::ReadStatus::OutOfRange, result.ec == std::errc::result_out_of_range) << text;
        if (status == rt::ReadStatus::Ok) {
            ASSERT_EQ(ours, theirs) << text;
        }
    }
}
#endif

TEST(Concat, TextFormsJoined) {
    EXPECT_EQ(rt::concat(Variant::ofDouble(8), Variant::ofText("+")), Variant::ofText("8+"));
    EXPECT_EQ(rt::concat(Variant(), Variant::ofText("x")), Variant::ofText("x"));
    EXPECT_EQ(rt::concat(Variant::ofSingle(1.5F), Variant::ofInt16(-1)), Variant::ofText("1.5-1"));
}

}  // namespace
