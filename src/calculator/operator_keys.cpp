#include <string_view>

#include "calculator/form1.h"
#include "runtime/arithmetic.h"
#include "runtime/text_form.h"

namespace calc {

struct Form1::Operator {
    rt::Variant (*apply)(const rt::Variant&, const rt::Variant&);
    std::string_view symbol;
};

// The first press takes the display as the first number; a press while an
// operation is pending completes it with this key's own operation, whichever
// key started it, and stays pending so that results chain.
void Form1::operatorKey(const Operator& op) {
    if (state_.operatorPending != False) {
        rt::Variant result = op.apply(state_.accumulator, rt::Variant::ofInt32(state_.operand));
        label1_.setText(rt::textOf(rt::concat(result, rt::Variant::ofText(std::string(op.symbol)))));
        state_.accumulator = std::move(result);
        state_.operand = 0;
        return;
    }
    // Everything that can fail first, the display last; then the state,
    // which cannot.
    std::string text = label1_.text();
    rt::Variant first = rt::Variant::ofText(text);
    text.append(op.symbol);
    label1_.setText(std::move(text));
    state_.operatorPending = True;
    state_.accumulator = std::move(first);
}

void Form1::Command2_Click() { operatorKey({rt::add, "+"}); }
void Form1::Command5_Click() { operatorKey({rt::subtract, "-"}); }
void Form1::Command6_Click() { operatorKey({rt::multiply, "x"}); }
void Form1::Command7_Click() { operatorKey({rt::divide, "/"}); }

}  // namespace calc
