/*
 * Reads the key examples of a Markdown file. Each non-empty line inside a ```keys fence becomes a
 * KeyExample with its line number, the text before the arrow and every «…» text after it.
 * keyExamplesIn walks the file line by line and toggles the block on each fence line. guillemetted
 * then collects the shown texts.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Key examples written for people: every line of a ```keys block reads
// "KEYS → «shown» «shown» …", what the display shows after each key.
struct KeyExample {
    int line;
    std::string keys;
    std::vector<std::string> shown;
};

inline std::vector<std::string> guillemetted(std::string_view text) {
    static constexpr std::string_view kOpen = "«", kClose = "»";
    std::vector<std::string> out;
    // An opening « with no closing » after it ends the scan, so that text is dropped.
    for (auto open = text.find(kOpen); open != std::string_view::npos; open = text.find(kOpen, open)) {
        // Offsets are in bytes; « and » take more than one byte in UTF-8, so their whole size is
        // skipped.
        open += kOpen.size();
        const auto close = text.find(kClose, open);
        if (close == std::string_view::npos) break;
        out.emplace_back(text.substr(open, close - open));
        open = close + kClose.size();
    }
    return out;
}

inline std::vector<KeyExample> keyExamplesIn(const std::string& path) {
    static constexpr std::string_view kArrow = "→";
    std::ifstream file(path);
    std::vector<KeyExample> examples;
    bool inBlock = false;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.starts_with("```")) {
            // Any other fence, the closing ``` included, leaves the block.
            inBlock = line == "```keys";
            continue;
        }
        if (!inBlock || line.empty()) continue;
        const auto arrow = line.find(kArrow);
        if (arrow == std::string::npos) {
            ADD_FAILURE() << path << ':' << number << ": no arrow in an example: " << line;
            continue;
        }
        // The keys keep any space before the arrow; the shown texts come only from the part after
        // it.
        examples.push_back({number, line.substr(0, arrow), guillemetted(std::string_view(line).substr(arrow))});
    }
    return examples;
}
