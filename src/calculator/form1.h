#pragma once

#include <cstdint>
#include <functional>

#include "calculator/caption.h"
#include "runtime/variant.h"

namespace calc {

// The calculator: its state and the handler of every key.
//
// Every handler either completes or throws rt::RuntimeError; when it throws,
// the state and the display are exactly as they were before the key, so the
// calculator can go on after reporting the error.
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

    // `unload` ends the host (closes the window, stops a replay).
    explicit Form1(Caption& label1, std::function<void()> unload = {});

    void Form_Load();

    void Command1_Click(std::int16_t Index);  // digit keys 0 to 9
    void Command2_Click();                    // +
    void Command3_Click();                    // backspace
    void Command4_Click();                    // shut down
    void Command5_Click();                    // -
    void Command6_Click();                    // x
    void Command7_Click();                    // /
    void Command8_Click();                    // Hex
    void Command9_Click();                    // Log
    void Command10_Click();                   // Sin
    void Command11_Click();                   // Cos
    void Command12_Click();                   // square root
    void Command13_Click();                   // Tan
    void Command14_Click();                   // x^2
    void Command15_Click();                   // AC
    void Command16_Click();                   // +/-
    void Command17_Click();                   // Oct

    [[nodiscard]] const State& state() const noexcept { return state_; }
    // Puts the calculator in a given state, as a test fixture or a replay would.
    void setState(State state) { state_ = std::move(state); }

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
