#pragma once

#include <QString>

#include "runtime/runtime_error.h"

class QWidget;

namespace win {

// "執行階段錯誤 '11':\n\n除以零"
[[nodiscard]] QString errorReportText(const rt::RuntimeError& error);

// The modal report a key's run-time error shows; the calculator goes on
// once it is dismissed.
void showErrorReport(QWidget* parent, const rt::RuntimeError& error);

}  // namespace win
