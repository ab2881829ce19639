#pragma once

#include <array>
#include <cmath>
#include <string_view>

namespace calc {

// The classic fonts the design asks for, and free look-alikes for machines
// without them (the first one installed wins). Every front end draws with
// these: the window through fontconfig, the page as CSS font stacks.
struct Typeface {
    std::string_view family;                     // as the design names it
    std::array<std::string_view, 2> lookAlikes;  // tried after the family itself
    bool heavyCondensed;                         // a look-alike is drawn bold and condensed, as Impact is
};

inline constexpr std::string_view kSymbolFont = "Wingdings 3";
// What the backspace key shows where the symbol font is missing.
inline constexpr std::string_view kBackspaceWithoutSymbolFont = "⌫";

inline constexpr std::array<Typeface, 4> kTypefaces{{
    {"新細明體", {"PMingLiU", "AR PL UMing TW"}, false},  // also the window's default font
    {"細明體", {"MingLiU", "AR PL UMing TW"}, false},
    {"Impact", {"DejaVu Sans Condensed", "DejaVu Sans"}, true},
    {kSymbolFont, {"DejaVu Sans", "Noto Sans Symbols"}, false},
}};

// The typeface of a family the design names; the empty family (the
// window's default font) is 新細明體.
constexpr const Typeface& typefaceOf(std::string_view family) {
    for (const Typeface& t : kTypefaces) {
        if (t.family == family) return t;
    }
    return kTypefaces.front();
}

// Points at 96 dots per inch, the classic screen the design was drawn on,
// in whole pixels.
inline int pixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace calc
