#pragma once

#include <QFont>
#include <QString>

#include "calculator/controls.h"

namespace win {

// The font a control asks for: the classic family where it is installed,
// else a free look-alike. Sizes are fixed in device-independent pixels so
// the text keeps its place on the keys at every screen scale.
[[nodiscard]] QFont fontFor(const calc::FontSpec& spec);

// Reads the installed font families and adds the compiled-in face (with a
// fontconfig rule for what follows it), which every other function here
// needs. Runs on any thread once the application object exists, while no
// other thread looks up a font: start-up does it on a thread of its own.
void loadFonts();

// A warning for the user when no installed font can draw the Chinese
// captions (the window still works), or an empty text.
[[nodiscard]] QString missingFontsWarning();

// The caption a control shows: the backspace key's symbol-font arrow
// becomes a plain erase sign where that font is missing.
[[nodiscard]] QString shownCaption(const calc::ControlSpec& control);

}  // namespace win
