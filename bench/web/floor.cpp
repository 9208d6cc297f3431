// The floor of the page's start-up: a bare Qt page that shows one frameless
// 570 x 470 window with one line of text, built as the game is.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Pentolo"));
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(570, 470);
    window.show();
    return app.exec();
}
