#include "window/label_caption.h"

#include <QAccessible>
#include <QFontMetrics>
#include <algorithm>
#include <utility>

namespace window {

void LabelCaption::setText(std::string text) {
    if (held_) {
        *held_ = std::move(text);
        return;
    }
    show(QString::fromStdString(text));
}

void LabelCaption::append(char c) {
    if (held_) {
        held_->push_back(c);
    } else {
        Caption::append(c);
    }
}

void LabelCaption::showHeldChanges() {
    if (!held_) return;
    const QString after = QString::fromStdString(*held_);
    held_.reset();
    if (after != label_->text()) show(after);
}

void LabelCaption::show(const QString& after) {
    const QString before = label_->text();
    label_->setText(after);
    // QLabel leaves half an x of indent inside its frame.
    const QFontMetrics metrics(label_->font());
    const int room = label_->contentsRect().width() - metrics.horizontalAdvance(QLatin1Char('x'));
    // Longer than the room holds even in the narrowest character, or
    // measured: a pasted number can be hundreds of thousands long.
    int narrowest = metrics.horizontalAdvance(after.isEmpty() ? QLatin1Char('x') : after.front());
    for (const QChar c : QStringLiteral("0123456789.,E+-x/ABCDEF"))
        narrowest = std::min(narrowest, metrics.horizontalAdvance(c));
    const qsizetype fits = room / std::max(1, narrowest) + 1;
    const bool cut = after.size() > fits || metrics.horizontalAdvance(after) > room;
    label_->setToolTip(cut ? after : QString());
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(label_, 0, before, after);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace window
