#pragma once

#include <vector>

#include "calculator_fixture.h"
#include "key_examples.h"

// The sequences of tests/whole_program_cases.md, which press every key but 關機;
// run headless and through the window (and in the browser page).
inline const std::vector<KeyCase>& wholeProgramCases() {
    static const std::vector<KeyCase> cases = [] {
        std::vector<KeyCase> out;
        for (KeyExample& e : keyExamplesIn(JISUANJI_WHOLE_PROGRAM_CASES)) out.push_back({e.keys, std::move(e.shown)});
        return out;
    }();
    return cases;
}
