// Start-up: the application's title, the six windows in their order (the
// five side windows after the main window's first paint), then the message
// loop. The program reads no command line: not even Qt is
// handed the arguments.
#include "components/PBJustOne.h"
#include "platform/System.h"
#include "ui/Main.h"
#include "ui/Startup.h"

#include <QApplication>

int main() {
    static char name[] = "pentolo";
    static char* args[] = {name, nullptr};
    int count = 1;
    QApplication::setApplicationName("Pentolo");
    QApplication app(count, args);
    TWindows windows(TSystem::Real(), TWindows::TSideWindowsAt::AfterFirstPaint);

    // A second instance has handed over to the first one and ends as soon
    // as the loop starts, without showing anything or making the side windows.
    if (!windows.Main->PBJustOne1->IsSecondInstance()) windows.Main->show();
    return app.exec();
}
