#pragma once

#include <QLabel>
#include <optional>
#include <string>

#include "calculator/caption.h"

namespace window {

// The display text lives in the label itself; nothing else holds a copy.
// Each change also updates the tooltip (the whole text, when it is cut off
// at the right edge) and tells screen readers what changed.
class LabelCaption final : public calc::Caption {
public:
    void attach(QLabel* label) { label_ = label; }
    [[nodiscard]] std::string text() const override { return held_ ? *held_ : label_->text().toStdString(); }
    void setText(std::string text) override;
    void append(char c) override;

    // Between these the text is held here and the label changes once, at
    // the end: a paste of thousands of digits costs what it adds, not that
    // times the display's whole length.
    void holdChanges() { held_ = label_->text().toStdString(); }
    void showHeldChanges();

private:
    void show(const QString& after);

    QLabel* label_ = nullptr;
    std::optional<std::string> held_;
};

}  // namespace window
