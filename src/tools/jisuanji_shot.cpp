// jisuanji-shot [--error-box] OUT [KEY...]: renders the calculator window
// to a PNG file after pressing the given keys (named as jisuanji-keys names
// them), or with --error-box the report of the last run-time error they
// raised. Works headless (QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "calculator/press.h"
#include "calculator/quoted.h"
#include "runtime/runtime_error.h"
#include "tools/replay.h"
#include "window/calculator_window.h"
#include "window/error_report.h"
#include "window/fonts.h"

int main(int argc, char** argv) {
    int first = 1;
    const bool errorBox = argc > 1 && std::strcmp(argv[1], "--error-box") == 0;
    if (errorBox) ++first;
    if (argc <= first) {
        std::fputs("usage: jisuanji-shot [--error-box] OUT [KEY...]\nwrites a PNG image to OUT, whatever its name\n",
                   stderr);
        return 2;
    }
    const char* out = argv[first];
    std::vector<const calc::Key*> keys;
    for (int i = first + 1; i < argc; ++i) {
        const calc::Key* key = tools::keyNamed(argv[i]);
        if (key == nullptr) {
            std::fprintf(stderr, "jisuanji-shot: unknown key %s\n", calc::quoted(argv[i]).c_str());
            return 2;
        }
        keys.push_back(key);
    }
    // The toolkit sees none of our arguments: an output named -platform is
    // a file like any other.
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    if (const QString warning = win::missingFontsWarning(); !warning.isEmpty()) {
        std::fprintf(stderr, "jisuanji-shot: %s\n", warning.toUtf8().constData());
    }
    win::CalculatorWindow window;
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
        const auto box = win::makeErrorReport(&window, *lastError);
        box->show();
        QApplication::processEvents();
        shot = box->grab();
    } else {
        shot = window.grab();
    }
    // PNG whatever the name ends in, made in memory so that a failing file
    // is the file's to report, with the system's reason (the PNG library
    // would only say "Write Error", and leak).
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    QFile file(QString::fromLocal8Bit(out));
    QString why;
    if (!writer.write(shot.toImage())) {
        why = writer.errorString();
    } else if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.flush()) {
        why = file.errorString();
    }
    if (!why.isEmpty()) {
        std::fprintf(stderr, "jisuanji-shot: cannot write %s: %s\n", calc::quoted(out).c_str(),
                     why.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
