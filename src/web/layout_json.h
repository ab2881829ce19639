#pragma once

#include <string>

namespace web {

// The control table, typefaces and window as JSON for the page: the one
// layout both front ends draw.
[[nodiscard]] std::string layoutJson();

}  // namespace web
