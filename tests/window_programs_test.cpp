// The window program and jisuanji-shot as whole programs: locales, missing
// fonts, error reports, the title an X server sees.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <map>
#include <set>
#include <vector>

#include "guides.h"
#include "run_command.h"

namespace {

const std::string kShot = shellQuoted(JISUANJI_SHOT_PATH);
const std::string kApp = shellQuoted(JISUANJI_APP_PATH);
const std::string kXServer = shellQuoted(JISUANJI_X_SERVER);

struct Scratch {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("programs-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::create_directories(dir); }
    ~Scratch() { std::filesystem::remove_all(dir); }
    [[nodiscard]] std::string operator/(const std::string& name) const { return (dir / name).string(); }
};

// A fontconfig setting in the scratch folder that knows only the fonts in
// the given folders; as an environment assignment for shot().
std::string fontsOnlyFrom(const Scratch& scratch, const std::string& name, const std::string& folders) {
    std::ofstream(scratch / name) << "<?xml version=\"1.0\"?>\n<fontconfig>" << folders << "<cachedir>"
                                  << scratch / (name + "-cache") << "</cachedir></fontconfig>\n";
    return "FONTCONFIG_FILE=" + scratch / name;
}

CommandResult shot(const std::string& environment, const std::string& arguments) {
    return runCommand("QT_QPA_PLATFORM=offscreen " + environment + " " + kShot + " " + arguments);
}

TEST(ShotProgram, ReportsErrorsAndStillWritesTheShot) {
    Scratch scratch;
    const CommandResult r = shot("", scratch / "after-error.png" + " 9 / / AC 2");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("jisuanji-shot: error 11: division by zero\n"), std::string::npos) << r.err;
    EXPECT_GT(std::filesystem::file_size(scratch / "after-error.png"), 0U);

    const CommandResult unknown = shot("", scratch / "x.png" + " $'\\e[2J'");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown key '\\x1b[2J'"), std::string::npos) << unknown.err;
}

// A shot that cannot be written says why, in the system's words; any name
// gets a PNG; the arguments are the tool's alone, not the toolkit's; the key
// names are jisuanji-keys's, aliases included.
TEST(ShotProgram, WritesPngAnywhereItMayAndSaysWhyNot) {
    Scratch scratch;
    const struct {
        std::string arguments;
        int status;
        std::string err, written;
    } cases[] = {
        {"/no-such-folder/x.png 5", 1,
         "jisuanji-shot: cannot write '/no-such-folder/x.png': No such file or directory\n", ""},
        {"/dev/full 5", 1, "jisuanji-shot: cannot write '/dev/full': No space left on device\n", ""},
        {scratch / "", 1, "Is a directory\n", ""},
        {scratch / "shot.jpg" + " 5", 0, "", scratch / "shot.jpg"},
        {scratch / "no-suffix" + " 2 sqrt", 0, "", scratch / "no-suffix"},
        {"-platform 5 off", 0, "", "-platform"},
    };
    for (const auto& c : cases) {
        const CommandResult r = runCommand("cd " + shellQuoted(scratch / "") + " && QT_QPA_PLATFORM=offscreen " +
                                           kShot + " " + c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.err;
        if (!c.err.empty()) {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << c.arguments << "\n" << r.err;
        }
        if (!c.written.empty()) {
            const std::string path = c.written.front() == '/' ? c.written : scratch / c.written;
            EXPECT_EQ(slurp(path).substr(0, 4), "\x89PNG") << c.arguments;
        }
    }
}

// A write that fails part way leaves no partial picture: the PNG goes to a
// new file that takes the name only when it is whole.
TEST(ShotProgram, AFailedWriteLeavesNoPartialFile) {
    Scratch scratch;
    const std::string folder = scratch / "cut";
    std::filesystem::create_directories(folder);
    // Files may grow to 1 KiB; the picture is about 20.
    const CommandResult r = runCommand("trap '' XFSZ; ulimit -f 1; QT_QPA_PLATFORM=offscreen " + kShot + " " +
                                       shellQuoted(folder + "/shot.png") + " 5");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("cannot write '" + folder + "/shot.png': File too large\n"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Its own options as the other tools have them (an output named like one
// after --), and no display a clear failure rather than an abort.
TEST(ShotProgram, OptionsAndNoDisplay) {
    Scratch scratch;
    const struct {
        std::string commandLine;
        int status;
        std::string out, err;
    } cases[] = {
        {kShot + " --help", 0, "usage: jisuanji-shot [--error-box] [--] OUT [KEY...]\n", ""},
        {kShot + " --version", 0, "jisuanji-shot " JISUANJI_VERSION "\n", ""},
        {kShot + " --bogus x.png", 2, "", "jisuanji-shot: unknown option '--bogus'\n"},
        {kShot, 2, "", "usage: jisuanji-shot"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + kShot + " x.png 5", 1, "",
         "jisuanji-shot: no display to open the window on"},
        {"QT_QPA_PLATFORM=bogus " + kShot + " x.png 5", 1, "",
         "jisuanji-shot: cannot start the platform plug-in 'bogus'"},
        {"env -u WAYLAND_DISPLAY DISPLAY=" + freeDisplay() + " QT_QPA_PLATFORM=xcb " + kShot + " x.png 5", 1, "",
         "jisuanji-shot: cannot open the display"},
    };
    for (const auto& c : cases) {
        const CommandResult r = runCommand("cd " + shellQuoted(scratch / "") + " && " + c.commandLine);
        EXPECT_EQ(r.status, c.status) << c.commandLine << "\n" << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.commandLine << "\n" << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.commandLine << "\n" << r.err;
        EXPECT_FALSE(std::filesystem::exists(scratch / "x.png")) << c.commandLine;
        EXPECT_FALSE(std::filesystem::exists(scratch / "--help")) << c.commandLine;
    }
    ASSERT_EQ(runCommand("cd " + shellQuoted(scratch / "") + " && QT_QPA_PLATFORM=offscreen " + kShot + " -- --help 5")
                  .status,
              0);
    EXPECT_EQ(slurp(scratch / "--help").substr(0, 4), "\x89PNG");
}

// The window and its error box are drawn in the window's own fonts, so the
// user's language changes no pixel (it used to pick the box's font).
TEST(ShotProgram, WindowAndErrorBoxLookTheSameInEveryLocale) {
    Scratch scratch;
    std::string firstWindow, firstBox;
    for (const std::string locale : {"C", "C.UTF-8", "zh_TW.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"}) {
        const std::string environment = "LC_ALL=" + locale + " LANG=" + locale;
        const std::string window = scratch / ("window-" + locale + ".png"), box = scratch / ("box-" + locale + ".png");
        ASSERT_EQ(shot(environment, window + " 5 + 3 x").status, 0) << locale;
        ASSERT_EQ(shot(environment, "--error-box " + box + " 9 / /").status, 0) << locale;
        if (firstWindow.empty()) {
            firstWindow = slurp(window);
            firstBox = slurp(box);
            continue;
        }
        EXPECT_TRUE(slurp(window) == firstWindow) << "the window differs under " << locale;
        EXPECT_TRUE(slurp(box) == firstBox) << "the error box differs under " << locale;
    }
}

// With no Chinese font installed the window still draws its captions, from
// its compiled-in Ming subset, exactly as usual; the user is told what else
// is missing.
TEST(ShotProgram, WithoutChineseFontsTheWindowLooksTheSameAndSaysWhatIsMissing) {
    Scratch scratch;
    const std::string dejavuOnly = fontsOnlyFrom(scratch, "dejavu.conf", "<dir>/usr/share/fonts/truetype/dejavu</dir>");
    const CommandResult r = shot(dejavuOnly, scratch / "bare.png" + " 5 + 3 +");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("install the package fonts-arphic-uming\n"), std::string::npos) << r.err;
    ASSERT_EQ(shot("", scratch / "usual.png" + " 5 + 3 +").err.find("fonts-arphic-uming"), std::string::npos);
    EXPECT_TRUE(slurp(scratch / "bare.png") == slurp(scratch / "usual.png"));
}

// A display that cannot be opened is named as such; a platform plug-in that
// cannot start is named with the toolkit's own reason and the plug-ins
// there are, not taken for a display server that is down.
TEST(WindowProgram, SaysWhyItCannotStart) {
    const std::string down = freeDisplay();
    const struct {
        std::string commandLine, expected;
    } cases[] = {
        {"env -u WAYLAND_DISPLAY DISPLAY=" + down + " QT_QPA_PLATFORM=xcb " + kApp,
         "jisuanji: cannot open the display (DISPLAY='" + down +
             "', QT_QPA_PLATFORM='xcb'); is the display server running?\n"},
        {"QT_QPA_PLATFORM=bogus " + kApp,
         "jisuanji: cannot start the platform plug-in 'bogus' (QT_QPA_PLATFORM='bogus'):\n"},
        {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=" + down + " " + kApp + " -platform bogus",
         "jisuanji: cannot start the platform plug-in 'bogus' (DISPLAY='" + down + "'):\n"},
        // No variable chose a display: nothing in parentheses.
        {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY " + kApp + " -platform bogus",
         "jisuanji: cannot start the platform plug-in 'bogus':\n"},
        // The advice repeats the command as it was started, here from the
        // build tree, with its arguments.
        {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY " + kApp + " --keyboard",
         "jisuanji: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
         "Run it from a desktop session, or without one under a virtual display (Debian's xvfb package):\n"
         "    xvfb-run -a " JISUANJI_APP_PATH " --keyboard\n"},
    };
    for (const auto& c : cases) {
        const CommandResult r = runCommand(c.commandLine);
        EXPECT_EQ(r.status, 1) << c.commandLine;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.commandLine << "\n" << r.err;
        const bool plugin = c.expected.find("plug-in") != std::string::npos;
        EXPECT_EQ(r.err.find("Available platform plugins are:") != std::string::npos, plugin) << r.err;
    }
}

// Every option that --help lists is in the manual page, and the other way
// round, and each one works; a new option needs a row here. Then the
// command line's edges.
TEST(WindowProgram, EveryOptionIsDocumentedAndWorks) {
    const std::set<std::string> listed = optionsInHelp(runCommand(kApp + " --help").out);
    EXPECT_EQ(listed, optionsInManPage(slurp(std::string(JISUANJI_SOURCE_DIR) + "/packaging/man/jisuanji.1")));
    struct Case {
        std::string commandLine;
        int status;
        std::string out, err;  // parts of them
    };
    // Still running when stopped (status 124): the window was up.
    const std::string running = "QT_QPA_PLATFORM=offscreen timeout 2 " + kApp;
    const std::map<std::string, Case> works = {
        {"-h", {kApp + " -h", 0, "  --keyboard ", ""}},
        {"--help", {kApp + " --help", 0, "  --keyboard ", ""}},
        {"-v", {kApp + " -v", 0, "jisuanji " JISUANJI_VERSION "\n", ""}},
        {"--version", {kApp + " --version", 0, "jisuanji " JISUANJI_VERSION "\n", ""}},
        {"--keyboard", {running + " --keyboard", 124, "", ""}},
    };
    const std::vector<Case> edges = {
        {kApp + " --bogus", 2, "", "jisuanji: unknown option '--bogus'\nusage: jisuanji"},
        {kApp + " -bogus=1", 2, "", "jisuanji: unknown option '-bogus'\n"},
        {kApp + " --help-all", 2, "", "jisuanji: unknown option '--help-all'\n"},
        {kApp + " stray", 2, "", "jisuanji: unexpected argument 'stray'\n"},
        // The platform named is the toolkit's to judge: no display needed.
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 2 " + kApp + " -platform offscreen", 124, "",
         ""},
    };
    std::vector<Case> cases = edges;
    for (const std::string& option : listed) {
        if (const auto it = works.find(option); it != works.end()) {
            cases.push_back(it->second);
        } else {
            ADD_FAILURE() << option << ": listed by --help, checked nowhere";
        }
    }
    for (const Case& c : cases) {
        const CommandResult r = runCommand(c.commandLine);
        EXPECT_EQ(r.status, c.status) << c.commandLine << "\n" << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.commandLine << "\n" << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.commandLine << "\n" << r.err;
    }
}

// Start-up whatever the desktop does: a bus or compositor that takes the
// connection and then says nothing, or streams bytes without end, or whose
// address would make the toolkit block or connect elsewhere, gives one
// warning naming it, and the window comes; with no usable display left, a
// message and status 1. Each server says "ready" once it listens, and the
// program starts then.
TEST(WindowProgram, StartsWhateverTheDesktopDoes) {
    // A server in python: SETUP binds and listens; it prints "ready" (and
    // what SETUP left in `more`, such as its port) and then BEHAVES.
    const auto server = [](const std::string& setup, const std::string& behaves) {
        return "exec 3< <(python3 -u -c " +
               shellQuoted("import socket, sys, time\nmore = ''\n" + setup + "\nprint('ready', more)\n" + behaves) +
               " \"$scratch\"); read -r ready more <&3; ";
    };
    const std::string silentUnix = "s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1] + '/bus'); s.listen(16)";
    const std::string sleep = "time.sleep(60)";
    const std::string bus = "the session bus (DBUS_SESSION_BUS_ADDRESS=";
    enum class Of { Bus, Compositor };
    const struct {
        Of of;
        std::string name, setup, environment, message;
        bool shown;
    } cases[] = {
        {Of::Bus, "a silent bus", server(silentUnix, sleep), "DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus",
         "does not answer; going on without it", true},
        {Of::Bus, "a silent bus in XDG_RUNTIME_DIR, none named", server(silentUnix, sleep), "XDG_RUNTIME_DIR=$scratch",
         "does not answer; going on without it", true},
        {Of::Bus, "a bus that streams without end",
         server(silentUnix, "c, _ = s.accept(); c.recv(256)\nwhile True: c.sendall(b'y' * 65536)"),
         "DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus", "does not answer; going on without it", true},
        {Of::Bus, "a nonce file that is a FIFO",
         "mkfifo \"$scratch/nonce\"; " +
             server("s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen(16); more = s.getsockname()[1]", sleep),
         "DBUS_SESSION_BUS_ADDRESS=nonce-tcp:host=127.0.0.1,port=$more,noncefile=$scratch/nonce",
         "cannot be used safely; going on without it", true},
        {Of::Bus, "a NUL in the path", server(silentUnix, sleep),
         "DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus%00junk", "cannot be used safely; going on without it", true},
        {Of::Compositor, "a compositor whose listen queue is full",
         server("s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1] + '/wayland-0'); s.listen(0)\n"
                "q = []\n"
                "while True:\n"
                "    c = socket.socket(socket.AF_UNIX); c.setblocking(False); q.append(c)\n"
                "    try: c.connect(sys.argv[1] + '/wayland-0')\n"
                "    except BlockingIOError: break",
                sleep),
         "XDG_RUNTIME_DIR=$scratch WAYLAND_DISPLAY=wayland-0", "does not answer; using X11", true},
        {Of::Compositor, "a silent compositor and no X display",
         server("s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1] + '/wayland-0'); s.listen(16)", sleep),
         "-u DISPLAY XDG_RUNTIME_DIR=$scratch WAYLAND_DISPLAY=wayland-0",
         "does not answer, and there is no X display (DISPLAY) to use instead", false},
    };
    for (const auto& c : cases) {
        // Past the bus, on X; a compositor's rows leave the platform to the program.
        const bool busRow = c.of == Of::Bus;
        const std::string app = busRow ? "QT_QPA_PLATFORM=xcb " : "";
        const CommandResult r = runCommand(kXServer + " bash -c " +
                                           shellQuoted("scratch=$(mktemp -d); " + c.setup +
                                                       "env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS " +
                                                       c.environment + " " + app + kApp +
                                                       R"( & app=$!
for _ in $(seq 300); do
    kill -0 $app 2>/dev/null || { wait $app; echo "ended $?"; break; }
    xwininfo -root -tree | grep -q '("jisuanji" "jisuanji")' && { echo shown; kill $app; break; }
    sleep 0.1
done
rm -rf "$scratch")"));
        EXPECT_EQ(r.out, c.shown ? "shown\n" : "ended 1\n") << c.name << "\n" << r.err;
        const std::size_t at = r.err.find(c.message);
        EXPECT_NE(at, std::string::npos) << c.name << "\n" << r.err;
        EXPECT_EQ(r.err.find(c.message, at + 1), std::string::npos) << c.name << ": warned twice\n" << r.err;
        EXPECT_EQ(r.err.find(bus) != std::string::npos, busRow) << r.err;
    }
}

// With no font installed at all, every caption is still drawn: the erase
// sign of the backspace key comes from the compiled-in DejaVu cut, the same
// pixels as from the installed DejaVu Sans Bold; the warning names both
// missing packages.
TEST(ShotProgram, WithNoFontsAtAllEveryCaptionIsDrawn) {
    Scratch scratch;
    const CommandResult none = shot(fontsOnlyFrom(scratch, "none.conf", ""), scratch / "none.png");
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_NE(none.err.find("install the packages fonts-arphic-uming fonts-dejavu-core\n"), std::string::npos)
        << none.err;
    const std::string dejavuOnly = fontsOnlyFrom(scratch, "dejavu.conf", "<dir>/usr/share/fonts/truetype/dejavu</dir>");
    ASSERT_EQ(shot(dejavuOnly, scratch / "dejavu.png").status, 0);
    const QRect backspace(4200 / 15, 1800 / 15, 1215 / 15, 615 / 15);
    const QImage drawn = QImage(QString::fromStdString(scratch / "none.png")).copy(backspace);
    EXPECT_FALSE(drawn.isNull());
    EXPECT_TRUE(drawn == QImage(QString::fromStdString(scratch / "dejavu.png")).copy(backspace));
}

// Under a locale that is not UTF-8 the old-style title property used to
// reach X as Latin-1 mojibake, and tools searching for 計算機 failed.
TEST(WindowProgram, TitleIsRightForXInEveryLocale) {
    const CommandResult r = runCommand(kXServer + " bash -c " +
                                       shellQuoted("LC_ALL=C QT_QPA_PLATFORM=xcb " + kApp + R"( 2>/dev/null & app=$!
for _ in $(seq 100); do
    id=$(xwininfo -root -tree | awk '/\("jisuanji" "jisuanji"\)/ {print $1; exit}')
    [ -n "$id" ] && break; sleep 0.1
done
LC_ALL=C.UTF-8 xprop -id "$id" WM_NAME _NET_WM_NAME
kill $app)"));
    EXPECT_NE(r.out.find("WM_NAME(COMPOUND_TEXT) = \"計算機\""), std::string::npos) << r.out << r.err;
    EXPECT_NE(r.out.find("_NET_WM_NAME(UTF8_STRING) = \"計算機\""), std::string::npos) << r.out << r.err;
}

}  // namespace
