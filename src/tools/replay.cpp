#include "tools/replay.h"

#include <algorithm>
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "calculator/describe_state.h"
#include "calculator/keys.h"
#include "calculator/press.h"
#include "cli/quoted.h"
#include "runtime/runtime_error.h"
#include "tools/fd_streams.h"

namespace tools {
namespace {

constexpr std::string_view kProgram = "jisuanji-keys";

constexpr std::string_view kUsage =
    "usage: jisuanji-keys [--state] [--] KEY...\n"
    "       jisuanji-keys [--state] < FILE\n";

constexpr std::string_view kHelp =
    "Presses calculator keys without a window and prints what the display\n"
    "shows after each one.\n"
    "\n"
    "Keys are the captions on the window, and a few other names for those\n"
    "awkward to type (letter case does not matter):\n"
    "KEYS\n"
    "A run-time error prints \"error N: description\" and the run goes on.\n"
    "Keys given as arguments are all checked before any is pressed: an\n"
    "unknown one, or one after 關機, is refused.\n"
    "\n"
    "With no KEY, keys are read from standard input, separated by white\n"
    "space, and each is pressed as soon as it is read; an unknown key there\n"
    "stops the run with status 2 after the lines already printed, and 關機\n"
    "ends it with status 0, reading no further.\n"
    "\n"
    "  --state        also print, after a tab, the state a key can change:\n"
    "                 pending=true|false accumulator=KIND:VALUE operand=N\n"
    "                 (see the manual page for the kinds and forms)\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when the keys were pressed (up to 關機, if any), 1 on a\n"
    "read or write error, 2 on an unknown key or option.\n";

// Names the tools take besides the captions: those awkward to type in a
// shell, the usual sign for times, and the window's drawing of backspace.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kAliases{{
    {"sqrt", "√"},
    {"off", "關機"},
    {"*", "x"},
    {"⌫", "^"},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The captions, then the aliases.
std::string keyNames() {
    std::string names;
    for (const calc::Key& key : calc::kKeys) names += std::string(names.empty() ? "" : " ") + std::string(key.caption);
    names += "; also";
    for (const auto& [alias, caption] : kAliases) names += ' ' + std::string(alias);
    return names;
}

// The help, its list of keys made from the key table.
std::string help() {
    std::string text(kHelp);
    std::string keys = "  ";
    std::size_t lineStart = 0;
    for (const calc::Key& key : calc::kKeys) {
        if (keys.size() - lineStart > 64) {
            keys += "\n  ";
            lineStart = keys.size() - 2;
        } else if (keys.size() > 2) {
            keys += ' ';
        }
        keys += key.caption;
    }
    keys += "\n ";
    for (const auto& [alias, caption] : kAliases)
        keys += " " + std::string(alias) + " for " + std::string(caption) + ",";
    keys.back() = '.';
    text.replace(text.find("KEYS"), 4, keys);
    return text;
}

}  // namespace

const calc::Key* keyNamed(std::string_view name) {
    for (const auto& [alias, caption] : kAliases) {
        if (sameIgnoringCase(name, alias)) return calc::findKey(caption);
    }
    for (const calc::Key& key : calc::kKeys) {
        if (sameIgnoringCase(name, key.caption)) return &key;
    }
    return nullptr;
}

namespace {

// Longer than any key name: enough to echo a piece of an unknown one.
constexpr std::size_t kKeptBytes = 64;

// One white-space separated word of the input, of which only the first
// kKeptBytes are kept, so that one huge word takes no more memory.
struct Word {
    std::string kept;
    std::size_t length = 0;
};

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The input's characters, after any that were read ahead and given back.
class Input {
public:
    explicit Input(std::streambuf& in) : in_(in) {}

    int next() {
        if (!ahead_.empty()) {
            const auto c = static_cast<unsigned char>(ahead_.front());
            ahead_.erase(0, 1);
            return c;
        }
        return in_.sbumpc();
    }

    // Input saved by some editors starts with a byte-order mark; it is no
    // key. A start that is only like one is given back whole.
    void skipByteOrderMark() {
        static constexpr std::string_view kMark = "\xEF\xBB\xBF";
        for (const char m : kMark) {
            const int c = in_.sgetc();
            if (c != static_cast<unsigned char>(m)) return;
            ahead_.push_back(static_cast<char>(in_.sbumpc()));
        }
        ahead_.clear();
    }

    bool readWord(Word& word) {
        word.kept.clear();
        word.length = 0;
        int c = next();
        while (c != std::char_traits<char>::eof() && isSpace(c)) c = next();
        for (; c != std::char_traits<char>::eof() && !isSpace(c); c = next()) {
            if (word.length++ < kKeptBytes) word.kept.push_back(static_cast<char>(c));
        }
        return word.length > 0;
    }

private:
    std::streambuf& in_;
    std::string ahead_;
};

void reportWriteError(std::ostream& err, const std::ostream& out) {
    err << kProgram << ": write error: " << streamError(out) << '\n';
}

class Run {
public:
    Run(std::ostream& out, std::ostream& err, bool withState)
        : out_(out), err_(err), withState_(withState), form_(display_, [this] { unloaded_ = true; }) {}

    // Presses one key and prints its line; false once the run must stop
    // (shut down, or the output failed, which has been reported).
    bool press(const calc::Key& key) {
        if (const std::optional<rt::RuntimeError> e = calc::press(key.press, form_)) {
            out_ << "error " << e->code() << ": " << e->what();
        } else {
            if (unloaded_) return false;
            out_ << display_.text();
        }
        if (withState_) out_ << '\t' << calc::describeState(form_.state());
        out_ << '\n';
        return written();
    }

    [[nodiscard]] bool written() {
        if (out_) return true;
        if (!writeFailed_) reportWriteError(err_, out_);
        writeFailed_ = true;
        return false;
    }

private:
    std::ostream& out_;
    std::ostream& err_;
    bool withState_;
    bool unloaded_ = false;
    bool writeFailed_ = false;
    calc::TextCaption display_;
    calc::Form1 form_;
};

int unknownKey(std::ostream& err, const Word& word) {
    err << kProgram << ": unknown key " << cli::quoted(word.kept, word.length) << " (keys: " << keyNames() << ")\n";
    return 2;
}

int finish(Run& run, std::ostream& out) {
    out.flush();
    return run.written() ? 0 : 1;
}

// Prints a text that ends the run (help, version).
int print(std::ostream& out, std::ostream& err, std::string_view text) {
    out << text << std::flush;
    if (out) return 0;
    reportWriteError(err, out);
    return 1;
}

}  // namespace

int replay(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    bool withState = false;
    bool optionsDone = false;
    std::vector<const calc::Key*> keys;
    for (const std::string& arg : args) {
        if (!optionsDone && arg == "--state") {
            withState = true;
        } else if (!optionsDone && (arg == "--help" || arg == "-h")) {
            return print(out, err, std::string(kUsage) + '\n' + help());
        } else if (!optionsDone && (arg == "--version" || arg == "-v")) {
            return print(out, err, std::string(kProgram) + ' ' + JISUANJI_VERSION + '\n');
        } else if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && arg.size() > 1 && arg.front() == '-' && keyNamed(arg) == nullptr) {
            err << kProgram << ": unknown option " << cli::quoted(arg) << '\n' << kUsage;
            return 2;
        } else if (const calc::Key* key = keyNamed(arg)) {
            // Every argument is checked before any key is pressed; none could
            // be pressed after the calculator shut down.
            if (!keys.empty() && calc::idOf(*keys.back()) == calc::KeyId::ShutDown) {
                err << kProgram << ": key " << cli::quoted(arg) << " follows 關機, which ends the run\n";
                return 2;
            }
            keys.push_back(key);
        } else {
            return unknownKey(err, {arg.substr(0, kKeptBytes), arg.size()});
        }
    }

    Run run(out, err, withState);
    if (!keys.empty()) {
        for (const calc::Key* key : keys) {
            if (!run.press(*key)) break;
        }
        return finish(run, out);
    }

    Input source(*in.rdbuf());
    source.skipByteOrderMark();
    Word word;
    while (source.readWord(word)) {
        const calc::Key* key = word.length <= kKeptBytes ? keyNamed(word.kept) : nullptr;
        if (key == nullptr) {
            out.flush();
            return unknownKey(err, word);
        }
        if (!run.press(*key)) return finish(run, out);
    }
    if (streamErrno(in) != 0) {
        out.flush();
        err << kProgram << ": cannot read standard input: " << streamError(in) << '\n';
        return 1;
    }
    return finish(run, out);
}

}  // namespace tools
