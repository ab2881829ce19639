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

// Keys answer the box only when pressed and then released while it is open.
// A key held down since before it opened must not dismiss it unseen: a
// Return left down by another program (an automation tool that pressed it
// through the X server and never sent the release) would otherwise close
// this box and every later one the moment it appeared, by auto-repeat.
// The toolkit does not mark every auto-repeated release as such (the press
// that pairs with it, at the same time stamp, may not have arrived yet), so
// a release acts only once no such press has followed it for a moment.
class FreshKeysOnly final : public QObject {
public:
    explicit FreshKeysOnly(QMessageBox* box) : QObject(box), box_(box) { qApp->installEventFilter(this); }

    // For each showing of the box.
    void forget() {
        pressed_.clear();
        settle(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (replaying_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease)) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != box_ && !box_->isAncestorOf(widget))) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress) {
            const bool repeat = key->isAutoRepeat() || (released_ && released_->key() == key->key() &&
                                                        released_->timestamp() == key->timestamp());
            if (repeat) {
                settle(false);  // the release before it was a repeat's too
            } else if (!key->isAutoRepeat()) {
                pressed_.insert(key->key());
            }
            return true;  // acted on at its release
        }
        if (key->isAutoRepeat() || !pressed_.remove(key->key())) return true;  // a repeat, or held from before
        settle(true);
        released_ = std::make_unique<QKeyEvent>(QEvent::KeyRelease, key->key(), key->modifiers(), key->text());
        released_->setTimestamp(key->timestamp());
        target_ = widget;
        timer_ = startTimer(kRepeatWindowMs);
        return true;
    }

    void timerEvent(QTimerEvent* /*event*/) override { settle(true); }

private:
    static constexpr int kRepeatWindowMs = 40;

    // Acts on the release that is waiting, or drops it.
    void settle(bool act) {
        if (timer_ != 0) killTimer(timer_);
        timer_ = 0;
        const std::unique_ptr<QKeyEvent> release = std::move(released_);
        if (!act || release == nullptr || target_ == nullptr) return;
        QKeyEvent press(QEvent::KeyPress, release->key(), release->modifiers(), release->text());
        replaying_ = true;
        QCoreApplication::sendEvent(target_, &press);
        if (target_ != nullptr) QCoreApplication::sendEvent(target_, release.get());
        replaying_ = false;
    }

    QMessageBox* box_;
    QSet<int> pressed_;
    std::unique_ptr<QKeyEvent> released_;  // a fresh release, unless a press at its time stamp follows
    QPointer<QWidget> target_;
    int timer_ = 0;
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

std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const rt::RuntimeError& error) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, qs(calc::kTitle), errorReportText(error),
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
