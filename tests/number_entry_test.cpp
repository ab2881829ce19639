/*
 * Tests how digit keys build the first and second numbers of a calculator form, checking both the
 * display text and the form's state after each key. Tests either press keys through the Calculator
 * fixture or start from a chosen state set by withState. withState writes the state and the
 * display separately. Error cases check that a failing key leaves state and display as they were,
 * and that AC still works afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calculator_fixture.h"
#include "runtime/text_form.h"

using calc::Form1;
using rt::Variant;

namespace {

// Checks the start state the other tests build on; pi lives in the form's state and must equal
// M_PI to double precision.
TEST(NumberEntry, LoadedState) {
    Calculator c;
    EXPECT_EQ(c.display.text(), "");
    EXPECT_EQ(c.state().operatorPending, Form1::False);
    EXPECT_TRUE(c.state().accumulator.isEmpty());
    EXPECT_EQ(c.state().operand, 0);
    EXPECT_DOUBLE_EQ(c.state().pi, M_PI);
}

// The sixteenth digit is expected to switch the display to exponent form: 3276789999999999 shows
// as 3.27679E+15, six significant digits.
TEST(NumberEntry, Sequences) {
    expectSequences({
        {"AC 5", {"0", "5"}},
        {"9 AC", {"9", "0"}},
        {"3 2 7 6 7 8 9 9 9 9 9 9 9 9 9 9",
         {"3", "32", "327", "3276", "32767", "327678", "3276789", "32767899", "327678999", "3276789999", "32767899999",
          "327678999999", "3276789999999", "32767899999999", "327678999999999", "3.27679E+15"}},
    });
}

// 32767 is the largest Int16, so the sixth digit (327670) widens the accumulator to Int32. Four
// more digits give 3276700000, past 2147483647, so it widens to Double.
TEST(NumberEntry, WideningKinds) {
    Calculator c;
    c.pressAll("3 2 7 6 7");
    EXPECT_EQ(c.state().accumulator.kind(), rt::Kind::Int16);
    c.press("0");
    EXPECT_EQ(c.state().accumulator.kind(), rt::Kind::Int32);
    c.pressAll("0 0 0 0");
    EXPECT_EQ(c.state().accumulator.kind(), rt::Kind::Double);
    c.press("AC");
    EXPECT_EQ(c.state().accumulator, Variant::ofInt16(0));
}

// Fixtures that put the calculator in a state a key sequence would reach.
Calculator withState(bool pending, Variant accumulator, std::int32_t operand, const std::string& shown) {
    // Starts from a fresh state and overrides three fields. The display is set on its own, so it
    // need not match the state, which lets tests show which of the two a key reads.
    Calculator c;
    Form1::State s = c.state();
    s.operatorPending = pending ? Form1::True : Form1::False;
    s.accumulator = std::move(accumulator);
    s.operand = operand;
    c.form.setStateForTesting(s);
    c.display.setText(shown);
    return c;
}

// With an operator pending, digits go into operand as a number, so 007 is 7, but are appended to
// the display as typed; the accumulator stays untouched.
TEST(NumberEntry, SecondNumberKeepsLeadingZerosAndAppendsToDisplay) {
    Calculator c = withState(true, Variant::ofText("5"), 0, "5+");
    EXPECT_EQ(c.pressAll("0 0 7"), (std::vector<std::string>{"5+0", "5+00", "5+007"}));
    EXPECT_EQ(c.state().operand, 7);
    EXPECT_EQ(c.state().accumulator, Variant::ofText("5"));
}

// Each case shows the new value is accumulator times 10 plus the digit, whatever the display says:
// 0.5*10+3 = 8, -5*10+3 = -47, and text "5" gives 57, stored back as a Double.
TEST(NumberEntry, DigitBuildsOnAccumulatorNotOnDisplay) {
    Calculator half = withState(false, Variant::ofDouble(0.5), 0, "FF");
    EXPECT_EQ(half.press("3"), "8");
    Calculator negative = withState(false, Variant::ofInt16(-5), 0, "-5");
    EXPECT_EQ(negative.press("3"), "-47");
    Calculator text = withState(false, Variant::ofText("5"), 0, "5");
    EXPECT_EQ(text.press("7"), "57");
    EXPECT_EQ(text.state().accumulator, Variant::ofDouble(57));
}

// No key passes another index, but the handler refuses one rather than
// show a character that is not a digit.
TEST(NumberEntry, DigitHandlerRefusesIndexesOutsideZeroToNine) {
    // 32767 is the largest index an int16 can hold; pressing 5 + first means a pending state is
    // what must survive the refused call.
    for (const std::int16_t index : std::initializer_list<std::int16_t>{-1, 10, 32767}) {
        Calculator c;
        c.pressAll("5 +");
        const Form1::State before = c.state();
        try {
            c.form.Command1_Click(index);
            ADD_FAILURE() << "index " << index << " raised no error";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::ErrorNumber::InvalidArgument) << index;
        }
        EXPECT_EQ(c.state(), before) << index;
        EXPECT_EQ(c.display.text(), "5+") << index;
    }
}

// 214748364*10+7 = 2147483647, exactly the largest 32-bit value, so it is still accepted.
TEST(NumberEntry, SecondNumberStopsAtLargest32BitValue) {
    Calculator c = withState(true, Variant::ofText("1"), 214748364, "1+214748364");
    EXPECT_EQ(c.press("7"), "1+2147483647");
    EXPECT_EQ(c.state().operand, 2147483647);
}

// An error leaves every variable and the display as they were before the key.
struct FixtureErrorCase {
    const char* name;
    bool pending;
    Variant accumulator;
    std::int32_t operand;
    const char* key;
    rt::ErrorNumber error;
};

TEST(NumberEntry, ErrorsChangeNothing) {
    // Both operand cases step just past 2147483647: 214748365*10 = 2147483650 and 214748364*10+8 =
    // 2147483648; 1.7e308*10+1 exceeds the largest double.
    const FixtureErrorCase cases[] = {
        {"operand past 2147483647 at x10", true, Variant::ofText("1"), 214748365, "0", rt::ErrorNumber::Overflow},
        {"operand past 2147483647 at +d", true, Variant::ofText("1"), 214748364, "8", rt::ErrorNumber::Overflow},
        {"empty text accumulator", false, Variant::ofText(""), 0, "3", rt::ErrorNumber::TypeMismatch},
        {"hex text accumulator", false, Variant::ofText("A5"), 0, "3", rt::ErrorNumber::TypeMismatch},
        {"beyond double range", false, Variant::ofDouble(1.7e308), 0, "1", rt::ErrorNumber::Overflow},
    };
    for (const auto& e : cases) {
        Calculator c = withState(e.pending, e.accumulator, e.operand, "shown");
        const Form1::State before = c.state();
        // A failing key is expected to read as "error " followed by the error's number.
        EXPECT_EQ(c.press(e.key), "error " + std::to_string(static_cast<int>(e.error))) << e.name;
        EXPECT_EQ(c.state(), before) << e.name;
        EXPECT_EQ(c.display.text(), "shown") << e.name;
        EXPECT_EQ(c.press("AC"), "0") << e.name << ": the calculator goes on";
    }
}

}  // namespace
