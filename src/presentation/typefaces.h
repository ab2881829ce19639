#pragma once

#include <array>
#include <cmath>
#include <string_view>

namespace presentation {

// The classic fonts the design asks for, and free look-alikes for machines
// without them (the first one installed wins). Every front end draws with
// these: the window through fontconfig, the page as CSS font stacks.
struct Typeface {
    std::string_view family;                     // as the design names it
    std::array<std::string_view, 2> lookAlikes;  // tried after the family itself
    bool heavyCondensed;                         // a look-alike is drawn bold and condensed, as Impact is
    bool symbol;                                 // where it is missing, the caption changes too
};

// What the backspace key shows where the symbol font is missing.
inline constexpr std::string_view kBackspaceWithoutSymbolFont = "⌫";

inline constexpr std::array<Typeface, 4> kTypefaces{{
    {"新細明體", {"PMingLiU", "AR PL UMing TW"}, false, false},
    {"細明體", {"MingLiU", "AR PL UMing TW"}, false, false},
    {"Impact", {"DejaVu Sans Condensed", "DejaVu Sans"}, true, false},
    {"Wingdings 3", {"DejaVu Sans", "Noto Sans Symbols"}, false, true},
}};
// The typefaces by name, for the control table.
inline constexpr const Typeface& kPMingLiU = kTypefaces[0];  // also the window's default font
inline constexpr const Typeface& kMingLiU = kTypefaces[1];
inline constexpr const Typeface& kImpact = kTypefaces[2];
inline constexpr const Typeface& kWingdings3 = kTypefaces[3];

// Points at 96 dots per inch, the classic screen the design was drawn on,
// in whole pixels.
inline int pixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace presentation
