/*
 * Drives tools::replay, which takes key names as arguments or from standard input and prints the
 * display after each key, through in-memory streams. The replay helper captures the exit status
 * and both outputs, and lastLine picks out the final line where only the end state matters. The
 * tests cover errors that do not stop a run, the --state column, ending on a shut-down key,
 * refusing unknown keys or options before any key is pressed, and the key list in the help text.
 */
#include "tools/replay.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// Feeds input as standard input and returns status, output and errors together; with no key
// arguments the keys are read from that input.
Outcome replay(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = tools::replay(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(Replay, PrintsTheDisplayAfterEachKey) {
    EXPECT_EQ(replay({"1", "2", "3"}).out, "1\n12\n123\n");
    EXPECT_EQ(replay({"AC", "5"}).out, "0\n5\n");
    EXPECT_EQ(replay({"2", "sqrt", "^"}).out, "2\n1.4142135623731\n1.414213562373\n");
}

TEST(Replay, ReportsErrorsAndGoesOn) {
    const Outcome r = replay({"9", "/", "/", "AC"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "9\n9/\nerror 11: division by zero\n0\n");
}

// Expects text ending in a newline: searching back from size()-2 skips that final newline, so for
// "9\n9/\n" the search finds index 1 and returns "9/\n"; a single line comes back whole.
std::string lastLine(const std::string& out) {
    const auto start = out.rfind('\n', out.size() - 2);
    return out.substr(start == std::string::npos ? 0 : start + 1);
}

TEST(Replay, StateColumn) {
    EXPECT_EQ(lastLine(replay({"--state", "4", "0", "0", "0", "0"}).out),
              "40000\tpending=false accumulator=long:40000 operand=0\n");
    EXPECT_EQ(lastLine(replay({"--state", "1", "2", "+", "3"}).out),
              "12+3\tpending=true accumulator=text:\"12\" operand=3\n");
    EXPECT_EQ(lastLine(replay({"--state", "1", "2", "3", "^"}).out),
              "12\tpending=false accumulator=single:12 operand=0\n");
    EXPECT_EQ(lastLine(replay({"--state", "2", "sqrt"}).out),
              "1.4142135623731\tpending=false accumulator=double:1.4142135623730951 operand=0\n");
    EXPECT_EQ(replay({"--state", "^"}).out, "\tpending=false accumulator=empty: operand=0\n");
    EXPECT_EQ(lastLine(replay({"--state", "9", "/", "/"}).out),
              "error 11: division by zero\tpending=true accumulator=text:\"9\" operand=0\n");
}

TEST(Replay, KeysFromStandardInputAndShutDown) {
    EXPECT_EQ(replay({}, "5 + 3\n+ off 7").out, "5\n5+\n5+3\n8+\n");
    EXPECT_EQ(replay({"1", "關機"}).out, "1\n");
    EXPECT_EQ(replay({"1", "關機", "2"}).status, 2);  // 2 could never be pressed
}

// Status 2 with nothing on output shows that every argument is checked before the first key is
// pressed; "--" ends the options, so a following "-" is taken as a key.
TEST(Replay, RefusesUnknownKeysAndOptionsBeforePressingAny) {
    const Outcome key = replay({"1", "=", "2"});
    EXPECT_EQ(key.status, 2);
    EXPECT_EQ(key.out, "");
    EXPECT_NE(key.err.find("unknown key '='"), std::string::npos);

    const Outcome option = replay({"--verbose", "1"});
    EXPECT_EQ(option.status, 2);
    EXPECT_EQ(option.out, "");
    EXPECT_NE(option.err.find("unknown option '--verbose'"), std::string::npos);

    EXPECT_EQ(replay({"--", "-"}).out, "-\n");
}

// The help lists the key table itself, so a new key shows there by itself.
TEST(Replay, HelpNamesEveryKeyAndEachNameWorks) {
    const Outcome help = replay({"--help"});
    ASSERT_EQ(help.status, 0);
    std::istringstream listed(help.out.substr(help.out.find("(letter case does not matter):")));
    std::set<std::string> words{std::istream_iterator<std::string>(listed), {}};
    for (const calc::Key& key : calc::kKeys) {
        EXPECT_TRUE(words.contains(std::string(key.caption))) << key.caption;
        EXPECT_EQ(tools::keyNamed(key.caption), &key);
    }
}

}  // namespace
