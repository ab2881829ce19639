#include "whole_program_cases.h"

namespace {

TEST(WholeProgram, MixedSequencesHeadless) {
    ASSERT_EQ(wholeProgramCases().size(), 3U) << JISUANJI_WHOLE_PROGRAM_CASES;
    expectSequences(wholeProgramCases());
    Calculator c;
    c.pressAll("1 關機");
    EXPECT_TRUE(c.unloaded);
}

}  // namespace
