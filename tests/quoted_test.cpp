/*
 * Checks how cli::quoted echoes a key text and how cli::shellWord quotes a word for a shell.
 * Inputs are built from code points by a local UTF-8 encoder, so each test can name characters by
 * number and look for their bytes in the output.
 */
#include "cli/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Encodes one code point as UTF-8 in one to four bytes, chosen by its range; 0xE9, for example, is
// below 0x800 and gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
std::string utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6U));
        out += static_cast<char>(0x80 | (cp & 0x3FU));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12U));
        out += static_cast<char>(0x80 | ((cp >> 6U) & 0x3FU));
        out += static_cast<char>(0x80 | (cp & 0x3FU));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18U));
        out += static_cast<char>(0x80 | ((cp >> 12U) & 0x3FU));
        out += static_cast<char>(0x80 | ((cp >> 6U) & 0x3FU));
        out += static_cast<char>(0x80 | (cp & 0x3FU));
    }
    return out;
}

// What a terminal would show as nothing, as a space or as reordered text is
// echoed as escapes, so that '5' followed by it cannot pass for the key 5.
TEST(Quoted, InvisibleAndSpaceLikeCharactersAreEscaped) {
    for (const char32_t cp :
         {0x00A0, 0x00AD, 0x034F, 0x061C, 0x115F, 0x1160, 0x1680,  0x17B4,  0x180B,  0x180E,  0x2000,
          0x200B, 0x200F, 0x2028, 0x2029, 0x202E, 0x202F, 0x205F,  0x2060,  0x2066,  0x3000,  0x3164,
          0xFE00, 0xFE0F, 0xFEFF, 0xFFA0, 0xFFF0, 0xFFF9, 0x1BCA0, 0x1D173, 0xE0001, 0xE0100, 0xE0FFF}) {
        // Each character follows a 5, so a raw match of its bytes, or anything but \x right after
        // the 5, means it was shown as it is.
        const std::string shown = cli::quoted("5" + utf8(cp));
        EXPECT_EQ(shown.find(utf8(cp)), std::string::npos) << std::hex << static_cast<unsigned>(cp) << ": " << shown;
        EXPECT_TRUE(shown.starts_with("'5\\x")) << std::hex << static_cast<unsigned>(cp) << ": " << shown;
    }
}

TEST(Quoted, VisibleCharactersAreShownAsThey) {
    for (const char32_t cp : {0x00E9, 0x221A, 0x232B, 0x95DC, 0x6A5F, 0x1F600, 0x20000}) {
        EXPECT_EQ(cli::quoted("5" + utf8(cp)), "'5" + utf8(cp) + "'") << std::hex << static_cast<unsigned>(cp);
    }
}

// Plain paths pass unchanged; a space, a dollar sign or an empty word forces single quotes, and a
// quote inside closes them, adds an escaped quote and reopens them.
TEST(ShellWord, QuotesOnlyWhatTheShellWouldTakeApart) {
    const std::pair<const char*, const char*> words[] = {
        {"./jisuanji", "./jisuanji"},     {"/usr/bin/jisuanji-shot", "/usr/bin/jisuanji-shot"},
        {"my calc", "'my calc'"},         {"it's", "'it'\\''s'"},
        {"$(rm -rf ~)", "'$(rm -rf ~)'"}, {"", "''"},
    };
    for (const auto& [word, shown] : words) EXPECT_EQ(cli::shellWord(word), shown) << word;
}

}  // namespace
