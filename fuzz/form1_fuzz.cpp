// libFuzzer target: every input is a sequence of key presses.
#include <cstdio>
#include <cstdlib>

#include "fuzz/key_checker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = fuzz::checkKeys(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "form1_fuzz: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
