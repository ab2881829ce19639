/*
 * Checks the backspace key, captioned ^, by what the display shows after each press and by the
 * engine variables it leaves, each case on a fresh Calculator.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"

using calc::Form1;
using rt::Variant;

namespace {

TEST(BackspaceKey, Sequences) {
    // In the third case, each ^ drops one trailing character from 2.3283064365387E+22, the
    // exponent's digits and sign included.
    expectSequences({
        {"^ ^ 5", {"", "", "5"}},
        {"2 √ ^", {"2", "1.4142135623731", "1.414213562373"}},
        {"5 + x^2 x^2 x^2 x^2 x^2 ^ ^ ^",
         {"5", "5+", "25", "625", "390625", "152587890625", "2.3283064365387E+22", "2.3283064365387E+2",
          "2.3283064365387E+", "2.3283064365387E"}},
    });
}

TEST(BackspaceKey, ShortensTheNumberBeingTyped) {
    Calculator first;
    first.pressAll("1 2 3 ^");
    EXPECT_EQ(first.state().accumulator, Variant::ofSingle(12));  // a tenth is a single, then truncated

    Calculator second;
    second.pressAll("5 + 3 ^");
    EXPECT_EQ(second.state().operand, 0);
    // Backspacing the lone operand digit leaves the operator pending, and one more press withdraws
    // it.
    EXPECT_EQ(second.state().operatorPending, Form1::True);
    second.press("^");
    EXPECT_EQ(second.state().operatorPending, Form1::False);

    Calculator pending;
    pending.pressAll("1 2 - ^ 3");
    // A backspace right after the operator keeps it pending, and the next digit becomes the
    // operand.
    EXPECT_EQ(pending.state().operatorPending, Form1::True);
    EXPECT_EQ(pending.state().operand, 3);

    Calculator root;
    root.pressAll("2 √ ^");
    EXPECT_EQ(root.state().accumulator, Variant::ofDouble(0));  // whole part of a tenth of 1.414...

    Calculator negative;
    negative.pressAll("5 +/- 3 ^");
    EXPECT_EQ(negative.state().accumulator, Variant::ofSingle(-4));  // toward zero, not downward

    Calculator exponent;
    exponent.pressAll("5 + x^2 x^2 x^2 x^2 x^2 ^ ^");
    EXPECT_EQ(exponent.state().operand, 0);
    EXPECT_EQ(exponent.state().operatorPending, Form1::True);
    exponent.press("^");
    EXPECT_EQ(exponent.state().operatorPending, Form1::False);  // the exponent's "+" withdrew it
}

TEST(BackspaceKey, LeftOverTextThatIsNotANumberChangesNothing) {
    // After the setup, one more ^ must raise error 13 and leave the state and the display
    // untouched.
    expectErrorsChangeNothing({{"1 6 5 Hex + ^", "^", 13}});
}

}  // namespace
