// Start-up: the application's title, the top-ten list and the main window
// (the side windows are made when first opened), then the message loop. The
// program reads no command line: Qt is handed only the platform the program
// chose.
#include "components/PBJustOne.h"
#include "platform/Fonts.h"
#include "platform/System.h"
#include "platform/WindowManager.h"
#include "platform/X11.h"
#include "ui/Main.h"
#include "ui/Startup.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>

int main() {
    // One heap for every thread: the threads that read the font configuration
    // and decode the background, and Qt's own, would each get an arena of their
    // own whose partly used pages stay resident; they allocate little and
    // seldom, so sharing the one heap costs them nothing measurable.
    mallopt(M_ARENA_MAX, 1);
    // The windows place themselves, bring a running instance forward and take a
    // rounded shape: Wayland lets a client do none of that. So the program runs on
    // X wherever an X server answers, Xwayland in a Wayland session included,
    // whatever the session or the environment would pick for Qt.
    switch (FindDisplay()) {
    case TDisplayKind::X:
        break;
    case TDisplayKind::WaylandOnly:
        std::fputs("pentolo: this Wayland session has no X display (Xwayland), "
                   "which the game's window needs\n",
                   stderr);
        return 1;
    case TDisplayKind::XUnreachable:
        std::fprintf(stderr, "pentolo: cannot open the X display \"%s\"\n", std::getenv("DISPLAY"));
        return 1;
    case TDisplayKind::None:
        std::fputs("pentolo: no display: start the game from a desktop session\n", stderr);
        return 1;
    }
    // The platform goes as an argument, not through the environment, so that a
    // program started from the game (the web browser) picks its own.
    static char name[] = "pentolo";
    static char platformOption[] = "-platform";
    static char platform[] = "xcb";
    static char* args[] = {name, platformOption, platform, nullptr};
    int count = 3;
    QApplication::setApplicationName("Pentolo");
    // Task bars match the window to its desktop entry, and so to its name and icon.
    QGuiApplication::setDesktopFileName("com.example.Pentolo");

    // The single-instance guard asks first, before the application object: a
    // second start has handed over to the running instance and ends there,
    // having only checked that the display answers, and loaded no font. The
    // main window takes the guard over.
    auto guard = std::make_unique<TPBJustOne>(nullptr, QString::fromLatin1(platform));
    if (guard->IsSecondInstance()) return 0;

    // The font configuration is read while the application object is made.
    PrefetchFontConfiguration();
    QApplication app(count, args);

    KeepOldWindowNames();
    TWindows windows(TSystem::Real(), guard.release());
    windows.Main->show();
    return app.exec();
}
