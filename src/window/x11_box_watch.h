#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

class QMessageBox;

namespace window {

// X11 only (elsewhere it watches nothing): what another program or the
// window manager does to an open error box's window, which Qt, while the
// box is open, does not pass on:
// - destroyed (xdotool windowclose, a window manager's kill) or unmapped
//   (xdotool windowunmap, a minimize): the box is answered as closed; the
//   calculator would otherwise wait for a box no one can see;
// - the calculator's own window asked to close (its title bar's close,
//   Alt+F4): the box is answered, and the calculator closes after it, as
//   it would without the box.
// It costs a look at the type of each X event while the box exists, and
// one round trip to the X server when the first box is made.
class X11BoxWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit X11BoxWatch(QMessageBox* box);  // owned by the box
    ~X11BoxWatch() override;
    Q_DISABLE_COPY_MOVE(X11BoxWatch)

    // Whether the box's window is gone, so that it cannot be shown again.
    [[nodiscard]] bool destroyed() const { return destroyed_; }
    // Whether the calculator was asked to close while the box was open; once.
    [[nodiscard]] bool takeCloseAsked();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QMessageBox* box_;
    std::uint32_t protocols_ = 0;     // the WM_PROTOCOLS atom, 0 for none
    std::uint32_t deleteWindow_ = 0;  // WM_DELETE_WINDOW
    bool destroyed_ = false;
    bool closeAsked_ = false;
};

}  // namespace window
