// A stand-in for the system's uiautomationcore.dll, for the tests under wine, whose own lacks
// UiaRaiseNotificationEvent and which no screen reader listens to. It listens: each
// notification raised is written down, one JSON object a line, to the file the environment
// variable PENTOLO_UIA_RECORD names: the window its provider stands for (class, title, whether
// it is the thread's active window), the kind, the processing, the text, the activity, how
// many providers it has handed out and not had back, and where this library was loaded from.
// Each focus change Qt's own bridge raises is written down too, with what a reader reads of the
// element that takes the focus: its name, its automation id, whether it says it has the
// keyboard focus. The first time the game asks for a window's provider, the library asks that
// window for its elements, as a reader does that starts listening to a program: Qt's bridge
// starts handing it events then. Beyond that, what the bridge asks of the library is answered as
// the system answers a program no client has asked for its elements.
#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

namespace {

LONG LiveProviders = 0;

// The system's values, which the compiler's headers lack or keep in the client's header: the
// object id with which a client asks a window for its elements, the focus change event, the
// properties read of the element that takes the focus.
constexpr LONG UiaRootId = -25;
constexpr EVENTID FocusChangedEvent = 20005;
constexpr PROPERTYID NameProperty = 30005, HasKeyboardFocusProperty = 30008,
                     AutomationIdProperty = 30011;

// The host provider of a window: only what the recording needs.
class THostProvider final : public IRawElementProviderSimple {
public:
    explicit THostProvider(HWND window) : FWindow(window) { InterlockedIncrement(&LiveProviders); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IRawElementProviderSimple)) {
            *out = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&FRefs)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&FRefs);
        if (left == 0) {
            InterlockedDecrement(&LiveProviders);
            delete this;
        }
        return ULONG(left);
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** out) override {
        *out = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* out) override {
        out->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** out) override {
        *out = nullptr;
        return S_OK;
    }

    HWND FWindow;

private:
    ~THostProvider() = default;
    LONG FRefs = 1;
};

// Appends Text to Line as a JSON string.
void AppendJson(char* line, size_t size, size_t& at, const wchar_t* text, size_t length) {
    auto put = [&](char c) {
        if (at + 1 < size) line[at++] = c;
    };
    put('"');
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        if (c == L'"' || c == L'\\') {
            put('\\');
            put(char(c));
        } else if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            put('\\');
            put('u');
            put('0');
            put('0');
            put(hex[(c >> 4) & 15]);
            put(hex[c & 15]);
        } else {
            char utf8[8];
            const int n = WideCharToMultiByte(CP_UTF8, 0, &text[i], IS_HIGH_SURROGATE(c) ? 2 : 1,
                                              utf8, sizeof utf8, nullptr, nullptr);
            if (IS_HIGH_SURROGATE(c)) ++i;
            for (int k = 0; k < n; ++k) put(utf8[k]);
        }
    }
    put('"');
}

void AppendText(char* line, size_t size, size_t& at, const char* text) {
    while (*text && at + 1 < size) line[at++] = *text++;
}

// Event is "notification" or "focus"; a focus has no kind or processing, its element's name as
// its text and its automation id as its activity, and Focused says whether the element says it
// has the keyboard focus.
void Record(const char* event, HWND window, int kind, int processing, BSTR text, BSTR activity,
            bool focused) {
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"PENTOLO_UIA_RECORD", path, MAX_PATH)) return;
    wchar_t className[256] = L"", title[256] = L"";
    if (window) {
        GetClassNameW(window, className, 256);
        GetWindowTextW(window, title, 256);
    }
    static char line[65536];
    size_t at = 0;
    char number[64];
    AppendText(line, sizeof line, at, "{\"event\": \"");
    AppendText(line, sizeof line, at, event);
    AppendText(line, sizeof line, at, "\", \"class\": ");
    AppendJson(line, sizeof line, at, className, lstrlenW(className));
    AppendText(line, sizeof line, at, ", \"title\": ");
    AppendJson(line, sizeof line, at, title, lstrlenW(title));
    wsprintfA(number, ", \"active\": %s, \"kind\": %d, \"processing\": %d, \"text\": ",
              window && window == GetActiveWindow() ? "true" : "false", kind, processing);
    AppendText(line, sizeof line, at, number);
    AppendJson(line, sizeof line, at, text ? text : L"", text ? SysStringLen(text) : 0);
    AppendText(line, sizeof line, at, ", \"activity\": ");
    AppendJson(line, sizeof line, at, activity ? activity : L"",
               activity ? SysStringLen(activity) : 0);
    wsprintfA(number,
              ", \"focused\": %s, \"providers\": %ld, \"library\": ", focused ? "true" : "false",
              LiveProviders);
    AppendText(line, sizeof line, at, number);
    wchar_t library[MAX_PATH] = L"";
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&Record), &self);
    GetModuleFileNameW(self, library, MAX_PATH);
    AppendJson(line, sizeof line, at, library, lstrlenW(library));
    AppendText(line, sizeof line, at, "}\n");
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line, DWORD(at), &written, nullptr);
    CloseHandle(file);
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() {
    return TRUE;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!IsWindow(window)) return E_INVALIDARG;
    static bool asked = false;
    if (!asked) {
        asked = true;
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(GetAncestor(window, GA_ROOT), WM_GETOBJECT, 0, LPARAM(UiaRootId),
                            SMTO_NORMAL, 5000, &ignored);
    }
    *out = new THostProvider(window);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, int kind, int processing,
                              BSTR text, BSTR activity) {
    if (!provider) return E_INVALIDARG;
    // Only our own providers come here: the game has no other.
    Record("notification", static_cast<THostProvider*>(provider)->FWindow, kind, processing, text,
           activity, false);
    return S_OK;
}

// What Qt's bridge looks up, answered as for a program whose elements no client asked for.
__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple*) {
    return 0;
}
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* provider, EVENTID id) {
    if (!provider || id != FocusChangedEvent) return S_OK;
    VARIANT name, automationId, focused;
    VariantInit(&name);
    VariantInit(&automationId);
    VariantInit(&focused);
    provider->GetPropertyValue(NameProperty, &name);
    provider->GetPropertyValue(AutomationIdProperty, &automationId);
    provider->GetPropertyValue(HasKeyboardFocusProperty, &focused);
    Record("focus", GetActiveWindow(), 0, 0, name.vt == VT_BSTR ? name.bstrVal : nullptr,
           automationId.vt == VT_BSTR ? automationId.bstrVal : nullptr,
           focused.vt == VT_BOOL && focused.boolVal != VARIANT_FALSE);
    VariantClear(&name);
    VariantClear(&automationId);
    VariantClear(&focused);
    return S_OK;
}
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple*, PROPERTYID, VARIANT,
                                           VARIANT) {
    return S_OK;
}

} // extern "C"
