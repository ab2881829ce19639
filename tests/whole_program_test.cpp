#include <set>
#include <sstream>
#include <string>

#include "whole_program_cases.h"

namespace {

TEST(WholeProgram, MixedSequencesHeadless) {
    ASSERT_EQ(wholeProgramCases().size(), 3U) << JISUANJI_WHOLE_PROGRAM_CASES;
    expectSequences(wholeProgramCases());
    Calculator c;
    c.pressAll("1 關機");
    EXPECT_TRUE(c.unloaded);
}

// With 關機 above, which ends a run, the sequences press every key of the
// table: a new key needs a line of its own there.
TEST(WholeProgram, SequencesPressEveryKey) {
    std::set<std::string> pressed{"關機"};
    for (const KeyCase& c : wholeProgramCases()) {
        std::istringstream words(c.keys);
        for (std::string caption; words >> caption;) pressed.insert(caption);
    }
    for (const calc::Key& key : calc::kKeys) EXPECT_TRUE(pressed.contains(std::string(key.caption))) << key.caption;
}

}  // namespace
