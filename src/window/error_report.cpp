#include "window/error_report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <utility>

#include "presentation/controls.h"
#include "presentation/error_text.h"
#include "window/fonts.h"
#include "window/qstring_utf8.h"
#include "window/x11_box_watch.h"

namespace gui {

namespace {

// Keys answer the box only when pressed while it is open, and at once: a
// key typed right after the answer, even in the same moment, goes to the
// calculator. A key held down since before the box opened must not answer
// it unseen: a Return left down by another program (an automation tool that
// pressed it through the X server and never sent the release) would
// otherwise close this box and every later one the moment it appeared, by
// auto-repeat. Its repeats are no fresh presses: marked as such by the
// toolkit, or, where the toolkit could not tell yet, a press with the time
// stamp of the release just before it (X's auto-repeat sends the two
// together), or a second press with no release between. A release goes
// through only after a fresh press of its key. No timing is involved.
class FreshKeysOnly final : public QObject {
public:
    explicit FreshKeysOnly(QMessageBox* box) : QObject(box), box_(box) { qApp->installEventFilter(this); }

    // For each showing of the box.
    void forget() {
        pressed_.clear();
        lastRelease_ = {};
        passed_ = {};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != box_ && !box_->isAncestorOf(widget))) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys typed in the same moment as the answer were sent to the box's
        // window before it closed: they are the calculator's.
        if (!box_->isVisible()) {
            QWidget* calculator = box_->parentWidget();
            if (calculator != nullptr) {
                QWidget* focused = calculator->focusWidget();
                QCoreApplication::sendEvent(focused != nullptr ? focused : calculator, key);
            }
            key->accept();  // forwarded once, not again from each widget it would climb
            return true;
        }
        // The event the button did not take, on its way up to the box.
        if (passed_.is(*key)) return false;
        bool fresh = false;
        if (type == QEvent::KeyRelease) {
            lastRelease_ = {key->key(), key->timestamp()};
            fresh = !key->isAutoRepeat() && pressed_.remove(key->key());
        } else {
            const bool pairedWithRelease = lastRelease_.key == key->key() && lastRelease_.timestamp == key->timestamp();
            fresh = !key->isAutoRepeat() && !pressed_.contains(key->key()) && !pairedWithRelease;
            if (fresh) pressed_.insert(key->key());
        }
        if (fresh) passed_ = {key, key->type(), key->key(), key->timestamp()};
        return !fresh;
    }

private:
    struct Release {
        int key = 0;
        quint64 timestamp = 0;
    };
    struct Passed {
        const QKeyEvent* event = nullptr;  // events may share an address: compared with the rest
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint64 timestamp = 0;
        [[nodiscard]] bool is(const QKeyEvent& other) const {
            return event == &other && type == other.type() && key == other.key() && timestamp == other.timestamp();
        }
    };

    QMessageBox* box_;
    QSet<int> pressed_;  // pressed while the box is shown, not yet released
    Release lastRelease_;
    Passed passed_;
};

}  // namespace

QString errorReportText(const rt::RuntimeError& error) {
    return QString::fromStdString(calc::errorReportText(error.number()));
}

namespace {

// Answered, the box hides: closed, as its button would close it, Qt
// destroys its window, and a key typed in the same moment, which X had
// already sent there, would be lost with it. Hidden, the box still receives
// such keys, and FreshKeysOnly passes them on. It then gives the keyboard
// back to the calculator.
class ErrorBox final : public QMessageBox {
public:
    ErrorBox(const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, qs(calc::kTitle), text, QMessageBox::Ok, parent) {
        if (auto* buttons = findChild<QDialogButtonBox*>(); buttons != nullptr) {
            disconnect(buttons, &QDialogButtonBox::clicked, this, nullptr);
            connect(buttons, &QDialogButtonBox::clicked, this, [this] { done(QMessageBox::Ok); });
        }
    }

    void done(int result) override {
        const bool shown = isVisible();
        setResult(result);
        hide();  // ends exec()
        if (QWidget* calculator = parentWidget(); calculator != nullptr && shown) calculator->activateWindow();
    }
};

}  // namespace

std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const rt::RuntimeError& error) {
    auto box = std::make_unique<ErrorBox>(errorReportText(error), parent);
    // The application's font would follow the locale's language, and so
    // would its fallback for the Chinese text.
    box->setFont(fontFor(calc::font::Default));
    box->setLayoutDirection(Qt::LeftToRight);
    box->button(QMessageBox::Ok)->setText(qs(calc::kReportButton));
    return box;
}

struct ErrorReport::Box {
    std::unique_ptr<QMessageBox> box;
    FreshKeysOnly* keys;   // owned by the box
    X11BoxWatch* outside;  // owned by the box
};

ErrorReport::ErrorReport(QWidget* parent) : parent_(parent) {}
ErrorReport::~ErrorReport() = default;

bool ErrorReport::isOpen() const { return box_ != nullptr && box_->box->isVisible(); }

void ErrorReport::show(const rt::RuntimeError& error) {
    if (isOpen()) return;  // one at a time: the open box keeps its text
    if (box_ == nullptr) {
        auto made = makeErrorReport(parent_, error);
        auto* keys = new FreshKeysOnly(made.get());
        auto* outside = new X11BoxWatch(made.get());
        box_ = std::make_unique<Box>(Box{std::move(made), keys, outside});
    } else {
        box_->box->setText(errorReportText(error));
        box_->keys->forget();
    }
    box_->box->exec();
    if (box_->outside->takeCloseAsked()) parent_->close();
    if (box_->outside->destroyed()) box_.reset();  // its window is gone: the next error makes a new one
}

}  // namespace gui
