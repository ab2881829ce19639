/*
 * Calls faceAndCaptionOf once per row of a table and checks the family, bold and condensed flags,
 * caption and pixel size it returns. Each row gives the installed families to the function only
 * through a lambda that answers whether a name is present, so a row fixes the machine's fonts
 * without touching the system.
 */
#include "presentation/face_and_caption.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using presentation::FontSpec;

struct Case {
    std::set<std::string_view> installed;
    FontSpec font;
    std::string_view caption;
    std::string_view family;  // empty: the program's own face
    bool bold, condensed;
    std::string_view shown;
};

// One decision for the window and the page: which family draws a text, and
// what it shows, on a machine with these fonts.
TEST(FaceAndCaption, ChoosesTheFaceAndCaptionForTheFontsInstalled) {
    const std::set<std::string_view> none, dejavu{"DejaVu Sans", "DejaVu Sans Condensed"},
        uming{"AR PL UMing TW", "DejaVu Sans", "DejaVu Sans Condensed"},
        classic{"新細明體", "細明體", "Impact", "Wingdings 3"};
    const FontSpec impact = presentation::font::Impact(27.75), ming = presentation::font::ming(15.75);
    const FontSpec symbol{&presentation::kWingdings3, 21.75, true}, pmingliu{&presentation::kPMingLiU, 9, false};
    // Each font keeps its family on the classic set. Without it, Impact becomes DejaVu Sans
    // Condensed, bold and condensed, even with nothing installed. Wingdings 3 becomes DejaVu Sans,
    // or the empty family, and its ^ is shown as ⌫.
    const Case cases[] = {
        {classic, impact, "5+", "Impact", false, false, "5+"},
        {classic, symbol, "^", "Wingdings 3", true, false, "^"},
        {classic, ming, "7", "新細明體", false, false, "7"},
        {dejavu, impact, "5+", "DejaVu Sans Condensed", true, true, "5+"},
        {none, impact, "5+", "DejaVu Sans Condensed", true, true, "5+"},
        {dejavu, symbol, "^", "DejaVu Sans", true, false, "⌫"},
        {none, symbol, "^", "", true, false, "⌫"},
        {uming, ming, "7", "", false, false, "7"},  // the compiled-in cut, UMing behind it
        {none, ming, "7", "", false, false, "7"},
        {{"PMingLiU", "AR PL UMing TW"}, pmingliu, "關機", "PMingLiU", false, false, "關機"},
    };
    for (const Case& c : cases) {
        const presentation::FaceAndCaption d = presentation::faceAndCaptionOf(
            c.font, c.caption, [&](std::string_view f) { return c.installed.contains(f); });
        // Names the family asked for and the installed count, so a failing row can be told apart
        // from the others.
        const std::string what =
            std::string(c.font.typeface->family) + " with " + std::to_string(c.installed.size()) + " fonts";
        EXPECT_EQ(d.family, c.family) << what;
        EXPECT_EQ(d.bold, c.bold) << what;
        EXPECT_EQ(d.condensed, c.condensed) << what;
        EXPECT_EQ(d.caption, c.shown) << what;
        // The pixel size is not part of a row: every row must give what pixelSize makes of the
        // font's points.
        EXPECT_EQ(d.pixels, presentation::pixelSize(c.font.points)) << what;
    }
}

}  // namespace
