// The calculator window program.
#include <fontconfig/fontconfig.h>
#include <langinfo.h>

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <thread>

#include "window/calculator_window.h"
#include "window/fonts.h"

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

// Under a locale whose character set is not UTF-8 (LC_ALL=C, say), X would
// be handed the window title in that set and 計算機 would arrive garbled.
// Only the character type changes: no text here goes through the locale.
// Called once on the main thread before the window exists; no other thread
// of the program reads the C locale.
void useUtf8CharacterType() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {  // NOLINT(concurrency-mt-unsafe)
        std::setlocale(LC_CTYPE, "C.UTF-8");                // NOLINT(concurrency-mt-unsafe)
    }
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
    // fontconfig reads its configuration and font caches (several ms) on
    // the first font lookup. Begun here it overlaps the toolkit's own
    // start-up; the thread touches nothing but fontconfig, and it is joined
    // before the first font is looked up, so one core does no extra work.
    std::thread fontconfigStart([] { FcInit(); });
    QApplication::setApplicationName(QStringLiteral("jisuanji"));
    QApplication::setDesktopFileName(QStringLiteral("jisuanji"));
    QApplication app(argc, argv);
    useUtf8CharacterType();  // after the toolkit has read the user's locale
    fontconfigStart.join();
    if (const QString warning = win::missingFontsWarning(); !warning.isEmpty()) {
        std::fprintf(stderr, "jisuanji: %s\n", warning.toUtf8().constData());
    }

    win::CalculatorWindow window;
    window.show();
    return QApplication::exec();
}
