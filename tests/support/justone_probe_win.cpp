// The Windows build's stand-in for the program's start-up, for the guard's
// test: a main window with the single-instance guard, reporting on standard
// output what the guard decided ("first" or "second") and "activated <state>"
// each time the instance is asked to come forward, and "closed" when its main
// window is closed (then it ends, as its last window). Argument "minimized" shows
// the window minimised. Ends when its standard input closes, and on its own
// after a minute so that it never outlives a broken test.
#include "components/PBJustOne.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <thread>

namespace {

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pentolo"));
    QWidget window;
    window.resize(320, 200);
    window.setWindowTitle(QStringLiteral("main"));
    auto* guard = new TPBJustOne(&window);
    if (guard->IsSecondInstance()) {
        Say("second");
        return 0;
    }
    Say("first");
    QObject::connect(guard, &TPBJustOne::Activated, [&](QWidget*) {
        Say(window.isMinimized() ? "activated minimized" : "activated normal");
    });
    struct TCloseWatch : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Close) Say("closed");
            return false;
        }
    } closeWatch;
    window.installEventFilter(&closeWatch);
    if (argc > 1 && qstrcmp(argv[1], "minimized") == 0)
        window.showMinimized();
    else
        window.show();
    std::thread([] {
        while (std::getchar() != EOF) {
        }
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    }).detach();
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
