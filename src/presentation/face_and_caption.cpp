/*
 * Chooses the family, pixel size, weight and caption for a control's text, given a predicate that
 * says which families are installed.
 */
#include "presentation/face_and_caption.h"

#include <algorithm>

namespace presentation {

FaceAndCaption faceAndCaptionOf(const FontSpec& font, std::string_view caption, const Installed& installed) {
    const Typeface& typeface = *font.typeface;
    // Starts from the design's own family. Size 20.25 points gives 20.25 × 96 / 72 = 27 pixels.
    FaceAndCaption drawing{&typeface, typeface.family, pixelSize(font.points), font.bold, false, caption};
    if (installed(typeface.family)) return drawing;
    // Look-alikes are tried in list order, and the first installed one wins.
    const auto* lookAlike = std::find_if(typeface.lookAlikes.begin(), typeface.lookAlikes.end(), installed);
    const bool found = lookAlike != typeface.lookAlikes.end();
    if (typeface.heavyCondensed) {
        // An unknown family makes the toolkit stand in with a sans face.
        drawing.family = found ? *lookAlike : typeface.lookAlikes.front();
        drawing.bold = drawing.condensed = true;
    } else if (typeface.symbol) {
        drawing.family = found ? *lookAlike : std::string_view();
        drawing.caption = kBackspaceWithoutSymbolFont;
    } else {
        // The last look-alike is never chosen here; an empty family selects the program's own
        // face.
        drawing.family = found && *lookAlike != typeface.lookAlikes.back() ? *lookAlike : std::string_view();
    }
    return drawing;
}

}  // namespace presentation
