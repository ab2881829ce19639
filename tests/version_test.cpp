// The version is set once, in CMakeLists.txt's project(); the texts that
// repeat it (the package's changelog, the AppStream release, the manual
// pages' headers) must follow it.
#include <gtest/gtest.h>

#include <string>

#include "run_command.h"

namespace {

TEST(Version, EveryTextThatRepeatsItFollowsTheProject) {
    const std::string source = JISUANJI_SOURCE_DIR;
    const std::string version = JISUANJI_VERSION;
    const struct {
        const char* file;
        std::string expected;
    } texts[] = {
        {"debian/changelog", "jisuanji (" + version + ") "},
        {"packaging/org.jisuanji.calculator.metainfo.xml", "<release version=\"" + version + "\""},
        {"packaging/man/jisuanji.1", "\"jisuanji " + version + "\" \"User Commands\""},
        {"packaging/man/jisuanji-keys.1", "\"jisuanji " + version + "\" \"User Commands\""},
    };
    for (const auto& t : texts) {
        const std::string text = slurp(source + "/" + t.file);
        // The newest entry comes first.
        EXPECT_EQ(text.find(t.expected.substr(0, t.expected.find(version))), text.find(t.expected)) << t.file;
        EXPECT_NE(text.find(t.expected), std::string::npos) << t.file << " does not say " << t.expected;
    }
}

}  // namespace
