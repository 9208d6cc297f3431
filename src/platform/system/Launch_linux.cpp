#include "platform/system/Launch.h"

#include "platform/window/X11_linux.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

const char* PrepareLaunch() {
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
        return "xcb";
    case TDisplayKind::WaylandOnly:
        std::fputs("pentolo: this Wayland session has no X display (Xwayland), "
                   "which the game's window needs\n",
                   stderr);
        return nullptr;
    case TDisplayKind::XUnreachable:
        std::fprintf(stderr, "pentolo: cannot open the X display \"%s\"\n", std::getenv("DISPLAY"));
        return nullptr;
    case TDisplayKind::None:
        std::fputs("pentolo: no display: start the game from a desktop session\n", stderr);
        return nullptr;
    }
    return nullptr;
}

void SettleLook() {}

void EndProgram(int Code) {
    QCoreApplication::exit(Code);
}
