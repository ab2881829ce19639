#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

// Runs jisuanji-keys: presses the keys named in args (or read from `in`
// when there are none) on a freshly loaded calculator and prints the
// display after each. Returns the exit status.
int replay(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tools
