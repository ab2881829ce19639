#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/key_checker.h"

namespace {

// Every input the fuzzer kept, and the seeds, replayed on every build.
TEST(FuzzRegressions, EveryKeptInputKeepsTheRules) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(JISUANJI_FUZZ_REGRESSIONS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(fuzz::checkKeys(bytes.data(), bytes.size()), "") << entry.path();
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

// Leading zeros of the second number stay, one more character a key: allowed.
TEST(FuzzRegressions, CheckerPassesLongZeroRunsOfTheSecondNumber) {
    std::vector<std::uint8_t> keys{5, 10};  // 5 +
    keys.resize(300, 0);                    // then 0 0 0 ...: the display grows one character a key
    EXPECT_EQ(fuzz::checkKeys(keys.data(), keys.size()), "");
}

}  // namespace
