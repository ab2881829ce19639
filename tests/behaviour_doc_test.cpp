#include <gtest/gtest.h>

#include "calculator_fixture.h"
#include "key_examples.h"

namespace {

// The rule book's examples are pressed through the engine, so the document
// says what the code does.
TEST(BehaviourDocument, EveryExampleShowsWhatItSays) {
    const std::vector<KeyExample> examples = keyExamplesIn(JISUANJI_BEHAVIOUR_DOC);
    ASSERT_FALSE(examples.empty()) << "no ```keys examples found in " << JISUANJI_BEHAVIOUR_DOC;
    for (const KeyExample& e : examples) {
        Calculator c;
        EXPECT_EQ(c.pressAll(e.keys), e.shown) << "docs/behaviour.md:" << e.line << ": " << e.keys;
    }
}

}  // namespace
