#include "cli/quoted.h"

#include <algorithm>
#include <array>
#include <utility>

namespace cli {
namespace {

// Enough for any key name and a recognisable piece of anything else.
constexpr std::size_t kShownBytes = 40;

// Length of the valid UTF-8 sequence at the start of `s` and its code
// point, or 0 when it is not one.
std::size_t decode(std::string_view s, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t n = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1FU;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0FU;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07U;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0U) != 0x80U) return 0;
        cp = (cp << 6U) | (b & 0x3FU);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// What is echoed as escapes, beyond ASCII's controls: the C1 controls; the
// spaces and separators other than ASCII's; and Unicode's default-ignorable
// characters, which show nothing or reorder what a terminal shows (a
// zero-width space, a variation selector or a byte-order mark would make
// '5' look like a valid key); also the interlinear annotation marks.
constexpr std::array<std::pair<char32_t, char32_t>, 21> kEscaped{{
    {0x0080, 0x009F},    // C1 controls
    {0x00A0, 0x00A0},    // no-break space
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
    {0x1680, 0x1680},    // Ogham space mark
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x2000, 0x200F},    // spaces, zero-width characters, direction marks
    {0x2028, 0x202F},    // line and paragraph separators, embeddings, narrow no-break space
    {0x205F, 0x206F},    // medium mathematical space, word joiner, invisible operators, isolates
    {0x3000, 0x3000},    // ideographic space
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // byte-order mark
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},    // unassigned specials, interlinear annotation
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0000, 0xE0FFF},  // tags, variation selectors supplement
}};

bool unsafe(char32_t cp) {
    return std::any_of(kEscaped.begin(), kEscaped.end(),
                       [cp](const auto& range) { return cp >= range.first && cp <= range.second; });
}

void escapeByte(std::string& out, unsigned char b) {
    switch (b) {
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\v': out += "\\v"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default: break;
    }
    static constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\x";
    out += kHex[b >> 4U];
    out += kHex[b & 0xFU];
}

}  // namespace

std::string quoted(std::string_view text, std::size_t fullLength) {
    const bool cut = fullLength > kShownBytes || text.size() < fullLength;
    if (text.size() > kShownBytes) {
        // Cut on a character boundary, not inside a UTF-8 sequence; a text
        // with no boundary there is invalid anyway and shown byte by byte.
        std::size_t end = kShownBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
        text = text.substr(0, end > 0 ? end : kShownBytes);
    }
    std::string out = "'";
    while (!text.empty()) {
        const auto b = static_cast<unsigned char>(text[0]);
        if (b >= 0x20 && b < 0x7F) {
            if (b == '\\' || b == '\'') out += '\\';
            out += static_cast<char>(b);
            text.remove_prefix(1);
            continue;
        }
        char32_t cp = 0;
        const std::size_t n = b >= 0x80 ? decode(text, cp) : 0;
        if (n == 0) {
            escapeByte(out, b);
            text.remove_prefix(1);
        } else if (unsafe(cp)) {
            for (std::size_t i = 0; i < n; ++i) escapeByte(out, static_cast<unsigned char>(text[i]));
            text.remove_prefix(n);
        } else {
            out.append(text.substr(0, n));
            text.remove_prefix(n);
        }
    }
    out += '\'';
    if (cut) out += "… (" + std::to_string(fullLength) + " bytes)";
    return out;
}

std::string shellWord(std::string_view word) {
    const bool plain = !word.empty() && word.find_first_not_of(
                                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                            "0123456789/._+-,:=@%") == std::string_view::npos;
    if (plain) return std::string(word);
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace cli
