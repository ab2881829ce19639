#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/describe_state.h"
#include "calculator/form1.h"
#include "calculator/keys.h"
#include "calculator/press.h"
#include "runtime/runtime_error.h"
#include "runtime/text_form.h"

// A loaded calculator with a plain-text display, driven by key captions.
struct Calculator {
    calc::TextCaption display;
    bool unloaded = false;
    calc::Form1 form{display, [this] { unloaded = true; }};

    // Presses one key; gives the display, or "error N" when the key raised one.
    std::string press(std::string_view caption) {
        const calc::Key* key = calc::findKey(caption);
        if (key == nullptr) {
            ADD_FAILURE() << "no key '" << caption << "'";
            return {};
        }
        if (const auto e = calc::press(key->press, form)) return "error " + std::to_string(e->code());
        return display.text();
    }

    // Presses keys separated by spaces; gives what each press showed.
    std::vector<std::string> pressAll(std::string_view keys) {
        std::vector<std::string> shown;
        std::istringstream words{std::string(keys)};
        for (std::string caption; words >> caption;) shown.push_back(press(caption));
        return shown;
    }

    [[nodiscard]] const calc::Form1::State& state() const { return form.state(); }
};

namespace calc {
// Readable failures: the four variables as jisuanji-keys --state prints them.
inline void PrintTo(const Form1::State& s, std::ostream* os) { *os << describeState(s); }
}  // namespace calc

// A key sequence and what the display shows after each key.
struct KeyCase {
    std::string keys;
    std::vector<std::string> shown;
};

inline void PrintTo(const KeyCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

// Runs a table of key sequences, each on a fresh calculator.
inline void expectSequences(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
        Calculator calc;
        EXPECT_EQ(calc.pressAll(c.keys), c.shown) << "keys: " << c.keys;
    }
}

// Keys that set a state up, then a key that must raise `error` and leave
// every variable and the display exactly as they were.
struct ErrorCase {
    const char* setup;
    const char* key;
    int error;
};

inline void expectErrorsChangeNothing(const std::vector<ErrorCase>& cases) {
    for (const ErrorCase& e : cases) {
        Calculator c;
        c.pressAll(e.setup);
        const calc::Form1::State before = c.state();
        const std::string shown = c.display.text();
        EXPECT_EQ(c.press(e.key), "error " + std::to_string(e.error)) << e.setup << " then " << e.key;
        EXPECT_EQ(c.state(), before) << e.setup << " then " << e.key;
        EXPECT_EQ(c.display.text(), shown) << e.setup << " then " << e.key;
    }
}
