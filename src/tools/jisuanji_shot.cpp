// jisuanji-shot [--error-box] [--] OUT [KEY...]: renders the calculator window
// to a PNG file after pressing the given keys (named as jisuanji-keys names
// them), or with --error-box the report of the last run-time error they
// raised. Works headless (QT_QPA_PLATFORM=offscreen).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QMessageBox>
#include <QPixmap>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "calculator/press.h"
#include "cli/quoted.h"
#include "runtime/runtime_error.h"
#include "tools/replay.h"
#include "window/calculator_window.h"
#include "window/display_check.h"
#include "window/error_report.h"
#include "window/fonts.h"

namespace {

constexpr const char* kUsage =
    "usage: jisuanji-shot [--error-box] [--] OUT [KEY...]\n"
    "Writes a PNG picture of the calculator window to OUT, whatever its name,\n"
    "after pressing the KEYs (named as jisuanji-keys names them), or with\n"
    "--error-box of the error box the last failing key opened. Without a\n"
    "display, QT_QPA_PLATFORM=offscreen renders it all the same.\n"
    "\n"
    "  --error-box  the last error's box instead of the window\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 when the picture was written, 1 when it could not be (or\n"
    "no display could be opened), 2 on an unknown key or option.\n";

// All of the bytes to fd: 0, or the system's reason.
int writeAll(int fd, const QByteArray& bytes) {
    const char* from = bytes.constData();
    for (auto left = static_cast<std::size_t>(bytes.size()); left > 0;) {
        const ssize_t written = write(fd, from, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : ENOSPC;
        from += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The picture as PNG. A plain file (or a new one) is written beside OUT and
// then takes OUT's name, so that a failure (a full disk, say) leaves no
// partial picture; anything else (a device, a pipe, a link) is written
// through. The system's reason for any failure (Qt's files lose it), or an
// empty text.
std::string writePng(const QImage& picture, const std::string& out) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) return writer.errorString().toStdString();

    const auto reason = [](int error) { return std::generic_category().message(error); };
    struct stat existing = {};
    if (lstat(out.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        const int fd = open(out.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) return reason(errno);
        int why = writeAll(fd, png);
        if (close(fd) != 0 && why == 0) why = errno;
        return why == 0 ? std::string() : reason(why);
    }
    // A name of this run's own; created as any new file is (the umask applies).
    const std::string temporary = out + ".part-" + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return reason(errno);
    int why = writeAll(fd, png);
    if (close(fd) != 0 && why == 0) why = errno;
    if (why == 0 && rename(temporary.c_str(), out.c_str()) != 0) why = errno;
    if (why != 0) {
        unlink(temporary.c_str());
        return reason(why);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    bool errorBox = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string_view arg = argv[first];
        if (arg == "--error-box") {
            errorBox = true;
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
        } else if (arg == "--version") {
            std::printf("jisuanji-shot %s\n", JISUANJI_VERSION);
            return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
        } else if (arg == "--") {
            ++first;
            break;
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "jisuanji-shot: unknown option %s\n", cli::quoted(arg).c_str());
            return 2;
        } else {
            break;
        }
    }
    if (argc <= first) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* out = argv[first];
    std::vector<const calc::Key*> keys;
    for (int i = first + 1; i < argc; ++i) {
        const calc::Key* key = tools::keyNamed(argv[i]);
        if (key == nullptr) {
            std::fprintf(stderr, "jisuanji-shot: unknown key %s\n", cli::quoted(argv[i]).c_str());
            return 2;
        }
        keys.push_back(key);
    }
    if (!window::displayNamed("jisuanji-shot", "Render it without one:\n    QT_QPA_PLATFORM=offscreen " +
                                                   cli::shellWord(argv[0]) + " ...")) {
        return 1;
    }
    // The toolkit sees none of our arguments: an output named -platform is
    // a file like any other.
    int toolkitArgc = 1;
    window::exitCleanlyIfTheDisplayCannotBeOpened("jisuanji-shot");
    QApplication app(toolkitArgc, argv);
    window::displayOpened();
    if (const QString warning = window::missingFontsWarning(); !warning.isEmpty()) {
        std::fprintf(stderr, "jisuanji-shot: %s\n", warning.toUtf8().constData());
    }
    window::CalculatorWindow window;
    std::optional<rt::RuntimeError> lastError;
    for (const calc::Key* key : keys) {
        // Reported as jisuanji-keys does; the shot shows the state it left.
        if (auto e = calc::press(key->press, window.form())) {
            std::fprintf(stderr, "jisuanji-shot: error %d: %s\n", e->code(), e->what());
            lastError = std::move(e);
        }
    }
    window.show();
    QApplication::processEvents();
    QPixmap shot;
    if (errorBox) {
        if (!lastError) {
            std::fputs("jisuanji-shot: --error-box, but no key raised an error\n", stderr);
            return 2;
        }
        const auto box = window::makeErrorReport(&window, *lastError);
        box->show();
        QApplication::processEvents();
        shot = box->grab();
    } else {
        shot = window.grab();
    }
    if (const std::string why = writePng(shot.toImage(), out); !why.empty()) {
        std::fprintf(stderr, "jisuanji-shot: cannot write %s: %s\n", cli::quoted(out).c_str(), why.c_str());
        return 1;
    }
    return 0;
}
