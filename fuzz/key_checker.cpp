/*
 * Runs a byte string as key presses on a Form1 that writes to a TextCaption, and stops at the
 * first press that breaks a rule. Each byte picks a caption from kKeySlots, and bytes with empty
 * slots are skipped. The state and display text are copied before each press: a raised error is
 * judged by whether it left both as they were, and a press that succeeds by operatorPending and
 * the display's length.
 */
#include "fuzz/key_checker.h"

#include "calculator/describe_state.h"
#include "calculator/keys.h"
#include "runtime/runtime_error.h"

namespace fuzz {
namespace {

// Longest fresh display: a signed 15-digit exponent form and a symbol.
constexpr std::size_t kLongestFreshDisplay = 32;

// The errors keys raise; running out of memory is another matter.
bool knownError(int code) {
    using enum rt::ErrorNumber;
    // Any other code, running out of memory among them, is reported as unexpected.
    for (const rt::ErrorNumber known : {InvalidArgument, Overflow, DivisionByZero, TypeMismatch}) {
        if (code == static_cast<int>(known)) return true;
    }
    return false;
}

}  // namespace

std::string checkKeys(const std::uint8_t* data, std::size_t size) {
    calc::TextCaption display;
    calc::Form1 form(display);
    for (std::size_t i = 0; i < size; ++i) {
        // For example, byte 200 gives 200 % 32 = 8, the key "8".
        const std::string_view slot = kKeySlots[data[i] % kKeySlots.size()];
        if (slot.empty()) continue;
        // Every caption in a filled slot must be one findKey finds; its result is dereferenced
        // unchecked.
        const calc::Key& key = *calc::findKey(slot);
        const calc::Form1::State before = form.state();
        const std::string shown = display.text();
        const std::string where = "key " + std::to_string(i) + " (" + std::string(key.caption) + ") after " +
                                  calc::describeState(before) + " display '" + shown + "': ";
        try {
            key.press(form);
        } catch (const rt::RuntimeError& e) {
            if (!knownError(e.code())) return where + "unexpected error " + std::to_string(e.code());
            if (!(form.state() == before)) return where + "error " + std::to_string(e.code()) + " changed the state";
            if (display.text() != shown) return where + "error " + std::to_string(e.code()) + " changed the display";
            continue;
        }
        const std::int16_t pending = form.state().operatorPending;
        if (pending != calc::Form1::True && pending != calc::Form1::False)
            return where + "operatorPending is " + std::to_string(pending);
        const std::size_t length = display.text().size();
        // Growth of one character passes, as does any text up to 32 characters; a 40-character
        // display after a 10-character one fails.
        if (length > shown.size() + 1 && length > kLongestFreshDisplay)
            return where + "display grew to " + std::to_string(length) + " characters";
    }
    return {};
}

}  // namespace fuzz
