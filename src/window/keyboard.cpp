#include "window/keyboard.h"

#include <QKeyEvent>
#include <QStringList>
#include <string_view>

#include "presentation/typing.h"
#include "window/qstring_utf8.h"

namespace window {
namespace {

// The Qt key of a typed key's name: a character's key is its upper case.
Qt::Key qtKey(std::string_view name) {
    if (name == "Backspace") return Qt::Key_Backspace;
    if (name == "Escape") return Qt::Key_Escape;
    if (name == "Delete") return Qt::Key_Delete;
    return static_cast<Qt::Key>(QChar(QLatin1Char(name.front())).toUpper().unicode());
}

// A whole number this long is no number a user types; pasting it would
// only freeze the window.
constexpr qsizetype kLongestPaste = 4096;

}  // namespace

std::optional<calc::KeyId> keyTyped(const QKeyEvent& event) {
    // Shift is part of typing + and * on many layouts; Ctrl, Alt and Meta
    // belong to other shortcuts.
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) return std::nullopt;
    for (const presentation::TypedKey& t : presentation::kTypedKeys) {
        if (qtKey(t.name) == event.key()) return t.id;
    }
    return std::nullopt;
}

QString typedAs(calc::KeyId id) {
    QStringList names;
    for (const presentation::TypedKey& t : presentation::kTypedKeys) {
        if (t.id == id) names << qs(t.label);
    }
    return names.join(qs(presentation::kTypedOr));
}

std::optional<QString> pastedDigits(const QString& text) {
    QString number = text.trimmed();  // not const: returned by move
    if (number.isEmpty() || number.size() > kLongestPaste) return std::nullopt;
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    }
    return number;
}

}  // namespace window
