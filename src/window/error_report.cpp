#include "window/error_report.h"

#include <QMessageBox>

#include "calculator/controls.h"
#include "calculator/error_text.h"
#include "window/fonts.h"
#include "window/text.h"

namespace win {
QString errorReportText(const rt::RuntimeError& error) {
    return QString::fromStdString(calc::errorReportText(error.number()));
}

std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const rt::RuntimeError& error) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, qs(calc::kTitle), errorReportText(error),
                                             QMessageBox::Ok, parent);
    // The application's font would follow the locale's language, and so
    // would its fallback for the Chinese text.
    box->setFont(fontFor(calc::font::Default));
    box->setLayoutDirection(Qt::LeftToRight);
    return box;
}

void showErrorReport(QWidget* parent, const rt::RuntimeError& error) { makeErrorReport(parent, error)->exec(); }

}  // namespace win
