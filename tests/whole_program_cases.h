#pragma once

#include <vector>

#include "calculator_fixture.h"

// Longer sequences that between them press all 26 keys, with errors in the
// middle and the clear key recovering. Run headless and through the window.
inline const std::vector<KeyCase>& wholeProgramCases() {
    static const std::vector<KeyCase> cases{
        {"7 + 8 x 9 - / / AC 6 0 Cos √ Log",
         {"7", "7+", "7+8", "56x", "56x9", "47-", "error 11", "error 11", "0", "6", "60", "0.5", "0.707106781186548",
          "-0.346573590279973"}},
        // tan 45° is a hair under 1; Oct of a tiny negative is 0; backspace on «0» empties the display
        {"4 5 Tan Sin x^2 +/- Oct ^ Hex 3 Log",
         {"4", "45", "1", "0.0174524064372835", "0.000304586490452135", "-0.000304586490452135", "0", "", "0", "3",
          "1.09861228866811"}},
        {"9 9 9 9 9 9 9 9 9 9 Hex AC 2 + 1 ^ ^ ^ 5 / 0 / AC 1 關機",
         {"9",          "99",      "999", "9999",     "99999", "999999", "9999999", "99999999", "999999999",
          "9999999999", "error 6", "0",   "2",        "2+",    "2+1",    "2+",      "2",        "",
          "5",          "5/",      "5/0", "error 11", "0",     "1",      "1"}},
    };
    return cases;
}
