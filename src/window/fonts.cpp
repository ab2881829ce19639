#include "window/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace win {
namespace {

constexpr std::string_view kSymbolFont = "Wingdings 3";

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool installed(std::string_view family) { return QFontDatabase::hasFamily(qs(family)); }

// Ming-style faces for the Traditional Chinese fonts; AR PL UMing is the
// free one Debian ships.
QStringList familiesFor(std::string_view family) {
    if (family.empty() || family == "新細明體") return {"新細明體", "PMingLiU", "AR PL UMing TW"};
    if (family == "細明體") return {"細明體", "MingLiU", "AR PL UMing TW"};
    return {qs(family)};
}

}  // namespace

int pixelSizeOf(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont fontFor(const FontSpec& spec) {
    QFont font;
    font.setPixelSize(pixelSizeOf(spec.points));
    font.setBold(spec.bold);
    if (spec.family == "Impact" && !installed("Impact")) {
        // A heavy condensed sans in Impact's place.
        font.setFamilies({"DejaVu Sans Condensed", "DejaVu Sans"});
        font.setStretch(QFont::Condensed);
        font.setBold(true);
    } else if (spec.family == kSymbolFont && !installed(kSymbolFont)) {
        font.setFamilies({"DejaVu Sans", "Noto Sans Symbols"});
    } else {
        font.setFamilies(familiesFor(spec.family));
    }
    return font;
}

QString shownCaption(const ControlSpec& control) {
    if (control.font.family == kSymbolFont && !installed(kSymbolFont)) return QStringLiteral("⌫");
    return qs(control.caption);
}

}  // namespace win
