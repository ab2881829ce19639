#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "calculator_fixture.h"

namespace {

// One example line of docs/behaviour.md: "KEYS → «shown» «shown» …".
struct Example {
    int line;
    std::string keys;
    std::vector<std::string> shown;
};

std::vector<std::string> guillemetted(std::string_view text) {
    static constexpr std::string_view kOpen = "«", kClose = "»";
    std::vector<std::string> out;
    for (auto open = text.find(kOpen); open != std::string_view::npos; open = text.find(kOpen, open)) {
        open += kOpen.size();
        const auto close = text.find(kClose, open);
        if (close == std::string_view::npos) break;
        out.emplace_back(text.substr(open, close - open));
        open = close + kClose.size();
    }
    return out;
}

// Every line inside a ```keys block.
std::vector<Example> examplesIn(const std::string& path) {
    static constexpr std::string_view kArrow = "→";
    std::ifstream file(path);
    std::vector<Example> examples;
    bool inBlock = false;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.starts_with("```")) {
            inBlock = line == "```keys";
            continue;
        }
        if (!inBlock || line.empty()) continue;
        const auto arrow = line.find(kArrow);
        if (arrow == std::string::npos) {
            ADD_FAILURE() << path << ':' << number << ": no arrow in an example: " << line;
            continue;
        }
        examples.push_back({number, line.substr(0, arrow), guillemetted(std::string_view(line).substr(arrow))});
    }
    return examples;
}

// The rule book's examples are pressed through the engine, so the document
// says what the code does.
TEST(BehaviourDocument, EveryExampleShowsWhatItSays) {
    const std::vector<Example> examples = examplesIn(JISUANJI_BEHAVIOUR_DOC);
    ASSERT_FALSE(examples.empty()) << "no ```keys examples found in " << JISUANJI_BEHAVIOUR_DOC;
    for (const Example& e : examples) {
        Calculator c;
        EXPECT_EQ(c.pressAll(e.keys), e.shown) << "docs/behaviour.md:" << e.line << ": " << e.keys;
    }
}

}  // namespace
