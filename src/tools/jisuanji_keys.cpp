// jisuanji-keys: presses calculator keys without a window and prints what
// the display shows after each one.
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tools::replay(args, std::cin, std::cout, std::cerr);
}
