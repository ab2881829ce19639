#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string_view>

#include "calculator/keys.h"
#include "window/error_report.h"
#include "window/label_caption.h"

class QAction;
class QLabel;
class QMenu;

namespace window {

// The calculator's one window, built from the control table.
//
// By default it handles no key events of its own: Tab moves the focus and
// Space presses the focused key. Keyboard typing is the user's choice, for
// one run (--keyboard, or 鍵盤輸入 in the display's menu).
class CalculatorWindow final : public QWidget {
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    [[nodiscard]] calc::Form1& form() noexcept { return form_; }
    [[nodiscard]] QLabel* display() const noexcept { return display_; }
    // A key by its control name and array index, e.g. ("Command1", 7).
    [[nodiscard]] QAbstractButton* key(std::string_view name, int index = -1) const;
    // The button that presses a calculator key.
    [[nodiscard]] QAbstractButton* button(calc::KeyId id) const;

    // The display's context menu: 複製 and 鍵盤輸入; made on first use, as
    // most runs never open it.
    [[nodiscard]] QMenu* displayMenu();
    [[nodiscard]] bool keyboardTyping() const noexcept { return typing_; }
    void setKeyboardTyping(bool on);

    // Puts the whole display text on the clipboard.
    void copyDisplay() const;
    // Types the digits of pasted text, when it is a plain whole number.
    void pasteDigits(const QString& text);

protected:
    // With typing on, keys typed anywhere in the window press calculator
    // keys before the focused button sees them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Acts on a typed key; false when it stands for nothing.
    bool typed(const QKeyEvent& event);
    // Shows a typed key's button pressed for a moment.
    void showPressed(QAbstractButton* pressed);
    // Runs a key's handler, reporting a run-time error; false after one, or
    // when refused because a box is open.
    bool press(calc::Handler handler) noexcept;
    void report(const rt::RuntimeError& error) noexcept;

    LabelCaption caption_;
    calc::Form1 form_;
    QLabel* display_ = nullptr;
    QMenu* displayMenu_ = nullptr;
    QAction* typingAction_ = nullptr;
    bool typing_ = false;
    QTimer pressedTimer_;
    QPointer<QAbstractButton> shownPressed_;
    ErrorReport errorReport_{this};
};

}  // namespace window
