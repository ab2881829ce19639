#pragma once

#include <QString>
#include <optional>

#include "calculator/keys.h"

class QKeyEvent;

namespace window {

// Keyboard typing, for users who turn it on: the calculator key a key
// press stands for, if any. Digits on the main keys and the keypad,
// + - * x /, Backspace, Escape and Delete for AC, and a letter for each
// function key.
[[nodiscard]] std::optional<calc::KeyId> keyTyped(const QKeyEvent& event);

// The keyboard keys that press a calculator key, for its tooltip: "S",
// "* or X"; empty for keys that have none (關機).
[[nodiscard]] QString typedAs(calc::KeyId id);

// Pasted text that types digit keys: a plain non-negative whole number,
// blanks around it allowed. Anything else types nothing.
[[nodiscard]] std::optional<QString> pastedDigits(const QString& text);

}  // namespace window
