#pragma once

namespace window {

// Screen readers see the window as a frame, and read the display through
// the text interface, following its changes. Installed once, before the
// first window is shown.
void installAccessibility();

}  // namespace window
