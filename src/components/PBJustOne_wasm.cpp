// The single-instance guard on the page: one game per browser profile and
// origin. The lock is a Web Lock held for the page's life (the browser frees it
// when the tab goes), asked for by the page's start-up; a later tab that finds it taken asks the
// running one to come forward through a BroadcastChannel, says so on its page and runs no game. A
// click or key on the page while the game is hidden (Boss) asks the same, as a second start does on
// the desktop.
#include "components/PBJustOne.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <emscripten.h>
#include <functional>

namespace {

// clang-format off
// Whether the page's start-up took the lock (web/pentolo-pre.js, before main: a Web Lock is
// granted asynchronously): 1 when taken, 0 when another tab holds it, -1 where the browser has
// no locks (a page not served from a secure origin), which runs on its own.
EM_JS(int, GameLockTaken, (), {
    return Module.pentoloLock === undefined ? -1 : Module.pentoloLock;
});

// Asks the tab holding the lock to come forward, and tells this page it runs no game.
EM_JS(void, AskRunningTab, (), {
    if (typeof BroadcastChannel != 'undefined')
        new BroadcastChannel('pentolo-game').postMessage('forward');
    if (globalThis.pentoloPage) pentoloPage.elsewhere();
});

// From now on, a request of a later tab, and a click or key on the page, reach the guard.
EM_JS(void, ListenForRequests, (), {
    const ask = function() { Module._PentoloComeForward(0); };
    if (typeof BroadcastChannel != 'undefined') {
        Module.pentoloChannel = new BroadcastChannel('pentolo-game');
        Module.pentoloChannel.onmessage = function() { Module._PentoloComeForward(1); };
    }
    document.addEventListener('pointerdown', ask, true);
    document.addEventListener('keydown', ask, true);
});
// clang-format on

// The serving guard's way forward, set by the guard itself (BringForward is its own).
QPointer<TPBJustOne> Serving;
std::function<void()> ComeForward;
bool Pending = false;

} // namespace

struct TPBJustOne::TChannel {
    bool Owner = false;
};

void TPBJustOne::TChannelEnd::operator()(TChannel* Channel) const {
    delete Channel;
}

// Called by the page: fromOtherTab for a later tab's request, else a click or key on the
// page, which counts only while the main window is hidden.
extern "C" EMSCRIPTEN_KEEPALIVE void PentoloComeForward(int fromOtherTab) {
    TPBJustOne* guard = Serving.data();
    if (!guard) return;
    QWidget* main = qobject_cast<QWidget*>(guard->parent());
    if (!fromOtherTab && main && main->isVisible() && !main->isMinimized()) return;
    if (Pending) return;
    Pending = true;
    // From the message loop, once the event that asked is done.
    QMetaObject::invokeMethod(
        guard,
        [] {
            Pending = false;
            if (ComeForward) ComeForward();
        },
        Qt::QueuedConnection);
}

void TPBJustOne::Claim(const QString&) {
    FChannel.reset(new TChannel);
    const int taken = GameLockTaken();
    FChannel->Owner = taken != 0;
    if (taken != 0) return;
    FSecond = true;
    AskRunningTab();
    if (QCoreApplication::instance())
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

bool TPBJustOne::StartServing() {
    if (!FChannel->Owner) return false;
    Serving = this;
    ComeForward = [this] { BringForward(); };
    ListenForRequests();
    return true;
}

TPBJustOne::~TPBJustOne() = default;
