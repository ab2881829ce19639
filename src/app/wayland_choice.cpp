#include "app/wayland_choice.h"

#include <poll.h>
#include <wayland-client.h>

#include <QByteArray>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/quoted.h"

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
    static const wl_callback_listener listener{onDone};
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &listener, &asked);
    bool ok = true;
    while (ok && !asked.done) {
        while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            ok = false;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd readable{wl_display_get_fd(display), POLLIN, 0};
        if (left <= 0 || ::poll(&readable, 1, static_cast<int>(left)) != 1) {
            wl_display_cancel_read(display);
            ok = false;
            break;
        }
        ok = wl_display_read_events(display) == 0 && wl_display_dispatch_pending(display) >= 0;
    }
    wl_callback_destroy(sync);
    return ok && asked.done;
}

}  // namespace

Compositor askCompositor(std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return Compositor::None;
    Asked asked;
    static const wl_registry_listener listener{onGlobal, onGlobalRemoved};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &asked);
    const bool answered = roundtrip(display, asked, deadline);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered) return Compositor::Silent;
    return asked.decorates ? Compositor::Decorates : Compositor::LeavesItToTheApplication;
}

void preferDesktopDecorations(std::chrono::milliseconds patience) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsSet("DISPLAY")) {
        return;
    }
    switch (askCompositor(patience)) {
    case Compositor::Silent:
        std::fprintf(stderr, "jisuanji: the Wayland compositor (WAYLAND_DISPLAY=%s) does not answer; using X11\n",
                     cli::quoted(qgetenv("WAYLAND_DISPLAY").toStdString()).c_str());
        [[fallthrough]];
    case Compositor::LeavesItToTheApplication: qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb")); break;
    case Compositor::Decorates:
    case Compositor::None: break;
    }
}

}  // namespace app
