#pragma once

#include <QLabel>

#include "calculator/caption.h"

namespace win {

// The display text lives in the label itself; nothing else holds a copy.
// Each change also updates the tooltip (the whole text, when it is cut off
// at the right edge) and tells screen readers what changed.
class LabelCaption final : public calc::Caption {
public:
    void attach(QLabel* label) { label_ = label; }
    [[nodiscard]] std::string text() const override { return label_->text().toStdString(); }
    void setText(std::string text) override;

private:
    QLabel* label_ = nullptr;
};

}  // namespace win
