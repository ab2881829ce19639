#pragma once

#include <QString>
#include <memory>

#include "runtime/runtime_error.h"

class QMessageBox;
class QWidget;

namespace win {

// "執行階段錯誤 '11':\n\n除以零"
[[nodiscard]] QString errorReportText(const rt::RuntimeError& error);

// The report box of a key's run-time error, in the window's own font and
// direction, so it looks the same in every locale.
[[nodiscard]] std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const rt::RuntimeError& error);

// Shows the report modally; the calculator goes on once it is dismissed.
void showErrorReport(QWidget* parent, const rt::RuntimeError& error);

}  // namespace win
