// On Debian the font packages put the windows' families on the system, and Qt
// takes Fusion, its palette and DejaVu Sans as the defaults, for the tests as
// for the game; the Windows build carries the font files beside the program
// and sets that look as it starts (platform/system/Launch_win.cpp). Each window test
// of the Windows build does the same as it starts, so that it finds what the
// Linux build's tests find.
#include "platform/paint/FontFiles.h"
#include "platform/system/Launch.h"

#include <QCoreApplication>

namespace {

void AsTheGameStarts() {
    RegisterCarriedFonts({});
    SettleLook();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(AsTheGameStarts)
