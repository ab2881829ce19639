#pragma once

// What the guides say of the programs, read back so that tests can hold it
// against the programs themselves: the options a --help lists and those a
// manual page documents, and the command transcripts ("$ command" and the
// lines it prints) in the READMEs and manual pages.

#include <regex>
#include <set>
#include <string>
#include <vector>

// Every match of a pattern in a text: the whole match, or one group of it.
inline std::vector<std::string> matchesIn(const std::string& text, const std::regex& pattern, int group = 0) {
    std::vector<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), pattern); m != std::sregex_iterator(); ++m) {
        found.push_back((*m)[group]);
    }
    return found;
}

// "  -h, --help     Displays help" -> {"-h", "--help"}: the options at the
// start of --help's indented lines.
inline std::set<std::string> optionsInHelp(const std::string& help) {
    std::set<std::string> options;
    static const std::regex kLine(R"(\n  (-[-a-z]+(?:, -[-a-z]+)*)(?=  |\n))");
    static const std::regex kOption(R"(-[-a-z]+)");
    for (const std::string& names : matchesIn(help, kLine, 1)) {
        for (const std::string& option : matchesIn(names, kOption)) options.insert(option);
    }
    return options;
}

// The options of a manual page's OPTIONS section: each tagged paragraph's
// tag (".B \-\-state", ".BR \-h \", \" \-\-help"), without the "--" that
// ends the options.
inline std::set<std::string> optionsInManPage(const std::string& page) {
    const std::size_t from = page.find(".SH OPTIONS");
    const std::string section = page.substr(from, page.find(".SH ", from + 1) - from);
    std::set<std::string> options;
    static const std::regex kTag(R"(\.TP\n\.BR? ([^\n]*))");
    static const std::regex kOption(R"((\\-)+[a-z][-a-z\\]*)");
    for (const std::string& tag : matchesIn(section, kTag, 1)) {
        for (const std::string& option : matchesIn(tag, kOption)) {
            options.insert(std::regex_replace(option, std::regex(R"(\\-)"), "-"));
        }
    }
    return options;
}

struct Transcript {
    std::string command;  // after "$ "
    std::string output;   // the lines up to the next command or the end of the block
};

// The transcripts of a text's code blocks (``` in Markdown, .nf/.fi in a
// manual page) whose commands start with `program`; a manual page's escapes
// (\- and \t) are read as the characters they stand for.
inline std::vector<Transcript> transcriptsOf(const std::string& text, const std::string& program) {
    std::vector<Transcript> found;
    bool inBlock = false;
    Transcript* current = nullptr;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        if (line.starts_with("```") || line == ".nf" || line == ".fi") {
            inBlock = !inBlock && line != ".fi";
            current = nullptr;
            continue;
        }
        if (!inBlock) continue;
        line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
        line = std::regex_replace(line, std::regex(R"(\\t)"), "\t");
        if (line.starts_with("$ ")) {
            current = nullptr;
            if (line.find(program) != std::string::npos) current = &found.emplace_back(Transcript{line.substr(2), ""});
        } else if (current != nullptr) {
            current->output += line + '\n';
        }
    }
    return found;
}
