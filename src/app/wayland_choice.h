#pragma once

#include <chrono>

namespace app {

enum class Compositor { Decorates, LeavesItToTheApplication, Silent, None };

// What the compositor at WAYLAND_DISPLAY says of decorating windows, asked
// on a connection of its own that is closed again; Silent when it says
// nothing within the given time (a stopped compositor would otherwise hang
// start-up), None when there is none to ask.
[[nodiscard]] Compositor askCompositor(std::chrono::milliseconds patience);

// On a Wayland desktop that leaves window decorations to the application
// (GNOME, Weston), the toolkit draws its own title bar there, with minimize
// and maximize buttons even on a fixed-size window. Through XWayland the
// desktop's window manager decorates the window instead, with a close box
// only, as on X11. So, unless the user has chosen a platform, the window
// goes through XWayland when it is there and the compositor does not
// decorate windows itself; desktops that do (KDE, sway) keep the native
// Wayland window and decide.
// Qt 6.4 (Debian 12) and 6.8 (Debian 13) alike draw such a title bar:
// without this, the window on a headless Weston comes up as a Wayland
// window with it, on both.
// A compositor that does not answer is left for XWayland too, with a
// warning on stderr.
void preferDesktopDecorations(std::chrono::milliseconds patience);

}  // namespace app
