#pragma once

#include <chrono>
#include <string>

namespace app {

enum class Compositor { Decorates, LeavesItToTheApplication, Silent, None };

// The socket of the compositor that WAYLAND_DISPLAY names (under
// XDG_RUNTIME_DIR unless it is a path), or "" when none is named.
[[nodiscard]] std::string compositorSocket();

// What the compositor at that socket says of decorating windows, asked on a
// connection of its own that is closed again; Silent when it takes no
// connection now (its listen queue full) or says nothing within the given
// time (a stopped compositor would otherwise hang start-up), None when
// there is none to ask.
[[nodiscard]] Compositor askCompositor(const std::string& socketPath, std::chrono::milliseconds patience);

}  // namespace app
