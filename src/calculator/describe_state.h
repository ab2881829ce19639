#pragma once

#include <string>

#include "calculator/form1.h"

namespace calc {

// The four variables on one line, exact enough to tell any two states apart:
// "pending=true accumulator=long:40000 operand=0". Floating values show the
// shortest digits that read back to the same value.
[[nodiscard]] std::string describeState(const Form1::State& state);

}  // namespace calc
