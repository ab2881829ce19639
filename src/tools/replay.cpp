#include "tools/replay.h"

#include <array>
#include <charconv>
#include <istream>
#include <iterator>
#include <ostream>
#include <string_view>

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

template <typename Number>
std::string shortest(Number value) {
    std::array<char, 64> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return {buf.data(), result.ptr};
}

std::string valueText(const rt::Variant& v) {
    switch (v.kind()) {
    case rt::Kind::Empty: return {};
    case rt::Kind::Integer: return std::to_string(v.asInteger());
    case rt::Kind::Long: return std::to_string(v.asLong());
    case rt::Kind::Single: return shortest(v.asSingle());
    case rt::Kind::Double: return shortest(v.asDouble());
    case rt::Kind::Text: return '"' + v.asText() + '"';
    }
    return {};
}

}  // namespace

std::string describeState(const calc::Form1::State& state) {
    return std::string("pending=") + (state.operatorPending != calc::Form1::False ? "true" : "false") +
           " accumulator=" + rt::kindName(state.accumulator.kind()) + ':' + valueText(state.accumulator) +
           " operand=" + std::to_string(state.operand);
}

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
    form.Form_Load();
    for (const calc::Key* key : keys) {
        try {
            key->press(form);
        } catch (const rt::RuntimeError& e) {
            out << "error " << e.code() << ": " << e.what();
            if (withState) out << '\t' << describeState(form.state());
            out << '\n';
            continue;
        }
        if (unloaded) break;
        out << display.text();
        if (withState) out << '\t' << describeState(form.state());
        out << '\n';
    }
    return 0;
}

}  // namespace tools
