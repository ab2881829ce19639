#include "calculator/form1.h"
#include "runtime/arithmetic.h"
#include "runtime/math.h"
#include "runtime/radix.h"

namespace calc {

// Angles are in degrees: the accumulator is turned into radians through the
// value arithmetic, so a text or single accumulator widens as it would there.
void Form1::degreeFunction(double (*function)(double)) {
    const rt::Variant radians =
        rt::divide(rt::multiply(state_.accumulator, rt::Variant::ofDouble(state_.pi)), rt::Variant::ofInt16(180));
    showAccumulator(rt::Variant::ofDouble(function(rt::toDouble(radians))));
}

void Form1::doubleFunction(double (*function)(double)) {
    showAccumulator(rt::Variant::ofDouble(function(rt::toDouble(state_.accumulator))));
}

void Form1::Command10_Click() { degreeFunction(rt::sine); }
void Form1::Command11_Click() { degreeFunction(rt::cosine); }
void Form1::Command13_Click() { degreeFunction(rt::tangent); }
void Form1::Command9_Click() { doubleFunction(rt::naturalLog); }
void Form1::Command12_Click() { doubleFunction(rt::squareRoot); }

void Form1::Command14_Click() { showAccumulator(rt::multiply(state_.accumulator, state_.accumulator)); }

// The sign key also ends a pending operation, but leaves the operand: digits
// typed after it go on from the old second number.
void Form1::Command16_Click() {
    showAccumulator(rt::multiply(state_.accumulator, rt::Variant::ofInt16(-1)));
    state_.operatorPending = False;
}

void Form1::Command8_Click() { label1_.setText(rt::hexText(state_.accumulator)); }
void Form1::Command17_Click() { label1_.setText(rt::octText(state_.accumulator)); }

}  // namespace calc
