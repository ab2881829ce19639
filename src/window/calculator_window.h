#pragma once

#include <QWidget>
#include <string_view>

#include "calculator/keys.h"
#include "window/label_caption.h"

class QAbstractButton;
class QLabel;

namespace win {

// The calculator's one window, built from the control table.
class CalculatorWindow final : public QWidget {
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    [[nodiscard]] calc::Form1& form() noexcept { return form_; }
    [[nodiscard]] QLabel* display() const noexcept { return display_; }
    // A key by its control name and array index, e.g. ("Command1", 7).
    [[nodiscard]] QAbstractButton* key(std::string_view name, int index = -1) const;

private:
    void press(calc::Handler handler);

    LabelCaption caption_;
    calc::Form1 form_;
    QLabel* display_ = nullptr;
};

// The object name a control gets: "Command17", or "Command1_7" in an array.
[[nodiscard]] QString objectNameOf(std::string_view name, int index);

}  // namespace win
