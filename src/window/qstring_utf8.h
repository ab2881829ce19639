#pragma once

#include <QString>
#include <string_view>

namespace window {

// The control table's UTF-8 texts as Qt strings.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace window
