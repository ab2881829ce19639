#pragma once

#include <optional>

#include "calculator/keys.h"
#include "runtime/runtime_error.h"

namespace calc {

// Runs a key's handler on the form: nothing, or the run-time error it
// raised, having changed nothing. A key that runs out of memory raises
// OutOfMemory (7) in the same way, so that every front end reports it and
// the calculator goes on.
[[nodiscard]] std::optional<rt::RuntimeError> press(Handler handler, Form1& form);

}  // namespace calc
