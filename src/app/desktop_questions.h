#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace app {

// Asks each question in a child process of its own and gives the answers
// (one byte each) in order; a question not answered by the deadline has
// its child killed and no answer, one whose child could not be started or
// died has none either. Nothing a question does, a call that never returns
// included, holds the caller past the deadline. For a process with one
// thread: the children run on after a fork.
[[nodiscard]] std::vector<std::optional<char>> askInChildren(const std::vector<std::function<char()>>& questions,
                                                             std::chrono::milliseconds deadline);

// What start-up must know of the desktop before the window exists, and
// what it does about it:
// - A session bus (DBUS_SESSION_BUS_ADDRESS, or else the user's bus in
//   XDG_RUNTIME_DIR, as the toolkit would find it) that takes the connection but
//   does not answer would hang start-up, since the toolkit's accessibility
//   bridge waits on it with no time limit; one whose address the toolkit
//   would block on or misread is as bad. Either is left out, with a warning
//   (and so screen readers cannot follow the window).
// - On a Wayland desktop that leaves window decorations to the application
//   (GNOME, Weston), the toolkit draws its own title bar, with minimize and
//   maximize buttons even on a fixed-size window; through XWayland the
//   desktop's window manager decorates the window instead, with a close box
//   only, as on X11. So, unless the user has chosen a platform, the window
//   goes through XWayland when it is there and the compositor does not
//   decorate windows itself; desktops that do (KDE, sway) keep the native
//   Wayland window. A compositor that does not answer is left for XWayland,
//   with a warning; with no X display either, there is no display to use.
// Both questions are asked at once, each in a child process, and answered
// within the patience allowed or taken as not answered. False, with a
// message on stderr, when no usable display is left.
[[nodiscard]] bool settleDesktop(bool platformChosen, std::chrono::milliseconds patience);

}  // namespace app
