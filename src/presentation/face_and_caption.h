#pragma once

#include <functional>
#include <string_view>

#include "presentation/controls.h"

namespace presentation {

// How a text is drawn on a machine with the given font families installed:
// one decision for every front end.
// - A typeface that is installed is used as it is.
// - For Impact, the first installed look-alike, drawn bold and condensed.
// - For the symbol font, the first installed look-alike, or the program's
//   own face; the caption becomes kBackspaceWithoutSymbolFont.
// - For the Ming faces, an installed look-alike other than AR PL UMing TW
//   (PMingLiU, MingLiU), else the program's own cut of UMing, with the
//   installed UMing behind it for any character it lacks.
struct FaceAndCaption {
    const Typeface* typeface;
    std::string_view family;  // empty: the program's own face of the typeface
    int pixels;
    bool bold;
    bool condensed;
    std::string_view caption;
};

using Installed = std::function<bool(std::string_view family)>;

[[nodiscard]] FaceAndCaption faceAndCaptionOf(const FontSpec& font, std::string_view caption,
                                              const Installed& installed);
[[nodiscard]] inline FaceAndCaption faceAndCaptionOf(const ControlSpec& control, const Installed& installed) {
    return faceAndCaptionOf(control.font, control.caption(), installed);
}

}  // namespace presentation
