#include <gtest/gtest.h>

#include "calculator_fixture.h"

using calc::Form1;
using rt::Variant;

namespace {

TEST(BackspaceKey, Sequences) {
    expectSequences({
        {"1 2 3 ^", {"1", "12", "123", "12"}},
        {"5 + 3 ^ ^ 7", {"5", "5+", "5+3", "5+", "5", "57"}},
        {"1 2 - ^ 3 -", {"1", "12", "12-", "12", "123", "9-"}},  // "-" is not withdrawn
        {"^", {""}},
        {"^ ^ 5", {"", "", "5"}},
        {"2 √ ^", {"2", "1.4142135623731", "1.414213562373"}},
        {"2 5 5 Hex ^", {"2", "25", "255", "FF", "F"}},
        {"1 2 3 Oct ^ Hex", {"1", "12", "123", "173", "17", "C"}},  // a tenth of 123, not of octal 173
        {"5 +/- 3 ^", {"5", "-5", "-47", "-4"}},
        {"1 2 3 ^ 4 5 6 7 8 9", {"1", "12", "123", "12", "124", "1245", "12456", "124567", "1245678", "1.245679E+07"}},
        {"5 + x^2 x^2 x^2 x^2 x^2 ^ ^ ^",
         {"5", "5+", "25", "625", "390625", "152587890625", "2.3283064365387E+22", "2.3283064365387E+2",
          "2.3283064365387E+", "2.3283064365387E"}},
        {"1 6 5 Hex + ^ ^", {"1", "16", "165", "A5", "A5+", "A5", "error 13"}},
        {"9 + 1 2 ^ ^ ^ ^", {"9", "9+", "9+1", "9+12", "9+1", "9+", "9", ""}},
    });
}

TEST(BackspaceKey, ShortensTheNumberBeingTyped) {
    Calculator first;
    first.pressAll("1 2 3 ^");
    EXPECT_EQ(first.state().accumulator, Variant::ofSingle(12));  // a tenth is a single, then truncated

    Calculator second;
    second.pressAll("5 + 3 ^");
    EXPECT_EQ(second.state().operand, 0);
    EXPECT_EQ(second.state().operatorPending, Form1::True);
    second.press("^");
    EXPECT_EQ(second.state().operatorPending, Form1::False);

    Calculator pending;
    pending.pressAll("1 2 - ^ 3");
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
    expectErrorsChangeNothing({{"1 6 5 Hex + ^", "^", 13}});
}

}  // namespace
