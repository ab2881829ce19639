#include "window/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/quoted.h"

namespace window {
namespace {

// Literals, as the programs pass them.
std::string_view programName = "jisuanji";

QtMessageHandler toolkitHandler = nullptr;

// What the toolkit said before giving up: whether it reached no display
// server, and which platform plug-in it tried last.
bool displayUnreachable = false;
QString pluginTried;

void notice(const QString& message) {
    if (message.contains(QLatin1String("could not connect to display")) ||
        message.contains(QLatin1String("Failed to create wl_display"))) {
        displayUnreachable = true;
    }
    static const QLatin1String kPlugin("platform plugin \"");
    if (const qsizetype at = message.indexOf(kPlugin); at >= 0) {
        const qsizetype from = at + kPlugin.size();
        pluginTried = message.mid(from, message.indexOf(QLatin1Char('"'), from) - from);
    }
}

std::string named(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return std::string(variable) + '=' + cli::quoted(value.toStdString());
}

// The toolkit reports a display it cannot open, or a platform plug-in it
// cannot start, as a fatal error and then aborts; this says which display
// or plug-in it was, keeping the toolkit's reason, and exits as a failure.
void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        notice(message);
        if (toolkitHandler != nullptr) {
            toolkitHandler(type, context, message);
        } else {
            std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
        }
        return;
    }
    std::string where;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        if (qEnvironmentVariableIsSet(variable)) where += (where.empty() ? "" : ", ") + named(variable);
    }
    // The variables that chose the display, if any did.
    const std::string chosenBy = where.empty() ? std::string() : " (" + where + ")";
    if (displayUnreachable) {
        std::fprintf(stderr, "%.*s: cannot open the display%s; is the display server running?\n",
                     static_cast<int>(programName.size()), programName.data(), chosenBy.c_str());
    } else {
        std::fprintf(stderr, "%.*s: cannot start the platform plug-in %s%s:\n%s\n",
                     static_cast<int>(programName.size()), programName.data(),
                     cli::quoted(pluginTried.toStdString()).c_str(), chosenBy.c_str(),
                     message.trimmed().toLocal8Bit().constData());
    }
    std::_Exit(1);
}

}  // namespace

bool displayNamed(std::string_view program, std::string_view advice) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        return true;
    }
    std::fprintf(stderr, "%.*s: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n%.*s\n",
                 static_cast<int>(program.size()), program.data(), static_cast<int>(advice.size()), advice.data());
    return false;
#else
    return true;
#endif
}

void exitCleanlyIfTheDisplayCannotBeOpened(std::string_view program) {
    programName = program;
    toolkitHandler = qInstallMessageHandler(onToolkitMessage);
}

void displayOpened() { qInstallMessageHandler(toolkitHandler); }

}  // namespace window
