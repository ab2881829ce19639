#include "calculator/quoted.h"

namespace calc {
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

// C1 controls, and the invisible format characters: the marks that reorder
// what a terminal shows, and those that show nothing at all (a zero-width
// space or a byte-order mark would make '5' look like a valid key).
bool unsafe(char32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0xAD || cp == 0x061C || cp == 0x180E || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF ||
           (cp >= 0xFFF9 && cp <= 0xFFFB) || (cp >= 0xE0000 && cp <= 0xE007F);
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

}  // namespace calc
