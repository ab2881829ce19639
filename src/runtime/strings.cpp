/*
 * Counts and slices UTF-8 text by characters: a character starts at each byte that is not a
 * continuation byte (10xxxxxx).
 */
#include "runtime/strings.h"

#include "runtime/runtime_error.h"
#include "runtime/text_form.h"

namespace rt {
namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// Byte offset where the character with the given index starts (or the end).
std::size_t offsetOf(std::string_view text, std::int32_t index) {
    std::size_t i = 0;
    // Each step passes one lead byte and its continuation bytes. An index past the last character
    // stops at the end, so left with a large count returns the whole text.
    for (std::int32_t n = 0; i < text.size() && n < index; ++n) {
        ++i;
        while (i < text.size() && isContinuation(text[i])) ++i;
    }
    return i;
}

}  // namespace

std::int32_t length(std::string_view text) {
    std::int32_t n = 0;
    for (char c : text) n += isContinuation(c) ? 0 : 1;
    return n;
}

std::string left(std::string_view text, std::int32_t count) {
    if (count < 0) raise(ErrorNumber::InvalidArgument);
    return std::string(text.substr(0, offsetOf(text, count)));
}

std::string right(std::string_view text, std::int32_t count) {
    if (count < 0) raise(ErrorNumber::InvalidArgument);
    const std::int32_t n = length(text);
    // A count at or above the length keeps the whole text. For example, right("héllo", 2) skips 3
    // characters, reaching byte 4, and returns "lo".
    return std::string(text.substr(offsetOf(text, n > count ? n - count : 0)));
}

// Text is numeric when readNumber accepts it. A RuntimeError from it means not numeric, and other
// exceptions propagate.
bool isNumeric(std::string_view text) {
    if (text.empty()) return false;
    try {
        (void)readNumber(text);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

}  // namespace rt
