#pragma once

#include <QLabel>

#include "calculator/caption.h"

namespace win {

// The display text lives in the label itself; nothing else holds a copy.
class LabelCaption final : public calc::Caption {
public:
    void attach(QLabel* label) { label_ = label; }
    [[nodiscard]] std::string text() const override { return label_->text().toStdString(); }
    void setText(const std::string& text) override { label_->setText(QString::fromStdString(text)); }

private:
    QLabel* label_ = nullptr;
};

}  // namespace win
