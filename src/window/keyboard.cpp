#include "window/keyboard.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <array>

namespace gui {
namespace {

using enum calc::KeyId;

struct Typed {
    Qt::Key key;
    calc::KeyId id;
};

// clang-format off
constexpr std::array<Typed, 27> kTyped{{
    {Qt::Key_0, Digit0}, {Qt::Key_1, Digit1}, {Qt::Key_2, Digit2}, {Qt::Key_3, Digit3}, {Qt::Key_4, Digit4},
    {Qt::Key_5, Digit5}, {Qt::Key_6, Digit6}, {Qt::Key_7, Digit7}, {Qt::Key_8, Digit8}, {Qt::Key_9, Digit9},
    {Qt::Key_Plus, Add}, {Qt::Key_Minus, Subtract}, {Qt::Key_Asterisk, Multiply}, {Qt::Key_X, Multiply},
    {Qt::Key_Slash, Divide},
    {Qt::Key_Backspace, Backspace}, {Qt::Key_Escape, Clear}, {Qt::Key_Delete, Clear},
    {Qt::Key_S, Sin}, {Qt::Key_C, Cos}, {Qt::Key_T, Tan}, {Qt::Key_L, Log},
    {Qt::Key_R, SquareRoot},  // root
    {Qt::Key_Q, Square},      // quadratum
    {Qt::Key_N, Sign},        // negate
    {Qt::Key_H, Hex}, {Qt::Key_O, Oct},
}};
// clang-format on

// A whole number this long is no number a user types; pasting it would
// only freeze the window.
constexpr qsizetype kLongestPaste = 4096;

}  // namespace

std::optional<calc::KeyId> keyTyped(const QKeyEvent& event) {
    // Shift is part of typing + and * on many layouts; Ctrl, Alt and Meta
    // belong to other shortcuts.
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) return std::nullopt;
    for (const Typed& t : kTyped) {
        if (t.key == event.key()) return t.id;
    }
    return std::nullopt;
}

QString typedAs(calc::KeyId id) {
    QStringList names;
    for (const Typed& t : kTyped) {
        if (t.id == id) names << QKeySequence(t.key).toString(QKeySequence::NativeText);
    }
    return names.join(QStringLiteral(" 或 "));
}

std::optional<QString> pastedDigits(const QString& text) {
    QString number = text.trimmed();  // not const: returned by move
    if (number.isEmpty() || number.size() > kLongestPaste) return std::nullopt;
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    }
    return number;
}

}  // namespace gui
