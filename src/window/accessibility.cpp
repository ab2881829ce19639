/*
 * Installs a Qt accessibility factory that gives two widgets their own interfaces: the top-level
 * widget carrying the form's object name becomes a Window, and the display label becomes
 * StaticText that also offers QAccessibleTextInterface over its current text. For every other
 * object the factory returns nullptr, so Qt uses its other interfaces for them. The text interface
 * is read-only: it reports no selection and no cursor and ignores every attempt to set them.
 */
#include "window/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "presentation/controls.h"
#include "window/object_names.h"

namespace window {
namespace {

// The display: read-only text that a screen reader can read whole, by
// character or by word, and follow as it changes.
class DisplayAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DisplayAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The void* must point at the requested base sub-object, hence the cast to the text
        // interface rather than returning this as the widget.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        // Both name and value read the live label text, so a reader announces the number currently
        // shown.
        if (t == QAccessible::Name || t == QAccessible::Value) return shown();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface, over the shown text.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        // QString::mid clamps to the text, so offsets past the end give less or nothing; for
        // "12.5", offsets 1 and 3 give "2.".
        return shown().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(shown().size()); }
    [[nodiscard]] QRect characterRect(int) const override { return {}; }
    // No character has a geometry here, so no point maps to one.
    [[nodiscard]] int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    [[nodiscard]] QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    // widget() is always a QLabel, as the only constructor takes one.
    [[nodiscard]] QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Qt calls the factory with the object's class name; only plain QWidget and QLabel are
    // considered.
    if (className != QLatin1String("QWidget") && className != QLatin1String("QLabel")) return nullptr;
    if (auto* window = qobject_cast<QWidget*>(object);
        window != nullptr && window->isWindow() && window->objectName() == kFormObjectName) {
        return new QAccessibleWidget(window, QAccessible::Window);  // a frame to AT-SPI
    }
    // Computed once from the control table's Display entry with index -1, the same name the window
    // gives the label.
    static const QString display = objectNameOf(presentation::controlWith(presentation::Role::Display).name, -1);
    if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && label->objectName() == display) {
        return new DisplayAccessible(label);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // A static local's initializer runs only once, so repeated calls never install the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

}  // namespace window
