// The calculator window program.
#include <langinfo.h>

#include <QAccessible>
#include <QApplication>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/command_line.h"
#include "app/desktop_questions.h"
#include "cli/quoted.h"
#include "window/calculator_window.h"
#include "window/display_check.h"
#include "window/fonts.h"

namespace {

// Under a locale whose character set is not UTF-8 (LC_ALL=C, say), Qt 6.4
// (Debian 12) hands X the window title in that set and 計算機 arrives
// garbled; Qt 6.8 (Debian 13) gets it right without this, and it changes
// nothing there. Only the character type changes: no text here goes through
// the locale.
// Called once on the main thread before the window exists and after the
// font thread has ended; no other thread reads the C locale then.
void useUtf8CharacterType() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {  // NOLINT(concurrency-mt-unsafe)
        std::setlocale(LC_CTYPE, "C.UTF-8");                // NOLINT(concurrency-mt-unsafe)
    }
}

}  // namespace

int main(int argc, char** argv) {
    const app::Parsed command = app::parseCommandLine(argc, argv);
    if (!command.run) return command.exitStatus;
    // The advice repeats the command as it was started (installed, or from a
    // source tree, with its arguments), and names the package it needs.
    std::string started;
    for (int i = 0; i < argc; ++i) started += (i == 0 ? "" : " ") + cli::shellWord(argv[i]);
    if (!command.run->platformChosen &&
        !window::displayNamed("jisuanji",
                              "Run it from a desktop session, or without one under a virtual display "
                              "(Debian's xvfb package):\n    xvfb-run -a " +
                                  started)) {
        return 1;
    }
    if (!app::settleDesktop(command.run->platformChosen, std::chrono::seconds(3))) return 1;

    // The toolkit sets the user's locale as it starts. Set here first, it is
    // already final when the font thread reads the numbers in fontconfig's
    // configuration through it.
    std::setlocale(LC_ALL, "");  // NOLINT(concurrency-mt-unsafe)

    // The font list is read (QFontDatabase is thread-safe) while this
    // thread waits on the session bus for the accessibility bridge.
    window::FontLoadingThread fonts;
    QApplication::setApplicationName(QStringLiteral("jisuanji"));
    QApplication::setApplicationVersion(QStringLiteral(JISUANJI_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("jisuanji"));
    window::exitCleanlyIfTheDisplayCannotBeOpened("jisuanji");
    QApplication application(argc, argv);
    fonts.applicationBuilt();
    window::displayOpened();
    QAccessible::isActive();  // sets up the bridge, which the first widget would do
    fonts.finished();
    useUtf8CharacterType();  // after the toolkit has read the user's locale, with no font thread left
    if (const QString warning = window::missingFontsWarning(); !warning.isEmpty()) {
        std::fprintf(stderr, "jisuanji: %s\n", warning.toUtf8().constData());
    }

    window::CalculatorWindow window;
    if (command.run->keyboard) window.setKeyboardTyping(true);
    window.show();
    return QApplication::exec();
}
