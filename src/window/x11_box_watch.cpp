/*
 * Watches the raw X events Qt receives, so that an open error box is answered as closed when its
 * window is destroyed or unmapped from outside, or when the calculator's window is asked to close.
 * The constructor looks up two atoms once and installs the filter for the whole application; the
 * destructor, run when the box deletes it, removes it. nativeEventFilter sees every event but
 * never consumes one. ErrorReport reads the results through destroyed() and takeCloseAsked() once
 * the box has finished.
 */
#include "window/x11_box_watch.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace window {
namespace {

// With only_if_exists set, an atom the server lacks comes back as XCB_ATOM_NONE and is not
// created. A failed reply gives the same value.
std::uint32_t atom(xcb_connection_t* x11, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(x11, 1, std::strlen(name), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x11, cookie, nullptr);
    const std::uint32_t found = reply != nullptr ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
    std::free(reply);  // NOLINT(cppcoreguidelines-no-malloc): xcb's replies are malloc'd
    return found;
}

}  // namespace

X11BoxWatch::X11BoxWatch(QMessageBox* box) : QObject(box), box_(box) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Off xcb both atoms stay 0, so no client message ever matches.
    if (x11 != nullptr && QGuiApplication::platformName() == QLatin1String("xcb") && x11->connection() != nullptr) {
        protocols_ = atom(x11->connection(), "WM_PROTOCOLS");
        deleteWindow_ = atom(x11->connection(), "WM_DELETE_WINDOW");
    }
    qApp->installNativeEventFilter(this);
}

X11BoxWatch::~X11BoxWatch() { qApp->removeNativeEventFilter(this); }

// Reading clears the flag, so one close request closes the calculator only once.
bool X11BoxWatch::takeCloseAsked() { return std::exchange(closeAsked_, false); }

bool X11BoxWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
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
    // An unmap that follows the box's own hide finds it already hidden and is ignored.
    if (!box_->isVisible()) return false;
    // Only unmaps the server generated count: one sent by another client carries the sent bit and
    // is ignored.
    if (type == XCB_UNMAP_NOTIFY && (event->response_type & kSentBit) == 0 &&
        static_cast<const xcb_unmap_notify_event_t*>(message)->window == box) {
        box_->reject();
    } else if (type == XCB_CLIENT_MESSAGE && protocols_ != XCB_ATOM_NONE) {
        const auto* asked = static_cast<const xcb_client_message_event_t*>(message);
        const QWidget* calculator = box_->parentWidget();
        if (calculator != nullptr && asked->window == calculator->internalWinId() && asked->format == 32 &&
            asked->type == protocols_ && asked->data.data32[0] == deleteWindow_) {
            closeAsked_ = true;
            box_->reject();
        }
    }
    return false;
}

}  // namespace window
