#include "window/calculator_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "calculator/press.h"
#include "presentation/controls.h"
#include "presentation/typing.h"
#include "window/accessibility.h"
#include "window/error_report.h"
#include "window/fonts.h"
#include "window/icon.h"
#include "window/keyboard.h"
#include "window/object_names.h"
#include "window/qstring_utf8.h"

namespace window {
namespace {

QRect pixels(const presentation::ControlSpec& c) {
    using presentation::kTwipsPerPixel;
    return {c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, c.width / kTwipsPerPixel, c.height / kTwipsPerPixel};
}

QColor qColour(presentation::Colour c) { return {c.red, c.green, c.blue}; }

void styleDisplay(QLabel* label) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, qColour(presentation::kDisplayBackground));
    palette.setColor(QPalette::WindowText, qColour(presentation::kDisplayText));
    label->setPalette(palette);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAccessibleDescription(qs(presentation::kDisplayDescription));
    label->setContextMenuPolicy(Qt::CustomContextMenu);
}

// How long a typed key shows its button pressed.
constexpr int kTypedFlashMs = 100;

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(caption_, [this] { close(); }) {
    setObjectName(kFormObjectName);  // before the accessibility factory looks for it
    installAccessibility();
    setWindowTitle(qs(presentation::kTitle));
    // The layout is the designer's, whatever a locale or -reverse asks for;
    // mirrored, the sign key would even read "-/+". Painters take their text
    // direction from the application, not the widget, so both are held.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    setLayoutDirection(Qt::LeftToRight);
    setFixedSize(presentation::kClientWidth / presentation::kTwipsPerPixel,
                 presentation::kClientHeight / presentation::kTwipsPerPixel);
    setWindowIcon(programIcon());

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const presentation::ControlSpec& c : presentation::kControls) {
        // Named before anything else: screen readers may look the control
        // up as soon as it has a text.
        QWidget* widget = nullptr;
        if (c.isKey()) {
            auto* button = new QPushButton(this);
            button->setObjectName(objectNameOf(c.name, c.index));
            button->setText(shownCaption(c));
            button->setFocusPolicy(Qt::StrongFocus);
            button->installEventFilter(this);  // typed keys come here first
            connect(button, &QPushButton::clicked, this, [this, handler = c.key->press] { press(handler); });
            tabOrder.emplace_back(c.tabIndex, button);
            widget = button;
        } else {
            auto* label = new QLabel(this);
            label->setObjectName(objectNameOf(c.name, c.index));
            label->setText(qs(c.caption()));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (c.role == presentation::Role::Display) {
                display_ = label;
                caption_.attach(label);
                styleDisplay(label);
            }
            widget = label;
        }
        widget->setGeometry(pixels(c));
        widget->setFont(fontFor(c.font));
        if (!c.accessibleName.empty()) widget->setAccessibleName(qs(c.accessibleName));
    }

    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    tabOrder.front().second->setFocus();
    connect(display_, &QLabel::customContextMenuRequested, this,
            [this](const QPoint& at) { displayMenu()->popup(display_->mapToGlobal(at)); });
    pressedTimer_.setSingleShot(true);
    connect(&pressedTimer_, &QTimer::timeout, this, [this] {
        if (shownPressed_ != nullptr) shownPressed_->setDown(false);
        shownPressed_ = nullptr;
    });
}

QMenu* CalculatorWindow::displayMenu() {
    if (displayMenu_ != nullptr) return displayMenu_;
    displayMenu_ = new QMenu(this);
    // In the window's own font, like the error box, whatever the locale.
    displayMenu_->setFont(fontFor(presentation::font::Default));
    displayMenu_->addAction(qs(presentation::kCopyItem), this, &CalculatorWindow::copyDisplay);
    typingAction_ = displayMenu_->addAction(qs(presentation::kTypingItem));
    typingAction_->setCheckable(true);
    typingAction_->setChecked(typing_);
    connect(typingAction_, &QAction::toggled, this, &CalculatorWindow::setKeyboardTyping);
    return displayMenu_;
}

QAbstractButton* CalculatorWindow::key(std::string_view name, int index) const {
    return findChild<QAbstractButton*>(objectNameOf(name, index), Qt::FindDirectChildrenOnly);
}

QAbstractButton* CalculatorWindow::button(calc::KeyId id) const {
    for (const presentation::ControlSpec& c : presentation::kControls) {
        if (c.isKey() && calc::idOf(*c.key) == id) return key(c.name, c.index);
    }
    return nullptr;
}

void CalculatorWindow::setKeyboardTyping(bool on) {
    typing_ = on;
    if (typingAction_ != nullptr) typingAction_->setChecked(on);  // no loop: toggled fires only on a change
    for (const presentation::ControlSpec& c : presentation::kControls) {
        if (!c.isKey()) continue;
        const QString typed = on ? typedAs(calc::idOf(*c.key)) : QString();
        key(c.name, c.index)->setToolTip(typed.isEmpty() ? QString() : qs(presentation::kTypedTooltip) + typed);
    }
}

void CalculatorWindow::copyDisplay() const { QGuiApplication::clipboard()->setText(display_->text()); }

void CalculatorWindow::pasteDigits(const QString& text) {
    const std::optional<QString> digits = pastedDigits(text);
    if (!digits) return;
    std::optional<rt::RuntimeError> error;
    caption_.holdChanges();
    for (const QChar digit : *digits) {
        const auto id = static_cast<calc::KeyId>(digit.unicode() - u'0');
        error = calc::press(calc::key(id).press, form_);
        if (error) break;  // the rest is not typed
    }
    caption_.showHeldChanges();
    if (error) report(*error);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && keyboardTyping() && typed(*static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    if (!keyboardTyping() || !typed(*event)) QWidget::keyPressEvent(event);
}

bool CalculatorWindow::typed(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy)) {
        copyDisplay();
    } else if (event.matches(QKeySequence::Paste)) {
        pasteDigits(QGuiApplication::clipboard()->text());
    } else if (const std::optional<calc::KeyId> id = keyTyped(event)) {
        // The click takes the same path as the mouse's, error report
        // included; then the button shows the press for a moment.
        QAbstractButton* pressed = button(*id);
        pressed->click();
        showPressed(pressed);
    } else {
        return false;
    }
    return true;
}

void CalculatorWindow::showPressed(QAbstractButton* pressed) {
    if (shownPressed_ != nullptr && shownPressed_ != pressed) shownPressed_->setDown(false);
    shownPressed_ = pressed;
    pressed->setDown(true);
    pressedTimer_.start(kTypedFlashMs);
}

bool CalculatorWindow::press(calc::Handler handler) noexcept {
    // Nothing may unwind into the toolkit's event loop: the calculator's own
    // errors (running out of memory among them) are reported, and the
    // calculator goes on, its state as before the key; anything else is a
    // fault of ours and ends the program here. While a box is open, a key
    // pressed by other routes than the mouse and the keyboard, which the box
    // blocks (a screen reader's action, a synthetic event), is refused too.
    if (errorReport_.isOpen()) return false;
    const std::optional<rt::RuntimeError> error = calc::press(handler, form_);
    if (error) report(*error);
    return !error;
}

void CalculatorWindow::report(const rt::RuntimeError& error) noexcept {
    try {
        errorReport_.show(error);
    } catch (const std::bad_alloc&) {
        // Not even the box could be made: the key changed nothing, and the
        // calculator goes on without telling.
    }
}

}  // namespace window
