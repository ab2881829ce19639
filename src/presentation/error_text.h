#pragma once

#include <string>

#include "runtime/runtime_error.h"

namespace presentation {

// The text of the error report every front end shows, in the classic
// program's words: "執行階段錯誤 '11':\n\n除以零".
[[nodiscard]] std::string errorReportText(rt::ErrorNumber number);

}  // namespace presentation
