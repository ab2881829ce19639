/*
 * Tests the function keys through the Calculator fixture: the text shown after each key, the kind
 * of value left in the accumulator, which key ends a pending operation, errors on bad input, and
 * when the exact computation runs. expectSequences pairs a space-separated key string with the
 * display after each key. expectErrorsChangeNothing pairs keys pressed first with a key and the
 * error number it must raise.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"
#include "runtime/exact_math.h"

using calc::Form1;
using rt::Variant;

namespace {

TEST(FunctionKeys, Sequences) {
    expectSequences({
        {"2 √", {"2", "1.4142135623731"}},
        {"1 Log", {"1", "0"}},
        // Correctly rounded in every build: C libraries have differed in
        // the last digit of each of these.
        {"6 7 8 Cos", {"6", "67", "678", "0.743144825477394"}},
        {"8 5 9 Tan", {"8", "85", "859", "-0.869286737816228"}},
        {"5 6 1 1 Sin", {"5", "56", "561", "5611", "-0.515038074910052"}},
        {"5 5 - 1 Cos 3 /",
         {"5", "55", "55-", "55-1", "0.573576436351046", "0.5735764363510463", "0.0441212643346959/"}},
        {"Log", {"error 5"}},
        {"9 9 9 9 9 9 9 9 9 9 Hex",
         {"9", "99", "999", "9999", "99999", "999999", "9999999", "99999999", "999999999", "9999999999", "error 6"}},
        {"9 9 9 9 9 9 9 9 9 9 x^2 x^2 x^2 x^2 x^2",
         {"9", "99", "999", "9999", "99999", "999999", "9999999", "99999999", "999999999", "9999999999",
          "9.999999998E+19", "9.999999996E+39", "9.999999992E+79", "9.999999984E+159", "error 6"}},
    });
}

// The accumulator keeps or widens its kind as the value arithmetic says.
TEST(FunctionKeys, KindsLeftInTheAccumulator) {
    Calculator square;
    square.pressAll("1 2 3");
    Form1::State s = square.state();
    // Swaps in a Single 12 while the rest of the state stays as 1 2 3 left it, so the squares
    // start from that kind.
    s.accumulator = Variant::ofSingle(12);  // as the backspace key leaves it
    square.form.setStateForTesting(s);
    // 144, 20736 and 429981696, shown as 4.299817E+08, all stay Single rather than widening.
    EXPECT_EQ(square.pressAll("x^2 x^2 x^2"), (std::vector<std::string>{"144", "20736", "4.299817E+08"}));
    EXPECT_EQ(square.state().accumulator.kind(), rt::Kind::Single);

    Calculator empty;
    // With no digit pressed, squaring gives 0 and leaves a 16-bit integer zero.
    EXPECT_EQ(empty.press("x^2"), "0");
    EXPECT_EQ(empty.state().accumulator, Variant::ofInt16(0));

    Calculator sign;
    sign.pressAll("5 +/-");
    EXPECT_EQ(sign.state().accumulator, Variant::ofInt16(-5));

    Calculator sine;
    sine.pressAll("9 0 Sin");
    EXPECT_EQ(sine.state().accumulator, Variant::ofDouble(1));
}

TEST(FunctionKeys, OnlyTheSignKeyEndsAPendingOperation) {
    // Each key gets a fresh calculator after 5 + 3, so one key's effect cannot carry into the
    // next.
    for (const char* key : {"Sin", "Cos", "Tan", "Log", "√", "x^2", "Hex", "Oct"}) {
        Calculator c;
        c.pressAll("5 + 3");
        c.press(key);
        EXPECT_EQ(c.state().operatorPending, Form1::True) << key;
        EXPECT_EQ(c.state().operand, 3) << key;
    }
    Calculator c;
    // Only +/- clears the pending flag, and the operand still reads 3 afterwards.
    c.pressAll("5 + 3 +/-");
    EXPECT_EQ(c.state().operatorPending, Form1::False);
    EXPECT_EQ(c.state().operand, 3);
}

TEST(FunctionKeys, ErrorsChangeNothing) {
    expectErrorsChangeNothing({
        {"0", "Log", 5},
        {"4 +/-", "√", 5},
        {"+", "Sin", 13},
        {"+", "Cos", 13},
        {"+", "Tan", 13},
        {"+", "√", 13},
        {"+", "x^2", 13},
        {"+", "+/-", 13},
        {"+", "Hex", 13},
        {"9 9 9 9 9 9 9 9 9 9", "Oct", 6},
    });
}

TEST(FunctionKeys, DegreeProductBeyondDoubleRange) {
    Calculator c;
    Form1::State s = c.state();
    s.accumulator = Variant::ofDouble(1e308);
    // The test's name puts the failure in the degree product: the display must read error 6, and
    // the whole state must equal what was set.
    c.form.setStateForTesting(s);
    EXPECT_EQ(c.press("Sin"), "error 6");
    EXPECT_EQ(c.state(), s);
}

// The rule book's example of a result only the exact computation settles:
// Cos of the tiny angle rounds on the fast path, the logarithm of the
// result, 1 - 2^-52, does not.
TEST(FunctionKeys, TheRuleBooksExactPathExample) {
    Calculator c;
    // The second / divides 1 by 740778, leaving the tiny angle for Cos.
    c.pressAll("1 / 7 4 0 7 7 8 /");
    // The count starts here, so the digits and division before it are not counted.
    const unsigned long start = rt::detail::exactEvaluationsForTesting;
    c.pressAll("Cos");
    // Cos must settle its result without one exact evaluation.
    EXPECT_EQ(rt::detail::exactEvaluationsForTesting, start);
    c.pressAll("Log");
    // Log must add exactly one.
    EXPECT_EQ(rt::detail::exactEvaluationsForTesting, start + 1);
    EXPECT_EQ(c.display.text(), "-2.22044604925031E-16");
}

}  // namespace
