#pragma once

#include <QString>
#include <string_view>

#include "window/qstring_utf8.h"

namespace window {

// The calculator window's own object name, as the form is named.
inline constexpr QLatin1String kFormObjectName("Form1");

// The object name a control gets: "Command17", or "Command1_7" in an array.
[[nodiscard]] inline QString objectNameOf(std::string_view name, int index) {
    return index < 0 ? qs(name) : qs(name) + QLatin1Char('_') + QString::number(index);
}

}  // namespace window
