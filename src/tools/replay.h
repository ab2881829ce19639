#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/keys.h"

namespace tools {

// The key with this caption, or with one of the tools' aliases for captions
// awkward to type in a shell (sqrt for √, off for 關機); nullptr if none.
[[nodiscard]] const calc::Key* keyNamed(std::string_view name);

// Runs jisuanji-keys: presses the keys named in args on a freshly loaded
// calculator and prints the display after each. With no keys in args, the
// keys are read from `in` and each is pressed and printed as it is read, so
// input of any length runs in constant memory. Read and write errors are
// reported on `err`. Returns the exit status: 0, 1 for an I/O error, 2 for
// an unknown key or option.
int replay(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tools
