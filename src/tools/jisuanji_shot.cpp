// jisuanji-shot [--error-box] OUT.png [KEY...]: renders the calculator
// window to a PNG after pressing the given keys, or with --error-box the
// report of the last run-time error they raised. Works headless
// (QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <optional>

#include "runtime/runtime_error.h"
#include "tools/quote.h"
#include "window/calculator_window.h"
#include "window/error_report.h"
#include "window/fonts.h"

int main(int argc, char** argv) {
    int first = 1;
    const bool errorBox = argc > 1 && std::strcmp(argv[1], "--error-box") == 0;
    if (errorBox) ++first;
    if (argc <= first) {
        std::fputs("usage: jisuanji-shot [--error-box] OUT.png [KEY...]\n", stderr);
        return 2;
    }
    const char* out = argv[first];
    std::vector<const calc::Key*> keys;
    for (int i = first + 1; i < argc; ++i) {
        const calc::Key* key = calc::findKey(argv[i]);
        if (key == nullptr) {
            std::fprintf(stderr, "jisuanji-shot: unknown key %s\n", tools::quoted(argv[i]).c_str());
            return 2;
        }
        keys.push_back(key);
    }
    QApplication app(argc, argv);
    if (const QString warning = win::missingFontsWarning(); !warning.isEmpty()) {
        std::fprintf(stderr, "jisuanji-shot: %s\n", warning.toUtf8().constData());
    }
    win::CalculatorWindow window;
    std::optional<rt::RuntimeError> lastError;
    for (const calc::Key* key : keys) {
        // Reported as jisuanji-keys does; the shot shows the state it left.
        try {
            key->press(window.form());
        } catch (const rt::RuntimeError& e) {
            std::fprintf(stderr, "jisuanji-shot: error %d: %s\n", e.code(), e.what());
            lastError = e;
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
    if (!shot.save(QString::fromLocal8Bit(out))) {
        std::fprintf(stderr, "jisuanji-shot: cannot write %s\n", tools::quoted(out).c_str());
        return 1;
    }
    return 0;
}
