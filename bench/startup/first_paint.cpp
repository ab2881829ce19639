// first_paint -- PROGRAM [ARG...]: starts an X11 program and prints, in
// milliseconds from exec, when its first top-level window was mapped and
// when the last drawing on it happened before it went quiet (its first full
// paint, seen through X Damage), then the program's peak resident memory
// in KiB once it has been stopped:  "map_ms paint_ms peak_kib".
// paint_ms is -1 when the window was never drawn on.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// No drawing for this long: the window is fully painted.
constexpr double kQuietMs = 250;
constexpr double kGiveUpMs = 10000;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    if (first < argc && std::strcmp(argv[first], "--") == 0) ++first;
    if (first >= argc) {
        std::fputs("usage: first_paint -- PROGRAM [ARG...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("first_paint: cannot open the display\n", stderr);
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (XDamageQueryExtension(display, &damageEvent, &damageError) == 0) {
        std::fputs("first_paint: the X server has no Damage extension\n", stderr);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    double mapped = -1, painted = -1, lastDamage = -1;
    Window window = 0;
    bool exited = false;
    while (msSince(start) < kGiveUpMs) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && window == 0 && event.xmap.event == root) {
                XWindowAttributes attributes;
                XGetWindowAttributes(display, event.xmap.window, &attributes);
                if (attributes.override_redirect != 0 || attributes.width < 50) continue;  // menus, tooltips
                window = event.xmap.window;
                mapped = msSince(start);
                XDamageCreate(display, window, XDamageReportRawRectangles);
                XSync(display, False);
            } else if (event.type == damageEvent + XDamageNotify && window != 0) {
                lastDamage = msSince(start);
            }
        }
        if (lastDamage >= 0 && msSince(start) - lastDamage > kQuietMs) {
            painted = lastDamage;
            break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 5);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
    }
    rusage usage{};
    if (!exited) {
        kill(pid, SIGTERM);
        int status = 0;
        wait4(pid, &status, 0, &usage);
    }
    std::printf("%.1f %.1f %ld\n", mapped, painted, exited ? -1L : usage.ru_maxrss);
    return mapped < 0 ? 1 : 0;
}
