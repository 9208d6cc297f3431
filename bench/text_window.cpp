// The text floor: bare_window showing one line of text in Liberation Sans, so
// that fontconfig's first reading of its configuration and the loading of one
// font are paid here too, as by any Qt program that shows text.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(570, 470);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    QLabel text(QStringLiteral("Pentolo"), &window);
    text.setFont(font);
    text.move(250, 220);
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + std::max(0, (screen.width() - window.width()) / 2),
                screen.y() + std::max(0, (screen.height() - window.height()) / 2));
    window.show();
    return app.exec();
}
