// A stand-in for the program's start-up, for the tests: a main window with the
// single-instance guard, reporting on standard output what the guard decided
// ("first" or "second"), the window's id once shown, and "activated <state>"
// each time the instance is asked to come forward.
//
// Argument: "minimized" or "maximized" shows the window in that state; "help"
// also shows a second window, "help", which is then the active one. After each
// "activated" line comes "focus <title>" once the window brought forward has
// the focus, or "focus timeout, <title>" with the window that has it when 5 s
// have passed without.
// Ends when its standard input closes, and on its own after a minute so that
// it never outlives a broken test.
#include "components/PBJustOne.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString StateName(Qt::WindowStates state) {
    if (state & Qt::WindowMinimized) return QStringLiteral("minimized");
    if (state & Qt::WindowMaximized) return QStringLiteral("maximized");
    return QStringLiteral("normal");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pentolo"));

    QWidget window;
    window.resize(320, 200);
    auto* guard = new TPBJustOne(&window);
    window.setWindowTitle(QStringLiteral("main"));
    QWidget help;
    help.setWindowTitle(QStringLiteral("help"));
    help.resize(200, 100);

    // The window brought forward, until it has the focus.
    QPointer<QWidget> awaited;
    QTimer focusTimeout;
    focusTimeout.setSingleShot(true);
    focusTimeout.setInterval(5000);
    const auto focusTitle = [] {
        const QWindow* focus = QGuiApplication::focusWindow();
        return focus ? focus->title() : QStringLiteral("none");
    };
    const auto reportFocus = [&] {
        if (!awaited || QGuiApplication::focusWindow() != awaited->windowHandle()) return;
        awaited = nullptr;
        focusTimeout.stop();
        Say(QStringLiteral("focus ") + focusTitle());
    };
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, reportFocus);
    QObject::connect(&focusTimeout, &QTimer::timeout, [&] {
        awaited = nullptr;
        Say(QStringLiteral("focus timeout, ") + focusTitle());
    });
    QObject::connect(guard, &TPBJustOne::Activated, [&](QWidget* target) {
        Say(QStringLiteral("activated ") + StateName(window.windowState()));
        awaited = target;
        focusTimeout.start();
        reportFocus();
    });

    if (guard->IsSecondInstance()) {
        Say(QStringLiteral("second"));
    } else {
        Say(QStringLiteral("first"));
        const QByteArray mode = argc > 1 ? argv[1] : "";
        if (mode == "minimized")
            window.showMinimized();
        else if (mode == "maximized")
            window.showMaximized();
        else
            window.show();
        if (mode == "help") {
            help.show();
            help.activateWindow();
        }
        Say(QStringLiteral("window %1").arg(window.winId()));
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
