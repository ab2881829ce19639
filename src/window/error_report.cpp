#include "window/error_report.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSet>
#include <QWindow>
#include <utility>

#include "presentation/controls.h"
#include "presentation/error_text.h"
#include "window/fonts.h"
#include "window/qstring_utf8.h"
#include "window/x11_box_watch.h"

namespace window {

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
    explicit FreshKeysOnly(QMessageBox* box) : QObject(box), box_(box) {}

    // For each showing of the box, once it is shown. It watches the box's
    // own window, which every key typed to the box reaches once, before
    // any of its widgets; installed again, a filter is not doubled.
    void opened() {
        pressed_.clear();
        lastRelease_ = {};
        box_->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys typed in the same moment as the answer were sent to the box's
        // window before it closed: they are the calculator's.
        if (!box_->isVisible()) {
            if (QWidget* calculator = box_->parentWidget(); calculator != nullptr) {
                QWidget* focused = calculator->focusWidget();
                QCoreApplication::sendEvent(focused != nullptr ? focused : calculator, key);
            }
            return true;
        }
        bool fresh = false;
        if (type == QEvent::KeyRelease) {
            lastRelease_ = {key->key(), key->timestamp()};
            fresh = !key->isAutoRepeat() && pressed_.remove(key->key());
        } else {
            const bool pairedWithRelease = lastRelease_.key == key->key() && lastRelease_.timestamp == key->timestamp();
            fresh = !key->isAutoRepeat() && !pressed_.contains(key->key()) && !pairedWithRelease;
            if (fresh) pressed_.insert(key->key());
        }
        return !fresh;
    }

private:
    struct Release {
        int key = 0;
        quint64 timestamp = 0;
    };

    QMessageBox* box_;
    QSet<int> pressed_;  // pressed while the box is shown, not yet released
    Release lastRelease_;
};

QString boxText(const rt::RuntimeError& error) {
    return QString::fromStdString(presentation::errorReportText(error.number()));
}

// Answered, the box hides: closed, as its button would close it, Qt
// destroys its window, and a key typed in the same moment, which X had
// already sent there, would be lost with it. Hidden, the box still receives
// such keys, and FreshKeysOnly passes them on. It then gives the keyboard
// back to the calculator.
class ErrorBox final : public QMessageBox {
public:
    ErrorBox(const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, qs(presentation::kTitle), text, QMessageBox::Ok, parent) {
        if (auto* buttons = findChild<QDialogButtonBox*>(); buttons != nullptr) {
            disconnect(buttons, &QDialogButtonBox::clicked, this, nullptr);
            connect(buttons, &QDialogButtonBox::clicked, this, [this] { done(QMessageBox::Ok); });
        }
    }

    void done(int result) override {
        setResult(result);
        // The keyboard back to the calculator before the box goes: hidden
        // first, the box would leave the focus to a window manager, which
        // parks it on a window of its own while it chooses, and keys typed
        // meanwhile would be lost.
        if (QWidget* calculator = parentWidget(); calculator != nullptr && isVisible()) calculator->activateWindow();
        hide();
        emit finished(result);
    }
};

}  // namespace

std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const rt::RuntimeError& error) {
    auto box = std::make_unique<ErrorBox>(boxText(error), parent);
    // The application's font would follow the locale's language, and so
    // would its fallback for the Chinese text.
    box->setFont(fontFor(presentation::font::Default));
    box->setLayoutDirection(Qt::LeftToRight);
    box->button(QMessageBox::Ok)->setText(qs(presentation::kReportButton));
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
    if (isOpen()) return;                                             // one at a time: the open box keeps its text
    if (box_ != nullptr && box_->outside->destroyed()) box_.reset();  // its window is gone: a new box
    if (box_ == nullptr) {
        auto made = makeErrorReport(parent_, error);
        auto* keys = new FreshKeysOnly(made.get());
        auto* outside = new X11BoxWatch(made.get());
        // Queued: the box may be answered from inside the X watch's look at an event.
        const auto onFinished = [this] { answered(); };
        QObject::connect(made.get(), &QDialog::finished, parent_, onFinished, Qt::QueuedConnection);
        box_ = std::make_unique<Box>(Box{std::move(made), keys, outside});
    } else {
        box_->box->setText(boxText(error));
    }
    box_->box->open();
    box_->keys->opened();
}

void ErrorReport::answered() {
    if (box_ != nullptr && box_->outside->takeCloseAsked()) parent_->close();
}

}  // namespace window
