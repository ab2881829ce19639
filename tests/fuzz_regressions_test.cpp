#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "calculator/keys.h"
#include "fuzz/key_checker.h"

namespace {

// Every input the fuzzer kept, and the seeds, replayed on every build.
TEST(FuzzRegressions, EveryKeptInputKeepsTheRules) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(JISUANJI_FUZZ_REGRESSIONS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(fuzz::checkKeys(bytes.data(), bytes.size()), "") << entry.path();
        // A byte of an empty slot would press a key given that slot later.
        for (const std::uint8_t byte : bytes) {
            EXPECT_FALSE(fuzz::kKeySlots[byte % fuzz::kKeySlots.size()].empty()) << entry.path() << ": byte " << +byte;
        }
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

// Every key has a slot, and the slots given never move: the kept inputs
// go on pressing the keys they were found with.
TEST(FuzzRegressions, EveryKeyHasAFixedSlot) {
    constexpr std::array<std::string_view, 26> kGiven{
        "0", "1", "2", "3",   "4",   "5",   "6",   "7", "8",   "9",   "+",  "^",   "關機",
        "-", "x", "/", "Hex", "Log", "Sin", "Cos", "√", "Tan", "x^2", "AC", "+/-", "Oct",
    };
    for (std::size_t i = 0; i < kGiven.size(); ++i) EXPECT_EQ(fuzz::kKeySlots[i], kGiven[i]) << "slot " << i;
    for (const calc::Key& key : calc::kKeys) {
        EXPECT_EQ(std::count(fuzz::kKeySlots.begin(), fuzz::kKeySlots.end(), key.caption), 1) << key.caption;
    }
}

}  // namespace
