#include "window/error_report.h"

#include <xcb/xproto.h>

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSet>

#include "calculator/controls.h"
#include "calculator/error_text.h"
#include "window/fonts.h"
#include "window/text.h"

namespace win {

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

// A box whose window another program destroyed (xdotool windowclose, a
// window manager's kill) is closed as if answered. Qt does not notice on
// X11, and the calculator would wait forever for a box no one can see.
class ClosedFromOutside final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit ClosedFromOutside(QMessageBox* box) : QObject(box), box_(box) { qApp->installNativeEventFilter(this); }
    ~ClosedFromOutside() override { qApp->removeNativeEventFilter(this); }
    ClosedFromOutside(const ClosedFromOutside&) = delete;
    ClosedFromOutside& operator=(const ClosedFromOutside&) = delete;
    ClosedFromOutside(ClosedFromOutside&&) = delete;
    ClosedFromOutside& operator=(ClosedFromOutside&&) = delete;

    // Whether the box's window is gone, so that it cannot be shown again.
    [[nodiscard]] bool happened() const { return happened_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        constexpr unsigned kNotSent = 0x7FU;  // the top bit marks an event another client sent
        if ((event->response_type & kNotSent) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (box_->isVisible() && destroyed->window == box_->winId()) {
            happened_ = true;
            box_->reject();
        }
        return false;
    }

private:
    QMessageBox* box_;
    bool happened_ = false;
};

}  // namespace

QString errorReportText(const rt::RuntimeError& error) {
    return QString::fromStdString(calc::errorReportText(error.number()));
}

namespace {

// Answered, the box gives the keyboard back to the calculator before its
// window goes: a key typed in the same moment then reaches one of the two,
// not the desktop behind them, where X would send it once the focused box
// were gone.
class ErrorBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void done(int result) override {
        if (QWidget* calculator = parentWidget(); calculator != nullptr && isVisible()) calculator->activateWindow();
        QMessageBox::done(result);
    }
};

}  // namespace

std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const rt::RuntimeError& error) {
    auto box = std::make_unique<ErrorBox>(QMessageBox::Critical, qs(calc::kTitle), errorReportText(error),
                                          QMessageBox::Ok, parent);
    // The application's font would follow the locale's language, and so
    // would its fallback for the Chinese text.
    box->setFont(fontFor(calc::font::Default));
    box->setLayoutDirection(Qt::LeftToRight);
    box->button(QMessageBox::Ok)->setText(qs(calc::kReportButton));
    return box;
}

struct ErrorReport::Box {
    std::unique_ptr<QMessageBox> box;
    FreshKeysOnly* keys;        // owned by the box
    ClosedFromOutside* closed;  // owned by the box
};

ErrorReport::ErrorReport(QWidget* parent) : parent_(parent) {}
ErrorReport::~ErrorReport() = default;

void ErrorReport::show(const rt::RuntimeError& error) {
    if (box_ == nullptr) {
        auto made = makeErrorReport(parent_, error);
        auto* keys = new FreshKeysOnly(made.get());
        auto* closed = new ClosedFromOutside(made.get());
        box_ = std::make_unique<Box>(Box{std::move(made), keys, closed});
    } else {
        box_->box->setText(errorReportText(error));
        box_->keys->forget();
    }
    box_->box->exec();
    if (box_->closed->happened()) box_.reset();  // its window is gone: the next error makes a new one
}

}  // namespace win
