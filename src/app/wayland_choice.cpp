/*
 * Decides whether the compositor draws window decorations itself, without ever waiting past a
 * deadline. askCompositor connects to the socket named by compositorSocket with a non-blocking
 * connect, hands the descriptor to libwayland, asks for the registry and runs a timed roundtrip.
 * onGlobal marks the shared Asked when the decoration manager interface is advertised, and onDone
 * marks the roundtrip finished.
 */
#include "app/wayland_choice.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QByteArray>
#include <QtGlobal>
#include <cerrno>
#include <cstring>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kServerSideDecorations = "zxdg_decoration_manager_v1";

struct Asked {
    bool decorates = false;
    bool done = false;
};

void onGlobal(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface, uint32_t /*version*/) {
    if (std::strcmp(interface, kServerSideDecorations) == 0) static_cast<Asked*>(data)->decorates = true;
}
void onGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}
void onDone(void* data, wl_callback* /*callback*/, uint32_t /*serial*/) { static_cast<Asked*>(data)->done = true; }

// wl_display_roundtrip, with a deadline: it would wait forever.
bool roundtrip(wl_display* display, Asked& asked, Clock::time_point deadline) {
    // The sync callback's done event comes only after the compositor has handled the earlier
    // registry request, so every global it announced has been dispatched by then.
    static const wl_callback_listener listener{onDone};
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &listener, &asked);
    bool ok = true;
    while (ok && !asked.done) {
        while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
        // EAGAIN only means the outgoing buffer is full; the read can still be waited for.
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            ok = false;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd readable{wl_display_get_fd(display), POLLIN, 0};
        // No time left, a timeout or a failed poll all give up, and the prepared read must then be
        // cancelled.
        if (left <= 0 || ::poll(&readable, 1, static_cast<int>(left)) != 1) {
            wl_display_cancel_read(display);
            ok = false;
            break;
        }
        ok = wl_display_read_events(display) == 0 && wl_display_dispatch_pending(display) >= 0;
    }
    // Destroyed on every path, whether the compositor answered or not.
    wl_callback_destroy(sync);
    return ok && asked.done;
}

// The compositor's socket, connected without waiting: the library's own
// connect blocks while the socket's listen queue is full. -1 when there is
// none; -2 when it takes no connection now.
int connectToCompositor(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating NUL must both fit in sun_path.
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return -1;
    socketPath.copy(address.sun_path, socketPath.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    const int error = errno;
    ::close(fd);
    return error == EAGAIN ? -2 : -1;
}

}  // namespace

std::string compositorSocket() {
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) return {};
    if (name.startsWith('/')) return name.toStdString();
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // WAYLAND_DISPLAY=wayland-0 with XDG_RUNTIME_DIR=/run/user/1000 gives
    // /run/user/1000/wayland-0; with no runtime directory, there is no socket.
    return runtime.isEmpty() ? std::string() : (runtime + '/' + name).toStdString();
}

Compositor askCompositor(const std::string& socketPath, std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    const int fd = connectToCompositor(socketPath);
    if (fd == -2) return Compositor::Silent;
    if (fd < 0) return Compositor::None;
    wl_display* display = wl_display_connect_to_fd(fd);  // closed with the display
    // Only here does the descriptor still belong to this code.
    if (display == nullptr) {
        ::close(fd);
        return Compositor::None;
    }
    Asked asked;
    static const wl_registry_listener listener{onGlobal, onGlobalRemoved};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &asked);
    const bool answered = roundtrip(display, asked, deadline);
    // The registry proxy goes before the display that owns it.
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered) return Compositor::Silent;
    return asked.decorates ? Compositor::Decorates : Compositor::LeavesItToTheApplication;
}

}  // namespace app
