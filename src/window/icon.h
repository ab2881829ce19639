#pragma once

#include <QIcon>

namespace window {

// The program's icon: a tilted white window with a cyan title bar.
[[nodiscard]] QIcon programIcon();

}  // namespace window
