/*
 * Guards start-up against a missing or unopenable display. exitCleanlyIfTheDisplayCannotBeOpened
 * must run before the toolkit application is built and displayOpened after it, since together they
 * swap in onToolkitMessage and then put back the handler saved in toolkitHandler. In between,
 * every non-fatal message still reaches that saved handler, or stderr.
 */
#include "app/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/quote.h"

namespace app {
namespace {

// Whatever handler was installed before ours; when it is null, non-fatal messages are formatted
// and printed here instead.
QtMessageHandler toolkitHandler = nullptr;

std::string named(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return std::string(variable) + '=' + tools::quoted(value.toStdString());
}

// The toolkit reports a display it cannot open as a fatal error and then
// aborts; this says which display it was and exits as a failure instead.
void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (toolkitHandler != nullptr) {
            toolkitHandler(type, context, message);
        } else {
            std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
        }
        return;
    }
    std::string where;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        // Only the variables that are set are listed, joined by commas, so a session with DISPLAY
        // alone yields a single entry.
        if (qEnvironmentVariableIsSet(variable)) where += (where.empty() ? "" : ", ") + named(variable);
    }
    std::fprintf(stderr, "jisuanji: cannot open the display (%s); is the display server running?\n", where.c_str());
    // _Exit skips atexit handlers and static destructors, so none of the half-built toolkit is
    // torn down on the way out.
    std::_Exit(1);
}

}  // namespace

bool displayNamed() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        return true;
    }
    std::fputs(
        "jisuanji: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "Run it from a desktop session, or without one under a virtual display:\n"
        "    xvfb-run -a jisuanji\n",
        stderr);
    return false;
#else
    return true;
#endif
}

void exitCleanlyIfTheDisplayCannotBeOpened() { toolkitHandler = qInstallMessageHandler(onToolkitMessage); }

void displayOpened() { qInstallMessageHandler(toolkitHandler); }

}  // namespace app
