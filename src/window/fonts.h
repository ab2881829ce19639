#pragma once

#include <QFont>
#include <QString>
#include <atomic>
#include <latch>
#include <thread>

#include "presentation/controls.h"

namespace window {

// The font a control asks for: the classic family where it is installed,
// else a free look-alike. Sizes are fixed in device-independent pixels so
// the text keeps its place on the keys at every screen scale.
[[nodiscard]] QFont fontFor(const presentation::FontSpec& spec);

// Reads the installed font families and adds the compiled-in face (with a
// fontconfig rule for what follows it), which every other function here
// needs. Runs on any thread once the application object exists, while no
// other thread looks up a font: start-up does it on a thread of its own.
void loadFonts();

// Makes the fonts ready on a thread of its own, overlapping start-up:
// fontconfig reads its configuration and caches (several ms) from the
// moment this is made, while the toolkit starts; once the application
// object exists, the installed families are listed and the compiled-in faces
// added (loadFonts). The thread touches no widget and no font engine. It has
// ended once finished() returns, and at the latest when this is destroyed,
// whatever way start-up leaves; without an application it lists nothing.
class FontLoadingThread {
public:
    FontLoadingThread();
    ~FontLoadingThread();
    Q_DISABLE_COPY_MOVE(FontLoadingThread)

    // Call once the application object exists.
    void applicationBuilt();
    // Waits for the thread; the fonts are ready when it returns.
    void finished();

private:
    std::latch go_{1};
    std::atomic<bool> applicationExists_{false};
    std::thread thread_;
};

// A warning for the user when no installed font can draw the Chinese
// captions (the window still works), or an empty text.
[[nodiscard]] QString missingFontsWarning();

// The caption a control shows: the backspace key's symbol-font arrow
// becomes a plain erase sign where that font is missing.
[[nodiscard]] QString shownCaption(const presentation::ControlSpec& control);

}  // namespace window
