/*
 * Builds one JSON object for the page by appending to a single string: the top-level texts, the
 * pixel scale, the client size and two colours, then a "typing" array from the typed-key table and
 * a "controls" array from the control table. Each append helper writes a quoted name, a colon, a
 * value and a trailing comma, and closeObject drops the last comma before closing, so no object or
 * array ends with one. For each control the face and shown caption come from faceAndCaptionOf,
 * given the carried predicate, and faceFor turns that into a face name.
 */
#include "web/layout_json.h"

#include <array>
#include <string_view>

#include "presentation/controls.h"
#include "presentation/face_and_caption.h"
#include "presentation/typefaces.h"
#include "presentation/typing.h"

namespace web {
namespace {

// The table's texts are the program's own, but escape them as any JSON.
void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Quote and backslash are the two printable characters JSON requires to be escaped, each
        // by a preceding backslash.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr std::string_view kHex = "0123456789abcdef";
            out += "\\u00";
            out += kHex[static_cast<unsigned char>(c) >> 4U];
            out += kHex[static_cast<unsigned char>(c) & 0xFU];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendField(std::string& out, std::string_view name, std::string_view text) {
    appendString(out, name);
    out += ':';
    appendString(out, text);
    out += ',';
}

void appendField(std::string& out, std::string_view name, long number) {
    appendString(out, name);
    // Written bare as a JSON number, e.g. "twipsPerPixel":15, for the scale.
    out += ':' + std::to_string(number) + ',';
}

void appendColour(std::string& out, std::string_view name, presentation::Colour colour) {
    appendString(out, name);
    // A colour goes out as a three-element array in red, green, blue order.
    out += ":[" + std::to_string(colour.red) + ',' + std::to_string(colour.green) + ',' + std::to_string(colour.blue) +
           "],";
}

void closeObject(std::string& out, char close) {
    // Callers always open with '{' or '[' first, so out is never empty here; for an empty list "["
    // has no comma to drop and becomes "[]".
    if (out.back() == ',') out.pop_back();
    out += close;
}

// The page draws with its own faces, whatever the device has: the program's
// cuts of the Ming and symbol faces, and a cut of DejaVu Sans Condensed Bold
// that stands for the look-alike of the display's face.
constexpr std::string_view kDisplayLookAlike = presentation::kImpact.lookAlikes.front();
// True only for the display face's first look-alike family.
bool carried(std::string_view family) { return family == kDisplayLookAlike; }

// The face's file under assets/fonts/web/, without .woff2: also its name in
// the page.
std::string_view faceFor(const presentation::FaceAndCaption& drawing) {
    // The display's look-alike gets its own face; every other drawing goes to the symbol or the
    // Ming face by its typeface's symbol flag.
    if (drawing.family == kDisplayLookAlike) return "jisuanji-display";
    return drawing.typeface->symbol ? "jisuanji-symbols" : "jisuanji-ming";
}

}  // namespace

std::string layoutJson() {
    std::string out = "{";
    appendField(out, "title", presentation::kTitle);
    appendField(out, "displayDescription", presentation::kDisplayDescription);
    appendField(out, "reportButton", presentation::kReportButton);
    appendField(out, "copyItem", presentation::kCopyItem);
    appendField(out, "typingItem", presentation::kTypingItem);
    appendField(out, "typedTooltip", presentation::kTypedTooltip);
    appendField(out, "typedOr", presentation::kTypedOr);
    appendField(out, "twipsPerPixel", presentation::kTwipsPerPixel);
    appendField(out, "width", presentation::kClientWidth);
    appendField(out, "height", presentation::kClientHeight);
    appendColour(out, "displayColour", presentation::kDisplayBackground);
    appendColour(out, "displayTextColour", presentation::kDisplayText);

    out += "\"typing\":[";
    for (const presentation::TypedKey& t : presentation::kTypedKeys) {
        out += '{';
        appendField(out, "name", t.name);
        appendField(out, "key", static_cast<long>(t.id));
        appendField(out, "label", t.label);
        closeObject(out, '}');
        // Every element is followed by a comma; closeObject below removes the last one.
        out += ',';
    }
    closeObject(out, ']');
    // Separates the typing array from the controls key that follows.
    out += ',';

    out += "\"controls\":[";
    for (const presentation::ControlSpec& c : presentation::kControls) {
        out += '{';
        static constexpr std::array<std::string_view, 3> kRoles{"key", "display", "banner"};
        // The role's underlying value indexes these names, so they follow the enum's order; a
        // value above 2 makes at() throw std::out_of_range.
        appendField(out, "role", kRoles.at(static_cast<std::size_t>(c.role)));
        appendField(out, "name", c.name);
        appendField(out, "index", c.index);
        appendField(out, "caption", c.caption());
        const presentation::FaceAndCaption drawing = presentation::faceAndCaptionOf(c, carried);
        appendField(out, "shown", drawing.caption);
        appendField(out, "face", faceFor(drawing));
        // Non-key controls get -1, so the page can tell a key's number from no key.
        appendField(out, "key", c.isKey() ? static_cast<long>(calc::idOf(*c.key)) : -1L);
        appendField(out, "left", c.left);
        appendField(out, "top", c.top);
        appendField(out, "width", c.width);
        appendField(out, "height", c.height);
        appendField(out, "pixels", drawing.pixels);
        appendField(out, "tabIndex", c.tabIndex);
        appendField(out, "accessibleName", c.accessibleName);
        closeObject(out, '}');
        out += ',';
    }
    closeObject(out, ']');
    // The last append was ']', not a comma, so the object is closed directly.
    out += '}';
    return out;
}

}  // namespace web
