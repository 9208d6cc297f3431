#include "components/PBJustOne.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

TPBJustOne::TPBJustOne(QWidget* mainWindow)
    : TPBJustOne(mainWindow, QGuiApplication::platformName()) {}

TPBJustOne::TPBJustOne(QWidget* mainWindow, const QString& platform)
    : QObject(mainWindow), FMainWindow(mainWindow) {
    Claim(platform);
    Serve();
}

void TPBJustOne::SetMainWindow(QWidget* mainWindow) {
    setParent(mainWindow);
    FMainWindow = mainWindow;
    Serve();
}

void TPBJustOne::Serve() {
    // Requests wait for the application's message loop to take them.
    if (FServing || !QCoreApplication::instance() || !StartServing()) return;
    FServing = true;
    // Remember which window of ours was active last: a later start brings that
    // one forward, as it does the main window.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (!now || now->type() == Qt::Popup || now->type() == Qt::ToolTip) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == now) FLastActive = w;
    });
}

void TPBJustOne::BringForward() {
    if (!FMainWindow) return;
    // raise and activate alone leave a minimised window minimised.
    if (FMainWindow->isMinimized()) FMainWindow->showNormal();
    // The program's most recently active window comes to the front: an open modal dialog,
    // the help page, or else the main window.
    QWidget* last = QApplication::activeModalWidget();
    if (!last)
        last = FLastActive && FLastActive->isVisible() ? FLastActive.data() : FMainWindow.data();
    if (last->isMinimized()) last->showNormal();
    if (last != FMainWindow) FMainWindow->raise();
    last->raise();
    last->activateWindow();
    emit Activated(last);
}

// The meta-object code is built into this object, so that linking the guard
// does not pull in every other window of the library.
#include "moc_PBJustOne.cpp"
