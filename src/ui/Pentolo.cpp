// Start-up: the application's title, the top-ten list and the main window
// (the side windows are made when first opened), then the message loop. The
// program reads no command line: Qt is handed only the platform the program
// chose.
#include "components/PBJustOne.h"
#include "platform/paint/Fonts.h"
#include "platform/system/EndSignals.h"
#include "platform/system/Launch.h"
#include "platform/system/System.h"
#include "platform/window/WindowManager.h"
#include "ui/Main.h"
#include "ui/Startup.h"

#include <QApplication>
#include <memory>

// The arguments go unread; they are declared because Qt's entry point on Windows hands them on.
int main(int, char**) {
    const char* const qtPlatform = PrepareLaunch();
    if (!qtPlatform) return 1;
    // The platform goes as an argument, not through the environment, so that a
    // program started from the game (the web browser) picks its own.
    static char name[] = "pentolo";
    static char platformOption[] = "-platform";
    static char* args[] = {name, platformOption, const_cast<char*>(qtPlatform), nullptr};
    int count = 3;
    QApplication::setApplicationName("Pentolo");
    // Task bars match the window to its desktop entry, and so to its name and icon.
    QGuiApplication::setDesktopFileName("com.example.Pentolo");

    // The single-instance guard asks first, before the application object: a
    // second start has handed over to the running instance and ends there,
    // having only checked that the display answers, and loaded no font. The
    // main window takes the guard over.
    auto guard = std::make_unique<TPBJustOne>(nullptr, QString::fromLatin1(qtPlatform));
    if (guard->IsSecondInstance()) return 0;

    // The font configuration is read while the application object is made.
    PrefetchFontConfiguration();
    QApplication app(count, args);
    SettleLook();

    KeepOldWindowNames();
    TWindows windows(TSystem::Real(), guard.release());
    // A signal to end (SIGTERM, SIGHUP) ends the game as Quit does, without asking.
    WatchEndSignals(windows.Main.get(), [&windows] { windows.Main->FormClose(); });
    windows.Main->show();
    return app.exec();
}
