#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Texts are UTF-8; lengths and positions count characters, not bytes.
[[nodiscard]] std::int32_t length(std::string_view text);
[[nodiscard]] std::string left(std::string_view text, std::int32_t count);
[[nodiscard]] std::string right(std::string_view text, std::int32_t count);

// True when the text reads as a number; for a text of at most one
// character that means the digits 0 to 9 only.
[[nodiscard]] bool isNumeric(std::string_view text);

}  // namespace rt
