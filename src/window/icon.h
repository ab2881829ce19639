#pragma once

#include <QIcon>

namespace gui {

// The program's icon: a tilted white window with a cyan title bar.
[[nodiscard]] QIcon programIcon();

}  // namespace gui
