#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <string>

#include "cli/quoted.h"

namespace app {
namespace {

// What QGuiApplication and QApplication take from the command line
// themselves; they come through unchanged, and help does not list them.
constexpr std::array kToolkitOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "qmljsdebugger"};
constexpr std::array kToolkitFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

constexpr const char* kUsage = "usage: jisuanji [--keyboard] [--help] [--version]\n";

// Help and version end the program; a failed write is its failure.
int printed(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    std::fputs("jisuanji: write error on standard output\n", stderr);
    return 1;
}

// An unknown option's name with the dashes it was typed with.
std::string asTyped(const QString& name) {
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument == QLatin1String("--")) break;
        const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
        if (argument.startsWith(QLatin1Char('-')) && argument.mid(dashes).section(QLatin1Char('='), 0, 0) == name) {
            return argument.left(dashes).toStdString() + name.toStdString();
        }
    }
    return "--" + name.toStdString();
}

}  // namespace

Parsed parseCommandLine(int& argc, char** argv) {
    if (argc <= 1) return {Options{}, 0};  // the usual start pays for no parsing
    QCoreApplication parsing(argc, argv);  // gone before the window program's own application
    QCoreApplication::setApplicationName(QStringLiteral("jisuanji"));
    QCoreApplication::setApplicationVersion(QStringLiteral(JISUANJI_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "計算機: a classic calculator with Traditional Chinese captions; no equals key, angles in degrees."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): it also lists --help-all, which would have to
    // list the toolkit's options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption keyboard(
        QStringLiteral("keyboard"),
        QStringLiteral("Type on the keyboard too: digits, + - * x /, Backspace, Escape or Delete for AC, "
                       "and a letter for each function key (shown in the keys' tooltips)."));
    parser.addOption(keyboard);
    for (const char* name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parsed && parser.isSet(help)) {
        return {std::nullopt, printed(parser.helpText())};
    }
    if (parsed && parser.isSet(version)) {
        return {std::nullopt, printed(QStringLiteral("jisuanji %1\n").arg(QStringLiteral(JISUANJI_VERSION)))};
    }
    // What the user typed is echoed escaped and cut short.
    std::string error;
    if (!parser.unknownOptionNames().isEmpty()) {
        error = "unknown option " + cli::quoted(asTyped(parser.unknownOptionNames().constFirst()));
    } else if (!parsed) {
        error = parser.errorText().toStdString();  // a missing value: names a known option only
    } else if (!parser.positionalArguments().isEmpty()) {
        error = "unexpected argument " + cli::quoted(parser.positionalArguments().constFirst().toStdString());
    }
    if (!error.empty()) {
        std::fprintf(stderr, "jisuanji: %s\n%s", error.c_str(), kUsage);
        return {std::nullopt, 2};
    }
    return {Options{parser.isSet(keyboard), parser.isSet(QStringLiteral("platform"))}, 0};
}

}  // namespace app
