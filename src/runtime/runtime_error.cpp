/*
 * Maps each error number to a fixed English string and throws it as RuntimeError. what() returns
 * describe's static text, so reporting builds no string.
 */
#include "runtime/runtime_error.h"

namespace rt {

const char* RuntimeError::what() const noexcept { return describe(number_); }

const char* describe(ErrorNumber number) noexcept {
    switch (number) {
    case ErrorNumber::InvalidArgument: return "invalid procedure call or argument";
    case ErrorNumber::Overflow: return "overflow";
    case ErrorNumber::OutOfMemory: return "out of memory";
    case ErrorNumber::DivisionByZero: return "division by zero";
    case ErrorNumber::TypeMismatch: return "type mismatch";
    }
    // Reached by a number that matches no enumerator, such as one cast from another int.
    return "unknown error";
}

void raise(ErrorNumber number) { throw RuntimeError(number); }

}  // namespace rt
