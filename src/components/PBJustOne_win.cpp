// The guard on Windows: a named mutex of the session is the lock; the running
// instance is found by the class name and the title of its hidden
// application window, and sent the request there. The same window takes the
// request to end in order (from the installer and the uninstaller, or
// WM_CLOSE as taskkill sends it): the main window closes as the system's
// close closes it.
#include "components/PBJustOne.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <string>

#include <windows.h>

namespace {

const wchar_t* const Title = L"Pentolo";

// The names of the application window's class and of the lock, per session ("Local\"):
// each user at a desktop has their own. A program on a Qt platform without a desktop
// (offscreen: the window tests, many side by side) shares none with other processes: its
// names are its own.
struct TNames {
    std::wstring Class = L"TPentoloApplication";
    std::wstring Mutex = L"Local\\Pentolo-instance";
};

TNames NamesFor(const QString& platform) {
    TNames names;
    if (platform.isEmpty() || platform.startsWith(QLatin1String("windows"))) return names;
    const std::wstring own = L"-" + std::to_wstring(GetCurrentProcessId());
    names.Class += own;
    names.Mutex += own;
    return names;
}

// What the application window answers a request with.
constexpr LRESULT Forward = 0x50544F31;

// The second start must never hang on a busy or broken first instance; the answer comes
// from the running instance's message loop, which a start at the same moment may still be
// on its way to.
constexpr int AskBudgetMs = 1000;
constexpr int AskRetryMs = 10;

UINT RequestMessage() {
    static const UINT message = RegisterWindowMessageW(L"Pentolo.BringForward");
    return message;
}

// The request to end (windows/pentolo.nsi sends it), and the answer that tells the sender
// the program took it: an older program answers nothing.
constexpr LRESULT Ending = 0x50544F32;

UINT EndMessage() {
    static const UINT message = RegisterWindowMessageW(L"Pentolo.Close");
    return message;
}

} // namespace

struct TPBJustOne::TChannel {
    ~TChannel() {
        if (Window) DestroyWindow(Window);
        if (Mutex) CloseHandle(Mutex);
    }

    // The application window: never shown; the running instance is found by it.
    bool MakeWindow(TPBJustOne* guard) {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = Names.Class.c_str();
        if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            return false;
        Window = CreateWindowExW(WS_EX_TOOLWINDOW, Names.Class.c_str(), Title, WS_POPUP, 0, 0, 0, 0,
                                 nullptr, nullptr, instance, nullptr);
        if (!Window) return false;
        SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(guard));
        return true;
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == RequestMessage() && message != 0) {
            auto* guard = reinterpret_cast<TPBJustOne*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            // Answered at once, so that the start waiting for it can end; the windows come
            // forward from the message loop, once the main window exists.
            if (guard) {
                guard->FChannel->Pending = true;
                QMetaObject::invokeMethod(
                    guard, [guard] { ServePending(guard); }, Qt::QueuedConnection);
            }
            return Forward;
        }
        if ((message == EndMessage() && message != 0) || message == WM_CLOSE) {
            // Answered at once; the main window closes from the message loop, also from a
            // modal dialog's. Never the default's DestroyWindow: the guard lives on until
            // the program ends.
            auto* guard = reinterpret_cast<TPBJustOne*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            if (guard)
                QMetaObject::invokeMethod(
                    guard,
                    [guard] {
                        if (guard->FMainWindow) guard->FMainWindow->close();
                    },
                    Qt::QueuedConnection);
            return message == WM_CLOSE ? 0 : Ending;
        }
        return DefWindowProcW(window, message, w, l);
    }

    static void ServePending(TPBJustOne* guard) {
        TChannel& channel = *guard->FChannel;
        if (!channel.Pending || !guard->FServing || !guard->FMainWindow) return;
        channel.Pending = false;
        guard->BringForward();
    }

    // Asks the running instance to come forward: true when it answered.
    bool AskRunningInstance(int budgetMs) const {
        const QDeadlineTimer deadline(budgetMs);
        for (;;) {
            // The first start makes its window just after it took the lock.
            const HWND running = FindWindowW(Names.Class.c_str(), Title);
            if (running) {
                // The running instance may take the foreground: this start is the
                // player's latest act, and hands that right on.
                DWORD process = 0;
                GetWindowThreadProcessId(running, &process);
                AllowSetForegroundWindow(process);
                DWORD_PTR answer = 0;
                const UINT wait = UINT(std::max<qint64>(deadline.remainingTime(), 1));
                if (SendMessageTimeoutW(running, RequestMessage(), 0, 0,
                                        SMTO_ABORTIFHUNG | SMTO_BLOCK, wait, &answer) &&
                    LRESULT(answer) == Forward)
                    return true;
                return false; // hung, or not ours
            }
            if (deadline.hasExpired()) return false;
            QThread::msleep(AskRetryMs);
        }
    }

    TNames Names;
    HANDLE Mutex = nullptr;
    HWND Window = nullptr;
    bool Pending = false;
};

void TPBJustOne::TChannelEnd::operator()(TChannel* Channel) const {
    delete Channel;
}

void TPBJustOne::Claim(const QString& platform) {
    FChannel.reset(new TChannel);
    FChannel->Names = NamesFor(platform);
    FChannel->Mutex = CreateMutexW(nullptr, FALSE, FChannel->Names.Mutex.c_str());
    if (!FChannel->Mutex) return; // cannot tell: better run than refuse to start
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
        FChannel->MakeWindow(this);
        return;
    }
    // Not ours: the lock stays the running instance's.
    CloseHandle(FChannel->Mutex);
    FChannel->Mutex = nullptr;
    if (FChannel->AskRunningInstance(AskBudgetMs)) {
        FSecond = true;
        if (QCoreApplication::instance())
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    // An instance that does not answer is hung or on its way out: this start runs on its
    // own rather than leave the player with no window and no word why.
}

bool TPBJustOne::StartServing() {
    if (!FChannel->Window) return false;
    // A request that came while the program was starting is served now.
    QMetaObject::invokeMethod(
        this, [this] { TChannel::ServePending(this); }, Qt::QueuedConnection);
    return true;
}

TPBJustOne::~TPBJustOne() = default;
