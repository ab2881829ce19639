// The floor: a bare Qt window of the calculator's size, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(468, 327);
    window.show();
    return QApplication::exec();
}
