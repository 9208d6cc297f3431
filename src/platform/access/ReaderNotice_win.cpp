// Narrator and NVDA speak what an application hands UI Automation as a notification
// (Windows 10 1709 and later); Qt 6.4's bridge sends none. The calls are looked up in the
// system's uiautomationcore.dll as a text is told: where it lacks them (older systems,
// wine), nothing is told.
#include "platform/access/ReaderNotice.h"

#include "platform/window/Win32_win.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <ole2.h>
#include <uiautomationcore.h>

namespace {

// The values of the system's NotificationKind and NotificationProcessing, which the
// compiler's headers lack.
constexpr int KindActionCompleted = 2;
constexpr int KindOther = 4;
constexpr int ProcessingAll = 2;

using TClientsAreListening = BOOL(WINAPI*)();
using THostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using TRaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

class TWinNotices : public TSystemReaderNotices {
public:
    explicit TWinNotices(QWidget* window) : FWindow(window) {
        // From the system's folder only: a library of that name beside the program is not
        // the system's.
        FLibrary = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!FLibrary) return;
        FListening = reinterpret_cast<TClientsAreListening>(
            reinterpret_cast<void*>(GetProcAddress(FLibrary, "UiaClientsAreListening")));
        FHost = reinterpret_cast<THostProviderFromHwnd>(
            reinterpret_cast<void*>(GetProcAddress(FLibrary, "UiaHostProviderFromHwnd")));
        FRaise = reinterpret_cast<TRaiseNotificationEvent>(
            reinterpret_cast<void*>(GetProcAddress(FLibrary, "UiaRaiseNotificationEvent")));
    }
    ~TWinNotices() override {
        if (FLibrary) FreeLibrary(FLibrary);
    }

    // Every text is told, queued behind what the reader is saying, as Orca queues them:
    // "all" processing. The "most recent" kinds would drop a text still waiting (an entry's
    // "Game over" under the registration's) and cut off what the reader is saying (the name
    // of a dialog that just opened); the "important" kinds go ahead of it. A text in answer
    // to the player's action is an action completed; one a window says as it opens, other
    // news. The topic names the kind of text, so that a reader may tell them apart.
    void Tell(const QString& Text, TReaderNews News, const char* Topic) override {
        if (!FRaise || !FHost || !FListening || !FListening()) return;
        // The window the text is told in: the main window or the dialog.
        const HWND hwnd = Win32Window(FWindow.data());
        if (!hwnd) return;
        IRawElementProviderSimple* provider = nullptr;
        if (FAILED(FHost(hwnd, &provider)) || !provider) return;
        const QString activity =
            QCoreApplication::applicationName() + QLatin1Char('.') + QString::fromLatin1(Topic);
        BSTR text =
            SysAllocStringLen(reinterpret_cast<const OLECHAR*>(Text.utf16()), UINT(Text.size()));
        BSTR activityId = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(activity.utf16()),
                                            UINT(activity.size()));
        if (text && activityId)
            FRaise(provider, News == TReaderNews::Action ? KindActionCompleted : KindOther,
                   ProcessingAll, text, activityId);
        SysFreeString(text);
        SysFreeString(activityId);
        provider->Release();
    }

private:
    QPointer<QWidget> FWindow;
    HMODULE FLibrary = nullptr;
    TClientsAreListening FListening = nullptr;
    THostProviderFromHwnd FHost = nullptr;
    TRaiseNotificationEvent FRaise = nullptr;
};

} // namespace

std::unique_ptr<TSystemReaderNotices> MakeSystemReaderNotices(QWidget* Window) {
    return std::make_unique<TWinNotices>(Window);
}

// Qt's bridge hands UI Automation a description as the element's full description, which
// neither Narrator nor NVDA is sure to say as a dialog opens.
bool ReadersSayOpeningDescription() {
    return false;
}
