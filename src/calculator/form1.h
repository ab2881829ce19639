#pragma once

#include <cstdint>
#include <functional>

#include "calculator/caption.h"
#include "runtime/variant.h"

namespace calc {

// The calculator: its state and the handler of every key. What each key
// does, with examples and the reasons for its quirks: docs/behaviour.md.
//
// The handler names are those of the classic form's controls (see the
// glosses below, and keys.h for captions). Every handler either completes or
// throws rt::RuntimeError; when it throws, the state and the display are
// exactly as they were before the key, so the calculator can go on after
// reporting the error.
class Form1 {
public:
    // The form-level variables, in declaration order.
    struct State {
        std::int16_t operatorPending = 0;  // Boolean: true is -1, false 0
        rt::Variant accumulator;           // starts empty
        std::int32_t operand = 0;
        double pi = 0;

        friend bool operator==(const State&, const State&) = default;
    };
    static constexpr std::int16_t True = -1;
    static constexpr std::int16_t False = 0;

    // Runs Form_Load, as loading the form does, so no host can forget it.
    // `label1` is Label1, the display: its caption is the display text.
    // `unload` ends the host (closes the window, stops a replay).
    explicit Form1(Caption& label1, std::function<void()> unload = {});

    // Load: sets pi.
    void Form_Load();

    // 0-9: with nothing pending, accumulator x 10 + digit, display rebuilt
    // from it; with an operation pending, into operand and appended to the
    // display. Error 5 for an Index outside 0 to 9.
    void Command1_Click(std::int16_t Index);
    // +: starts an operation with the display text, or completes the pending
    // one as a sum.
    void Command2_Click();
    // Backspace (^, drawn as an arrow): drops the display's last character;
    // a digit also comes off the number, a "+" withdraws the operation.
    void Command3_Click();
    // 關機: ends the calculator.
    void Command4_Click();
    // -: as +, as a difference.
    void Command5_Click();
    // x: as +, as a product.
    void Command6_Click();
    // /: as +, as a quotient.
    void Command7_Click();
    // Hex: shows the accumulator in base 16; changes nothing.
    void Command8_Click();
    // Log: natural logarithm of the accumulator.
    void Command9_Click();
    // Sin: sine of the accumulator, in degrees.
    void Command10_Click();
    // Cos: cosine, in degrees.
    void Command11_Click();
    // √: square root.
    void Command12_Click();
    // Tan: tangent, in degrees.
    void Command13_Click();
    // x^2: the accumulator times itself, keeping its kind while it fits.
    void Command14_Click();
    // AC: clears everything; the display shows 0.
    void Command15_Click();
    // +/-: negates the accumulator and ends a pending operation (the
    // operand stays).
    void Command16_Click();
    // Oct: shows the accumulator in base 8; changes nothing.
    void Command17_Click();

    [[nodiscard]] const State& state() const noexcept { return state_; }
    // Test seam: puts the calculator in a given state, which no key can do.
    void setStateForTesting(State state) { state_ = std::move(state); }

private:
    struct Operator;
    void operatorKey(const Operator& op);
    void degreeFunction(double (*function)(double));
    void doubleFunction(double (*function)(double));
    void showAccumulator(rt::Variant value);

    State state_;
    Caption& label1_;
    std::function<void()> unload_;
};

}  // namespace calc
