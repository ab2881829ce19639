#include "window/label_caption.h"

#include <QAccessible>
#include <QFontMetrics>

namespace win {

void LabelCaption::setText(std::string text) {
    const QString before = label_->text();
    const QString after = QString::fromStdString(text);
    label_->setText(after);
    // QLabel leaves half an x of indent inside its frame.
    const QFontMetrics metrics(label_->font());
    const int room = label_->contentsRect().width() - metrics.horizontalAdvance(QLatin1Char('x'));
    label_->setToolTip(metrics.horizontalAdvance(after) > room ? after : QString());
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(label_, 0, before, after);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace win
