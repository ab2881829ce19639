#include "window/fonts.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>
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
QString familyFor(std::string_view family) {
    if (family.empty() || family == "新細明體") return firstInstalled({"新細明體", "PMingLiU", "AR PL UMing TW"});
    if (family == "細明體") return firstInstalled({"細明體", "MingLiU", "AR PL UMing TW"});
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

QString shownCaption(const calc::ControlSpec& control) {
    if (symbolFontMissing(control.font.family)) return QStringLiteral("⌫");
    return qs(control.caption());
}

}  // namespace win
