#include "window/error_report.h"

#include <xcb/xproto.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSet>

#include "calculator/controls.h"
#include "calculator/error_text.h"
#include "window/fonts.h"
#include "window/text.h"

namespace win {

namespace {

// Keys answer the box only when pressed and then released while it is open.
// A key held down since before it opened must not dismiss it unseen: a
// Return left down by another program (an automation tool that pressed it
// through the X server and never sent the release) would otherwise close
// this box and every later one the moment it appeared, by auto-repeat.
class FreshKeysOnly final : public QObject {
public:
    explicit FreshKeysOnly(QMessageBox* box) : QObject(box), box_(box) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (replaying_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease)) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != box_ && !box_->isAncestorOf(widget))) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) return true;
        if (type == QEvent::KeyPress) {
            pressed_.insert(key->key());
            return true;  // acted on at its release
        }
        if (!pressed_.remove(key->key())) return true;  // pressed before the box opened
        QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        replaying_ = true;
        QCoreApplication::sendEvent(watched, &press);
        replaying_ = false;
        return false;
    }

private:
    QMessageBox* box_;
    QSet<int> pressed_;
    bool replaying_ = false;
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

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        constexpr unsigned kNotSent = 0x7FU;  // the top bit marks an event another client sent
        if ((event->response_type & kNotSent) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (box_->isVisible() && destroyed->window == box_->winId()) {
            box_->reject();
        }
        return false;
    }

private:
    QMessageBox* box_;
};

}  // namespace

QString errorReportText(const rt::RuntimeError& error) {
    return QString::fromStdString(calc::errorReportText(error.number()));
}

std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const rt::RuntimeError& error) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, qs(calc::kTitle), errorReportText(error),
                                             QMessageBox::Ok, parent);
    // The application's font would follow the locale's language, and so
    // would its fallback for the Chinese text.
    box->setFont(fontFor(calc::font::Default));
    box->setLayoutDirection(Qt::LeftToRight);
    return box;
}

void showErrorReport(QWidget* parent, const rt::RuntimeError& error) {
    const std::unique_ptr<QMessageBox> box = makeErrorReport(parent, error);
    new FreshKeysOnly(box.get());      // owned by the box
    new ClosedFromOutside(box.get());  // owned by the box
    box->exec();
}

}  // namespace win
