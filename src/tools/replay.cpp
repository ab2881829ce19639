#include "tools/replay.h"

#include <array>
#include <istream>
#include <iterator>
#include <ostream>
#include <string_view>

#include "calculator/describe_state.h"
#include "calculator/keys.h"
#include "runtime/runtime_error.h"

namespace tools {
namespace {

// Captions that are awkward to type in a shell.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kAliases{{
    {"sqrt", "√"},
    {"off", "關機"},
}};

const calc::Key* keyNamed(std::string_view name) {
    for (const auto& [alias, caption] : kAliases) {
        if (name == alias) return calc::findKey(caption);
    }
    return calc::findKey(name);
}

}  // namespace

int replay(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    bool withState = false;
    bool optionsDone = false;
    std::vector<std::string> names;
    for (const std::string& arg : args) {
        if (!optionsDone && arg == "--state") {
            withState = true;
        } else if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && arg.starts_with("--")) {
            err << "jisuanji-keys: unknown option '" << arg << "'\n"
                << "usage: jisuanji-keys [--state] KEY...   (keys from standard input when none are given)\n";
            return 2;
        } else {
            names.push_back(arg);
        }
    }
    if (names.empty()) names.assign(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>());

    // Every key is checked before any is pressed.
    std::vector<const calc::Key*> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) {
        const calc::Key* key = keyNamed(name);
        if (key == nullptr) {
            err << "jisuanji-keys: unknown key '" << name << "'\n";
            return 2;
        }
        keys.push_back(key);
    }

    calc::TextCaption display;
    bool unloaded = false;
    calc::Form1 form(display, [&unloaded] { unloaded = true; });
    for (const calc::Key* key : keys) {
        try {
            key->press(form);
        } catch (const rt::RuntimeError& e) {
            out << "error " << e.code() << ": " << e.what();
            if (withState) out << '\t' << calc::describeState(form.state());
            out << '\n';
            continue;
        }
        if (unloaded) break;
        out << display.text();
        if (withState) out << '\t' << calc::describeState(form.state());
        out << '\n';
    }
    return 0;
}

}  // namespace tools
