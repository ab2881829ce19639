#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Presses one key per byte (the byte picks a key) on a freshly loaded
// calculator and checks after every key that it either succeeded or raised
// error 5, 6, 11 or 13 having changed nothing, and that the display grew by
// at most one character or was replaced by a short text. Gives a
// description of the first broken rule, or an empty string.
[[nodiscard]] std::string checkKeys(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
