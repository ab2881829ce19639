#include "calculator/form1.h"

#include <limits>
#include <utility>

#include "runtime/arithmetic.h"
#include "runtime/math.h"
#include "runtime/runtime_error.h"
#include "runtime/text_form.h"

namespace calc {

Form1::Form1(Caption& label1, std::function<void()> unload) : label1_(label1), unload_(std::move(unload)) {
    Form_Load();
}

void Form1::Form_Load() { state_.pi = rt::arctangent(1.0) * 4.0; }

void Form1::Command1_Click(std::int16_t Index) {
    if (Index < 0 || Index > 9) rt::raise(rt::ErrorNumber::InvalidArgument);
    if (state_.operatorPending != False) {
        // The second number is entered in plain 32-bit arithmetic, and its
        // digits are appended to whatever the display shows.
        const std::int64_t next = std::int64_t{state_.operand} * 10 + Index;
        if (next > std::numeric_limits<std::int32_t>::max()) rt::raise(rt::ErrorNumber::Overflow);
        label1_.append(static_cast<char>('0' + Index));
        state_.operand = static_cast<std::int32_t>(next);
        return;
    }
    showAccumulator(rt::add(rt::multiply(state_.accumulator, rt::Variant::ofInt16(10)), rt::Variant::ofInt16(Index)));
}

void Form1::Command15_Click() {
    label1_.setText(rt::formatInteger(0));
    state_.operatorPending = False;
    state_.accumulator = rt::Variant::ofInt16(0);
    state_.operand = 0;
}

void Form1::Command4_Click() {
    if (unload_) unload_();
}

// Shows a computed value and stores it; the last step of most keys, taken
// only once everything that can fail has succeeded. The display first: it
// is the last thing that can fail (run out of memory), and storing cannot.
void Form1::showAccumulator(rt::Variant value) {
    label1_.setText(rt::textOf(value));
    state_.accumulator = std::move(value);
}

}  // namespace calc
