#include "window/error_report.h"

#include <QMessageBox>

#include "calculator/controls.h"
#include "window/fonts.h"
#include "window/text.h"

namespace win {
namespace {

QString chineseDescription(rt::ErrorNumber number) {
    switch (number) {
    case rt::ErrorNumber::InvalidArgument: return QStringLiteral("程序呼叫或引數不正確");
    case rt::ErrorNumber::Overflow: return QStringLiteral("溢位");
    case rt::ErrorNumber::DivisionByZero: return QStringLiteral("除以零");
    case rt::ErrorNumber::TypeMismatch: return QStringLiteral("型態不符合");
    }
    return QString::fromUtf8(rt::describe(number));
}

}  // namespace

QString errorReportText(const rt::RuntimeError& error) {
    return QStringLiteral("執行階段錯誤 '%1':\n\n%2").arg(error.code()).arg(chineseDescription(error.number()));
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
