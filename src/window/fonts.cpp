#include "window/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QResource>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "presentation/face_and_caption.h"
#include "presentation/typefaces.h"
#include "window/qstring_utf8.h"

namespace window {
namespace {

// The free Ming look-alike, as the typeface table names it.
constexpr std::string_view kUMing = presentation::kPMingLiU.lookAlikes[1];

// AR PL UMing TW cut down to the Latin-1 letters and the characters the
// window draws, compiled in (scripts/make-font-subset.sh): no start has to
// open and map the 21 MB font collection.
struct MingSubset {
    QString family;
    bool umingFollows = false;  // fontconfig puts the installed UMing next
};

// For a character the subset lacks, Qt asks fontconfig what follows the
// family; this rule makes that the installed UMing. Asked only then, which
// spares every start a font sort for each script; naming UMing as a second
// family in the font would make Qt sort at once. The rule touches no other
// family.
bool umingFollows(const QString& subsetFamily) {
    const QByteArray rule =
        QStringLiteral(R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">)"
                       R"(<fontconfig><alias binding="same"><family>%1</family>)"
                       R"(<accept><family>%2</family></accept></alias></fontconfig>)")
            .arg(subsetFamily.toHtmlEscaped(), qs(kUMing))
            .toUtf8();
    return FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rule.constData()),
                                          FcTrue) == FcTrue;
}

// Adds a compiled-in face (a resource of assets/fonts); its family, or an
// empty text if it would not load.
QString addFace(const QString& resource) {
    // Read in place: the resources are stored uncompressed, and a copy would
    // add to every start's memory.
    const QResource data(resource);
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

const MingSubset& mingSubset() {
    static const MingSubset subset = [] {
        const QString family = addFace(QStringLiteral(":/fonts/jisuanji-ming.ttf"));
        return family.isEmpty() ? MingSubset{} : MingSubset{family, umingFollows(family)};
    }();
    return subset;
}

// DejaVu Sans's erase sign, for the backspace key where neither the symbol
// font nor a look-alike is installed.
const QString& symbolsSubset() {
    static const QString family = addFace(QStringLiteral(":/fonts/jisuanji-symbols.ttf"));
    return family;
}

// Looked up in the list of installed families rather than through
// QFontDatabase::hasFamily, which asks fontconfig for aliases each time and
// was most of the window's start-up cost.
bool installed(std::string_view family) {
    static const QSet<QString> families = [] {
        const QStringList all = QFontDatabase::families();
        return QSet<QString>(all.begin(), all.end());
    }();
    return families.contains(qs(family));
}

bool anyInstalled(const presentation::Typeface& typeface) {
    return installed(typeface.family) || std::any_of(typeface.lookAlikes.begin(), typeface.lookAlikes.end(), installed);
}

presentation::FaceAndCaption faceAndCaptionOf(const presentation::FontSpec& spec, std::string_view caption) {
    return presentation::faceAndCaptionOf(spec, caption, installed);
}

}  // namespace

FontLoadingThread::FontLoadingThread()
    : thread_([this] {
          FcInit();
          go_.wait();
          if (applicationExists_) loadFonts();
      }) {}

FontLoadingThread::~FontLoadingThread() {
    if (thread_.joinable()) {
        if (!applicationExists_) go_.count_down();
        thread_.join();
    }
}

void FontLoadingThread::applicationBuilt() {
    applicationExists_ = true;
    go_.count_down();
}

void FontLoadingThread::finished() {
    if (!applicationExists_) applicationBuilt();
    thread_.join();
}

void loadFonts() {
    installed({});
    mingSubset();
    symbolsSubset();
}

QFont fontFor(const presentation::FontSpec& spec) {
    const presentation::FaceAndCaption drawing = faceAndCaptionOf(spec, {});
    QFont font;
    font.setPixelSize(drawing.pixels);
    font.setBold(drawing.bold);
    if (drawing.condensed) font.setStretch(QFont::Condensed);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QString behind = qs(drawing.typeface->lookAlikes.back());
    if (!drawing.family.empty()) {
        font.setFamily(qs(drawing.family));
    } else if (drawing.typeface->symbol) {
        font.setFamily(symbolsSubset().isEmpty() ? qs(drawing.typeface->lookAlikes.front()) : symbolsSubset());
    } else if (mingSubset().family.isEmpty()) {
        font.setFamily(behind);
    } else if (mingSubset().umingFollows) {
        // UMing's look, from the compiled-in subset even where no Chinese
        // font is installed at all; the installed UMing behind it.
        font.setFamily(mingSubset().family);
    } else {
        font.setFamilies({mingSubset().family, behind});
    }
    return font;
}

QString missingFontsWarning() {
    // Any other Chinese face will do for the fallback; only asked when the
    // usual ones are missing, since it inspects every installed font.
    const bool chinese = anyInstalled(presentation::kPMingLiU) || anyInstalled(presentation::kMingLiU) ||
                         !QFontDatabase::families(QFontDatabase::TraditionalChinese).isEmpty();
    const bool displayFace = anyInstalled(presentation::kImpact);
    if (chinese && displayFace) return {};
    if (displayFace) {
        return QStringLiteral(
            "no Traditional Chinese font is installed: the window draws its own captions, but other Chinese text "
            "(tooltips) shows as empty boxes; install the package fonts-arphic-uming");
    }
    if (chinese) {
        return QStringLiteral(
            "neither Impact nor DejaVu Sans is installed: the display and AC are drawn in a stand-in face; "
            "install the package fonts-dejavu-core");
    }
    return QStringLiteral(
        "no Traditional Chinese font and neither Impact nor DejaVu Sans is installed: the window draws its own "
        "captions, but the display and AC in a stand-in face, and other Chinese text (tooltips) shows as empty "
        "boxes; install the packages fonts-arphic-uming fonts-dejavu-core");
}

QString shownCaption(const presentation::ControlSpec& control) {
    return qs(faceAndCaptionOf(control.font, control.caption()).caption);
}

}  // namespace window
