#include "window/fonts.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "window/text.h"

namespace win {
namespace {

constexpr std::string_view kSymbolFont = "Wingdings 3";

// Looked up in the list of installed families rather than through
// QFontDatabase::hasFamily, which asks fontconfig for aliases each time and
// was most of the window's start-up cost.
bool installed(const QString& family) {
    static const QSet<QString> families = [] {
        const QStringList all = QFontDatabase::families();
        return QSet<QString>(all.begin(), all.end());
    }();
    return families.contains(family);
}

// The first installed family of a list of look-alikes, else the first.
QString firstInstalled(const QStringList& candidates) {
    for (const QString& family : candidates) {
        if (installed(family)) return family;
    }
    return candidates.front();
}

// Ming-style faces for the Traditional Chinese fonts; AR PL UMing is the
// free one Debian ships.
const QStringList& newMingFamilies() {
    static const QStringList families{QStringLiteral("新細明體"), QStringLiteral("PMingLiU"),
                                      QStringLiteral("AR PL UMing TW")};
    return families;
}
const QStringList& mingFamilies() {
    static const QStringList families{QStringLiteral("細明體"), QStringLiteral("MingLiU"),
                                      QStringLiteral("AR PL UMing TW")};
    return families;
}

QString familyFor(std::string_view family) {
    if (family.empty() || family == "新細明體") return firstInstalled(newMingFamilies());
    if (family == "細明體") return firstInstalled(mingFamilies());
    return qs(family);
}

// Asks for the symbol font on a machine that lacks it.
bool symbolFontMissing(std::string_view family) { return family == kSymbolFont && !installed(qs(kSymbolFont)); }

// Points at 96 dots per inch, the classic screen the design was drawn on.
int pixelSizeOf(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace

QFont fontFor(const calc::FontSpec& spec) {
    QFont font;
    font.setPixelSize(pixelSizeOf(spec.points));
    font.setBold(spec.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (spec.family == "Impact" && !installed(QStringLiteral("Impact"))) {
        // A heavy condensed sans in Impact's place.
        font.setFamily(firstInstalled({"DejaVu Sans Condensed", "DejaVu Sans"}));
        font.setStretch(QFont::Condensed);
        font.setBold(true);
    } else if (symbolFontMissing(spec.family)) {
        font.setFamily(firstInstalled({"DejaVu Sans", "Noto Sans Symbols"}));
    } else {
        font.setFamily(familyFor(spec.family));
    }
    return font;
}

QString missingFontsWarning() {
    const auto anyInstalled = [](const QStringList& families) {
        return std::any_of(families.begin(), families.end(), installed);
    };
    if (anyInstalled(newMingFamilies()) || anyInstalled(mingFamilies())) return {};
    // Any other Chinese face will do for the fallback; only asked when the
    // usual ones are missing, since it inspects every installed font.
    if (!QFontDatabase::families(QFontDatabase::TraditionalChinese).isEmpty()) return {};
    return QStringLiteral(
        "no Traditional Chinese font is installed, so the Chinese captions show as empty boxes; "
        "install the package fonts-arphic-uming");
}

QString shownCaption(const calc::ControlSpec& control) {
    if (symbolFontMissing(control.font.family)) return QStringLiteral("⌫");
    return qs(control.caption());
}

}  // namespace win
