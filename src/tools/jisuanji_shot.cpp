// jisuanji-shot OUT.png [KEY...]: renders the calculator window to a PNG,
// after pressing the given keys; works headless (QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "window/calculator_window.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: jisuanji-shot OUT.png [KEY...]\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    win::CalculatorWindow window;
    for (int i = 2; i < argc; ++i) {
        const calc::Key* key = calc::findKey(argv[i]);
        if (key == nullptr) {
            std::fprintf(stderr, "jisuanji-shot: unknown key '%s'\n", argv[i]);
            return 2;
        }
        key->press(window.form());
    }
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "jisuanji-shot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
