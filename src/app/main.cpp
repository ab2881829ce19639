// The calculator window program.
#include <QApplication>
#include <cstdio>

#include "window/calculator_window.h"

namespace {

// Without a display the toolkit aborts with a terse message; say plainly
// what to do instead.
bool displayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fputs(
            "jisuanji: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
            "Run it from a desktop session, or without one under a virtual display:\n"
            "    xvfb-run -a jisuanji\n",
            stderr);
        return 1;
    }
    QApplication::setApplicationName(QStringLiteral("jisuanji"));
    QApplication::setDesktopFileName(QStringLiteral("jisuanji"));
    QApplication app(argc, argv);

    win::CalculatorWindow window;
    window.show();
    return QApplication::exec();
}
