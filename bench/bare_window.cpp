// The start-up floor: a bare Qt widgets program that shows one frameless
// window of the main window's fixed size, centred on the screen as the main
// window centres itself, and then waits in its message loop.
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(570, 470);
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + std::max(0, (screen.width() - window.width()) / 2),
                screen.y() + std::max(0, (screen.height() - window.height()) / 2));
    window.show();
    return app.exec();
}
