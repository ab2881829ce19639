#include "calculator/form1.h"
#include "runtime/arithmetic.h"
#include "runtime/strings.h"

namespace calc {

// Takes the last character off the display. A digit also comes off the
// number being typed, whatever the display showed; only "+" withdraws a
// pending operation.
void Form1::Command3_Click() {
    const std::string shown = label1_.text();
    const std::string last = rt::right(shown, 1);
    State next = state_;
    if (rt::isNumeric(last)) {
        if (next.operatorPending != False) {
            next.operand = rt::fixToLong(static_cast<double>(next.operand) / 10.0);
        } else {
            next.accumulator = rt::fix(rt::divide(next.accumulator, rt::Variant::ofInt16(10)));
        }
    }
    if (rt::equals(rt::Variant::ofText(last), rt::Variant::ofText("+"))) next.operatorPending = False;
    const std::int32_t count = rt::length(shown);
    label1_.setText(count == 0 ? shown : rt::left(shown, count - 1));
    state_ = std::move(next);
}

}  // namespace calc
