// The calculator window program.
#include <fontconfig/fontconfig.h>
#include <langinfo.h>

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/wayland_choice.h"
#include "window/calculator_window.h"
#include "window/fonts.h"

namespace {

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
    const app::Parsed command = app::parseCommandLine(argc, argv);
    if (!command.run) return command.exitStatus;
    if (!app::displayNamed()) return 1;
    app::preferDesktopDecorations();

    // fontconfig reads its configuration and font caches (several ms) on
    // the first font lookup. Begun here it overlaps the toolkit's own
    // start-up; the thread touches nothing but fontconfig, and it is joined
    // before the first font is looked up, so one core does no extra work.
    std::thread fontconfigStart([] { FcInit(); });
    QApplication::setApplicationName(QStringLiteral("jisuanji"));
    QApplication::setApplicationVersion(QStringLiteral(JISUANJI_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("jisuanji"));
    app::exitCleanlyIfTheDisplayCannotBeOpened();
    QApplication application(argc, argv);
    app::displayOpened();
    useUtf8CharacterType();  // after the toolkit has read the user's locale
    fontconfigStart.join();
    if (const QString warning = win::missingFontsWarning(); !warning.isEmpty()) {
        std::fprintf(stderr, "jisuanji: %s\n", warning.toUtf8().constData());
    }

    win::CalculatorWindow window;
    if (command.run->keyboard) window.setKeyboardTyping(true);
    window.show();
    return QApplication::exec();
}
