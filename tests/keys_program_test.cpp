// jisuanji-keys as a whole program: its descriptors, pipes and exit status.
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <map>
#include <regex>

#include "guides.h"
#include "run_command.h"

namespace {

// The program's path, quoted for bash once, so every command can splice it in.
const std::string kKeys = shellQuoted(JISUANJI_KEYS_PATH);

// One run of the program: a bash command, the exit status it must end with, its whole standard
// output and a part of its standard error.
struct ProgramCase {
    const char* name;
    std::string command;  // bash; $K is the program
    int status;
    std::string out;  // exactly
    std::string err;  // a part of it; "" for no error output at all
};

void expectCases(const std::vector<ProgramCase>& cases) {
    for (const ProgramCase& c : cases) {
        // K is set in the same shell line, so $K in each command expands to the quoted path.
        const CommandResult r = runCommand("K=" + kKeys + "; " + c.command);
        // Standard error is printed with a wrong status, since the program's own message usually
        // tells why.
        EXPECT_EQ(r.status, c.status) << c.name << "\nstderr: " << r.err;
        EXPECT_EQ(r.out, c.out) << c.name;
        // An empty expectation is strict: any error output at all fails the case.
        if (c.err.empty()) {
            EXPECT_EQ(r.err, "") << c.name;
        } else {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << "\nstderr: " << r.err;
        }
    }
}

TEST(KeysProgram, PressesAndPrints) {
    // In the standard-input row, off ends the run, so the 7 after it prints nothing.
    expectCases({
        {"arguments", "$K 5 + 3 + 2 +", 0, "5\n5+\n5+3\n8+\n8+2\n10+\n", ""},
        {"standard input", "printf '5 + 3\\n+ off 7' | $K", 0, "5\n5+\n5+3\n8+\n", ""},
        {"byte-order mark skipped", "printf '\\357\\273\\2775 +' | $K", 0, "5\n5+\n", ""},
        {"errors go on", "$K 9 / / AC", 0, "9\n9/\nerror 11: division by zero\n0\n", ""},
        {"names in any letter case, the window's ⌫, * for x", "$K 3 0 SIN ⌫ '*' 2 Sqrt OFF", 0,
         "3\n30\n0.5\n0.\n0.x\n0.x2\n0\n", ""},
        {"- is a key, not an option", "$K 5 - 3 -", 0, "5\n5-\n5-3\n2-\n", ""},
        {"help", "$K --help | head -n 1", 0, "usage: jisuanji-keys [--state] [--] KEY...\n", ""},
        {"version", "$K --version", 0, std::string("jisuanji-keys ") + JISUANJI_VERSION + "\n", ""},
    });
}

TEST(KeysProgram, RefusesUnknownKeysAndOptions) {
    // Status 2 marks refused input. Arguments are all checked before any key is pressed, so 1 = 2
    // prints nothing. Standard input presses the words before the bad one, so 1 2 = 3 prints 1 and
    // 12 first.
    expectCases({
        {"argument, before any key", "$K 1 = 2", 2, "", "jisuanji-keys: unknown key '=' (keys:"},
        {"standard input, after the keys before it", "printf '1 2 = 3' | $K", 2, "1\n12\n", "unknown key '='"},
        {"option, with the usage", "$K --verbose 1", 2, "", "unknown option '--verbose'\nusage:"},
        {"short option", "$K -x 1", 2, "", "unknown option '-x'\nusage:"},
        {"the message lists the keys", "$K =", 2, "", "unknown key '=' (keys: 0 1 2 3 4 5 6 7 8 9 + ^ 關機"},
        {"an argument after 關機, which could never be pressed", "$K 1 off 2", 2, "",
         "jisuanji-keys: key '2' follows 關機, which ends the run\n"},
        {"escape sequences are escaped", "$K $'\\e]0;pwned\\a'", 2, "", "unknown key '\\x1b]0;pwned\\a' (keys:"},
        {"invalid UTF-8 and C1 controls", "$K $'\\xff\\xc2\\x9b2J'", 2, "", "unknown key '\\xff\\xc2\\x9b2J' (keys:"},
        {"a broken byte-order mark is a key like any other", "printf '\\xef5' | $K", 2, "",
         "unknown key '\\xef5' (keys:"},
        {"half a byte-order mark", "printf '\\xef\\xbb5 +' | $K", 2, "", "unknown key '\\xef\\xbb5' (keys:"},
        {"a byte-order mark inside the input", "printf '5 \\xef\\xbb\\xbf5' | $K", 2, "5\n",
         "unknown key '\\xef\\xbb\\xbf5' (keys:"},
        {"zero-width space", "$K $'\\xe2\\x80\\x8b5'", 2, "", "unknown key '\\xe2\\x80\\x8b5' (keys:"},
        {"word joiner", "$K $'5\\xe2\\x81\\xa0'", 2, "", "unknown key '5\\xe2\\x81\\xa0' (keys:"},
        {"soft hyphen", "$K $'\\xc2\\xad5'", 2, "", "unknown key '\\xc2\\xad5' (keys:"},
        {"continuation bytes only", "$K \"$(head -c 100 /dev/zero | tr '\\0' '\\200')\"", 2, "",
         "unknown key '\\x80\\x80\\x80"},
        {"a huge word is cut and measured", "head -c 10000000 /dev/zero | tr '\\0' a | $K", 2, "",
         "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'… (10000000 bytes) (keys:"},
        {"a huge argument too", "$K \"$(head -c 100000 /dev/zero | tr '\\0' b)\"", 2, "", "… (100000 bytes) (keys:"},
    });
    // The echo of a huge word stays short.
    EXPECT_LT(runCommand("K=" + kKeys + "; head -c 1000000 /dev/zero | tr '\\0' a | $K").err.size(), 200U);
}

// --state prints three columns; every text that describes it names those
// three and no other count.
TEST(KeysProgram, TheGuidesNameTheColumnsThatStatePrints) {
    // --state prints the display, a tab, then name=value columns separated by spaces.
    const std::string line = runCommand(kKeys + " --state 5").out;
    std::vector<std::string> columns;
    // Each name runs from just after a tab or space to the next '=', and the loop stops when no
    // '=' is left. For 5\tpending=false accumulator=integer:5 operand=0 it yields pending,
    // accumulator and operand.
    for (std::size_t at = line.find('\t'); at != std::string::npos;) {
        const std::size_t equals = line.find('=', at + 1);
        if (equals == std::string::npos) break;
        columns.push_back(line.substr(at + 1, equals - at - 1));
        at = line.find(' ', equals);
    }
    // An ASSERT, since the checks below search the guides for these names.
    ASSERT_EQ(columns, (std::vector<std::string>{"pending", "accumulator", "operand"}));
    const std::string source = JISUANJI_SOURCE_DIR;
    // Each guide must mention every column name and neither the English nor the Chinese phrase for
    // four state variables.
    const std::pair<std::string, std::string> texts[] = {
        {"--help", runCommand(kKeys + " --help").out},
        {"the manual page", slurp(source + "/packaging/man/jisuanji-keys.1")},
        {"the rule book", slurp(source + "/docs/behaviour.md")},
        {"the Chinese guide", slurp(source + "/README.zh-TW.md")},
    };
    for (const auto& [name, text] : texts) {
        for (const std::string& column : columns)
            EXPECT_NE(text.find(column), std::string::npos) << name << ": " << column;
        EXPECT_EQ(text.find("four state variables"), std::string::npos) << name;
        EXPECT_EQ(text.find("四個狀態變數"), std::string::npos) << name;
    }
}

// Every option that --help lists is in the manual page, and the other way
// round, and each one works; a new option needs a row here.
TEST(KeysProgram, EveryOptionIsDocumentedAndWorks) {
    // --help's options and the manual page's OPTIONS tags are compared as sets, so both must list
    // the same options.
    const std::set<std::string> listed = optionsInHelp(runCommand(kKeys + " --help").out);
    EXPECT_EQ(listed, optionsInManPage(slurp(std::string(JISUANJI_SOURCE_DIR) + "/packaging/man/jisuanji-keys.1")));
    const std::string usage = "usage: jisuanji-keys [--state] [--] KEY...\n";
    const std::string version = std::string("jisuanji-keys ") + JISUANJI_VERSION + "\n";
    // Keyed by option, so each option that --help lists looks up its own run.
    const std::map<std::string, ProgramCase> works = {
        {"--state", {"--state", "$K --state 5", 0, "5\tpending=false accumulator=integer:5 operand=0\n", ""}},
        {"-h", {"-h", "$K -h | head -n 1", 0, usage, ""}},
        {"--help", {"--help", "$K --help | head -n 1", 0, usage, ""}},
        {"-v", {"-v", "$K -v", 0, version, ""}},
        {"--version", {"--version", "$K --version", 0, version, ""}},
    };
    // Walks what --help lists, not the map, so a map row for an option no longer listed goes
    // unchecked.
    for (const std::string& option : listed) {
        if (const auto it = works.find(option); it != works.end()) {
            expectCases({it->second});
        } else {
            ADD_FAILURE() << option << ": listed by --help, checked nowhere";
        }
    }
}

// The commands shown with their output in the guides print that output.
TEST(KeysProgram, TheGuidesTranscriptsAreWhatItPrints) {
    // Each file must hold at least one transcript, and each transcript's output must match
    // exactly.
    for (const char* file : {"README.md", "README.zh-TW.md", "packaging/man/jisuanji-keys.1"}) {
        const std::vector<Transcript> transcripts =
            transcriptsOf(slurp(std::string(JISUANJI_SOURCE_DIR) + "/" + file), "jisuanji-keys");
        EXPECT_FALSE(transcripts.empty()) << file;
        for (const Transcript& t : transcripts) {
            // A guide may name the program bare or by its build path; both become the quoted path
            // under test.
            const std::string command =
                std::regex_replace(t.command, std::regex("(build/app/src/tools/)?jisuanji-keys"), kKeys);
            // Only standard output is compared; a transcript's status and error output are not
            // checked.
            EXPECT_EQ(runCommand(command).out, t.output) << file << ": $ " << t.command;
        }
    }
}

TEST(KeysProgram, ReportsEveryInputOutputError) {
    // Status 1 marks a failed read or write. With nothing to write, a closed output is never used
    // and the run ends with 0. Under the default SIGPIPE the shell reports 141, 128 plus the
    // signal's number 13, because the signal ends the program.
    expectCases({
        {"full disk", "$K 5 + 3 + >/dev/full", 1, "", "jisuanji-keys: write error: No space left on device\n"},
        {"closed output", "$K 5 + 3 + >&-", 1, "", "jisuanji-keys: write error: Bad file descriptor\n"},
        {"help to a full disk", "$K --help >/dev/full", 1, "", "write error: No space left on device"},
        {"input is a directory", "$K < /", 1, "", "jisuanji-keys: cannot read standard input: Is a directory\n"},
        {"closed input", "$K <&-", 1, "", "jisuanji-keys: cannot read standard input: Bad file descriptor\n"},
        {"closed output, nothing to write", "$K </dev/null >&-", 0, "", ""},
        // Ignoring SIGPIPE, the first failed write ends the run; `yes` would
        // feed it for ever otherwise.
        {"reader gone", "trap '' PIPE; yes '1 +' | { $K; echo \"status $?\" >&2; } | head -n 1", 0, "1\n",
         "write error: Broken pipe\nstatus 1\n"},
        {"reader gone, default SIGPIPE", "yes '1 +' | { $K; echo \"status $?\" >&2; } | head -n 1", 0, "1\n",
         "status 141\n"},
    });
}

// A line typed into a pipe is answered before the next one comes: the
// output does not wait for the end of the input.
TEST(KeysProgram, AnswersEachLineAsItArrives) {
    // The test writes the program's input into toKeys and reads its output from fromKeys.
    std::array<int, 2> toKeys{}, fromKeys{};
    ASSERT_EQ(pipe(toKeys.data()), 0);
    ASSERT_EQ(pipe(fromKeys.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the read end as standard input and the write end as standard output.
    posix_spawn_file_actions_adddup2(&actions, toKeys[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromKeys[1], STDOUT_FILENO);
    // The child closes all four original descriptors after the dup2s. If it kept the write end of
    // toKeys, its own input could never reach end of file.
    for (const int fd : {toKeys[0], toKeys[1], fromKeys[0], fromKeys[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::string path = JISUANJI_KEYS_PATH;
    std::array<char*, 2> argv{path.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends; an open fromKeys[1] here would keep reads of fromKeys[0]
    // from ever seeing end of file.
    close(toKeys[0]);
    close(fromKeys[1]);

    // One line is written and the input stays open, so an answer can come only if the program
    // flushes each line.
    ASSERT_EQ(write(toKeys[1], "1 2\n", 4), 4);
    std::string got;
    pollfd readable{fromKeys[0], POLLIN, 0};
    // Reads until exactly 1\n12\n has arrived, waiting up to 60 seconds each time; a read of zero
    // or an error stops the loop early.
    while (got != "1\n12\n" && poll(&readable, 1, 60000) == 1) {
        std::array<char, 64> buf{};
        const ssize_t n = read(fromKeys[0], buf.data(), buf.size());
        if (n <= 0) break;
        got.append(buf.data(), static_cast<std::size_t>(n));
    }
    EXPECT_EQ(got, "1\n12\n") << "the first line's answer did not come while the input stayed open";
    // Closing the input lets the program reach end of file and exit, so waitpid returns.
    close(toKeys[1]);
    close(fromKeys[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // The program must have exited by itself with status 0 once its input ended.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
