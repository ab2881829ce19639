#include "whole_program_cases.h"

namespace {

TEST(WholeProgram, MixedSequencesHeadless) {
    expectSequences(wholeProgramCases());
    Calculator c;
    c.pressAll("1 關機");
    EXPECT_TRUE(c.unloaded);
}

}  // namespace
