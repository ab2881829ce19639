/*
 * Tests operator keys. The first press stores the display as text and leaves an operation pending.
 * A later press completes the operation using that key's own operation and leaves one pending
 * again. Failing presses leave state unchanged.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"

using calc::Form1;
using rt::Variant;

namespace {

TEST(OperatorKeys, Sequences) {
    // 100000 x 100000 = 10000000000, eleven digits, which the display still shows in full.
    expectSequences({
        {"5 + 3 -", {"5", "5+", "5+3", "2-"}},  // the second key's operation wins
        {"1 0 0 0 0 0 x 1 0 0 0 0 0 x",
         {"1", "10", "100", "1000", "10000", "100000", "100000x", "100000x1", "100000x10", "100000x100", "100000x1000",
          "100000x10000", "100000x100000", "10000000000x"}},
    });
}

TEST(OperatorKeys, StartingTakesTheDisplayAsText) {
    Calculator c;
    c.pressAll("1 2 +");
    EXPECT_EQ(c.state().operatorPending, Form1::True);
    EXPECT_EQ(c.state().accumulator, Variant::ofText("12"));
    c.pressAll("3 /");
    EXPECT_EQ(c.state().accumulator, Variant::ofDouble(4));
    EXPECT_EQ(c.state().operand, 0);
    EXPECT_EQ(c.state().operatorPending, Form1::True);
}

TEST(OperatorKeys, ErrorsChangeNothing) {
    expectErrorsChangeNothing({
        {"+ 3", "+", 13},
        {"+ 3", "x", 13},
        {"9 /", "/", 11},
        {"0 /", "/", 6},
        {"2 5 5 Hex + 1", "-", 13},
    });
}

TEST(OperatorKeys, ResultBeyondDoubleRangeIsOverflow) {
    Calculator c;
    Form1::State s = c.state();
    s.operatorPending = Form1::True;
    s.accumulator = Variant::ofDouble(1.5e308);
    s.operand = 10;
    c.form.setStateForTesting(s);
    c.display.setText("1.5E+308x10");
    // 1.5e308*10 = 1.5e309 exceeds the double range, so x fails with error 6 and leaves s. Then /
    // on the same state gives 1.5e307, showing the calculator still works.
    EXPECT_EQ(c.press("x"), "error 6");
    EXPECT_EQ(c.state(), s);
    EXPECT_EQ(c.press("/"), "1.5E+307/");
}

}  // namespace
