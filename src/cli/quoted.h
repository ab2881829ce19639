#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// User input made safe to echo in a message: in single quotes, with bytes
// that could steer a terminal (control characters, invalid UTF-8, bidi
// overrides) escaped as \a, \x1b and so on, and cut after a short prefix.
// `fullLength` is the length of the whole input when `text` holds only its
// beginning; a cut input says how long it was: 'abc…' (104857600 bytes).
[[nodiscard]] std::string quoted(std::string_view text, std::size_t fullLength);
[[nodiscard]] inline std::string quoted(std::string_view text) { return quoted(text, text.size()); }

// A command word as a shell reads it back: the word itself when it holds
// nothing the shell would take apart, else in single quotes.
[[nodiscard]] std::string shellWord(std::string_view word);

}  // namespace cli
