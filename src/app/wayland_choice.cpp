#include "app/wayland_choice.h"

#include <wayland-client.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace app {
namespace {

constexpr const char* kServerSideDecorations = "zxdg_decoration_manager_v1";

void onGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, kServerSideDecorations) == 0) *static_cast<bool*>(data) = true;
}
void onGlobalRemoved(void*, wl_registry*, uint32_t) {}

// Whether the compositor offers to decorate windows itself; asked once,
// on a connection of its own that is closed again.
bool compositorDecorates() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return true;  // no Wayland to speak of: nothing to change
    bool decorates = false;
    static const wl_registry_listener listener{onGlobal, onGlobalRemoved};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &decorates);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return decorates;
}

}  // namespace

void preferDesktopDecorations() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsSet("DISPLAY")) {
        return;
    }
    if (!compositorDecorates()) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

}  // namespace app
