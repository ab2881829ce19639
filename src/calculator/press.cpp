/*
 * Runs one key handler and turns a raised rt::RuntimeError or std::bad_alloc into a returned value
 * instead of an exception.
 */
#include "calculator/press.h"

#include <new>

namespace calc {

std::optional<rt::RuntimeError> press(Handler handler, Form1& form) {
    try {
        handler(form);
    } catch (const rt::RuntimeError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return rt::RuntimeError(rt::ErrorNumber::OutOfMemory);
    }
    return std::nullopt;
}

}  // namespace calc
