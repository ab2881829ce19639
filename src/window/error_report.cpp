#include "window/error_report.h"

#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <cstdlib>
#include <cstring>
#include <utility>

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

// What another program or the window manager does to the box's window,
// which Qt, while the box is open, does not pass on:
// - destroyed (xdotool windowclose, a window manager's kill) or unmapped
//   (xdotool windowunmap, a minimize): the box is answered as closed; the
//   calculator would otherwise wait for a box no one can see;
// - the calculator's own window asked to close (its title bar's close,
//   Alt+F4): the box is answered and the calculator closes, as it would
//   without the box.
// It costs a look at each X event's type while the box exists.
class OutsideHands final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit OutsideHands(QMessageBox* box) : QObject(box), box_(box) {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 != nullptr && QGuiApplication::platformName() == QLatin1String("xcb") && x11->connection() != nullptr) {
            x11_ = x11->connection();
            protocols_ = atom("WM_PROTOCOLS");
            deleteWindow_ = atom("WM_DELETE_WINDOW");
        }
        qApp->installNativeEventFilter(this);
    }
    ~OutsideHands() override { qApp->removeNativeEventFilter(this); }
    OutsideHands(const OutsideHands&) = delete;
    OutsideHands& operator=(const OutsideHands&) = delete;
    OutsideHands(OutsideHands&&) = delete;
    OutsideHands& operator=(OutsideHands&&) = delete;

    // Whether the box's window is gone, so that it cannot be shown again.
    [[nodiscard]] bool destroyed() const { return destroyed_; }
    // Whether the calculator was asked to close while the box was open; once.
    [[nodiscard]] bool takeCloseAsked() { return std::exchange(closeAsked_, false); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        constexpr unsigned kSentBit = 0x80U;  // marks an event another client sent
        const unsigned type = event->response_type & ~kSentBit;
        const WId box = box_->internalWinId();
        // Destroying a shown window unmaps it first: the box may be hidden by now.
        if (type == XCB_DESTROY_NOTIFY && static_cast<const xcb_destroy_notify_event_t*>(message)->window == box) {
            destroyed_ = true;
            box_->reject();
        }
        if (!box_->isVisible()) return false;
        if (type == XCB_UNMAP_NOTIFY && (event->response_type & kSentBit) == 0 &&
            static_cast<const xcb_unmap_notify_event_t*>(message)->window == box) {
            box_->reject();
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto* asked = static_cast<const xcb_client_message_event_t*>(message);
            QWidget* calculator = box_->parentWidget();
            if (calculator != nullptr && asked->window == calculator->internalWinId() && asked->format == 32 &&
                asked->type == protocols_ && protocols_ != XCB_ATOM_NONE && asked->data.data32[0] == deleteWindow_) {
                closeAsked_ = true;
                box_->reject();
            }
        }
        return false;
    }

private:
    [[nodiscard]] xcb_atom_t atom(const char* name) const {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(x11_, 1, std::strlen(name), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x11_, cookie, nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);  // NOLINT(cppcoreguidelines-no-malloc): xcb's replies are malloc'd
        return found;
    }

    QMessageBox* box_;
    xcb_connection_t* x11_ = nullptr;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow_ = XCB_ATOM_NONE;
    bool destroyed_ = false;
    bool closeAsked_ = false;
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
    FreshKeysOnly* keys;    // owned by the box
    OutsideHands* outside;  // owned by the box
};

ErrorReport::ErrorReport(QWidget* parent) : parent_(parent) {}
ErrorReport::~ErrorReport() = default;

bool ErrorReport::isOpen() const { return box_ != nullptr && box_->box->isVisible(); }

void ErrorReport::show(const rt::RuntimeError& error) {
    if (isOpen()) return;  // one at a time: the open box keeps its text
    if (box_ == nullptr) {
        auto made = makeErrorReport(parent_, error);
        auto* keys = new FreshKeysOnly(made.get());
        auto* outside = new OutsideHands(made.get());
        box_ = std::make_unique<Box>(Box{std::move(made), keys, outside});
    } else {
        box_->box->setText(errorReportText(error));
        box_->keys->forget();
    }
    box_->box->exec();
    if (box_->outside->takeCloseAsked()) parent_->close();
    if (box_->outside->destroyed()) box_.reset();  // its window is gone: the next error makes a new one
}

}  // namespace win
