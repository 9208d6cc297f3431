// The page: Qt's WebAssembly platform, the browser's languages, and a page that
// says the game has ended.
#include "platform/system/Launch.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QWidget>
#include <cstdlib>
#include <emscripten.h>
#include <qpa/qwindowsysteminterface.h>
#include <string>

namespace {

// The browser's languages in its order, as the locale's list of languages ("de-DE" as de_DE,
// joined by ':'); empty where the browser names none.
// clang-format off
EM_JS(char*, BrowserLanguages, (), {
    const languages = (navigator.languages && navigator.languages.length)
                          ? navigator.languages
                          : (navigator.language ? [navigator.language] : []);
    return stringToNewUTF8(languages.map(function(l) { return l.split('-').join('_'); }).join(':'));
});

// The page hidden (another tab, the browser minimised) or going away: the program may end
// without another word, so it hears at once that it is put aside (or back).
EM_JS(void, ListenForPageState, (), {
    const tell = function(suspended) { Module._PentoloPageState(suspended ? 1 : 0); };
    document.addEventListener('visibilitychange', function() {
        tell(document.visibilityState == 'hidden');
    });
    addEventListener('pagehide', function() { tell(true); });
});

// The page's own part: it shows that the game has ended (web/index.html).
EM_JS(void, TellPageEnded, (), {
    if (globalThis.pentoloPage) pentoloPage.ended();
});
// clang-format on

} // namespace

// Delivered at once: a page that is going away runs nothing after its event.
extern "C" EMSCRIPTEN_KEEPALIVE void PentoloPageState(int suspended) {
    QWindowSystemInterface::handleApplicationStateChanged<
        QWindowSystemInterface::SynchronousDelivery>(suspended ? Qt::ApplicationSuspended
                                                               : Qt::ApplicationActive);
}

const char* PrepareLaunch() {
    // The player's language is the browser's, read as the desktop's is (QLocale's UI
    // languages from LANGUAGE): emscripten's LANG holds only the first.
    char* languages = BrowserLanguages();
    if (languages && *languages) setenv("LANGUAGE", languages, 1);
    std::free(languages);
    return "wasm";
}

void SettleLook() {
    // As on Windows: Fusion in its own palette and DejaVu Sans at 9 points, from the files
    // the page carries, as Qt takes them on Linux.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ListenForPageState();
}

void EndProgram(int) {
    // The page's message loop never returns to main: the windows go, and the page says the
    // game has ended.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    TellPageEnded();
}
