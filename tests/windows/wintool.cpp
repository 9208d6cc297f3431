// What the installer tests ask of Windows from inside the wine prefix, where a Unix tool
// sees neither the windows' controls nor Windows' file sharing:
//
//   wintool windows          every shown top-level window and its controls, one a line:
//                            depth, handle, class, checked (-1 where it is no check box),
//                            left, top, right, bottom on the screen, and the text (UTF-8)
//   wintool hold FILE        opens FILE sharing nothing, as a program using it does, says
//                            "held" and keeps it until its input ends
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr,
                        nullptr);
    for (char& c : out)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return out;
}

void Print(HWND window, int depth) {
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    // Another process's control answers WM_GETTEXT through the system, as it does a
    // screen reader.
    std::wstring text(4096, L'\0');
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 1000, &length);
    text.resize(size_t(length));
    long checked = -1;
    if (std::wstring(className) == L"Button" &&
        (GetWindowLongW(window, GWL_STYLE) & 0xF) >= BS_CHECKBOX) {
        DWORD_PTR state = 0;
        SendMessageTimeoutW(window, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 1000, &state);
        checked = long(state);
    }
    RECT r{};
    GetWindowRect(window, &r);
    std::printf("%d\t%p\t%s\t%ld\t%ld\t%ld\t%ld\t%ld\t%s\n", depth, static_cast<void*>(window),
                Utf8(className).c_str(), checked, r.left, r.top, r.right, r.bottom,
                Utf8(text).c_str());
}

BOOL CALLBACK Child(HWND window, LPARAM) {
    if (IsWindowVisible(window)) Print(window, 1);
    return TRUE;
}

BOOL CALLBACK TopLevel(HWND window, LPARAM) {
    if (!IsWindowVisible(window)) return TRUE;
    Print(window, 0);
    EnumChildWindows(window, Child, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring what = argc > 1 ? argv[1] : L"";
    if (what == L"windows" && argc == 2) {
        EnumWindows(TopLevel, 0);
        return 0;
    }
    if (what == L"hold" && argc == 3) {
        const HANDLE file = CreateFileW(argv[2], GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            std::printf("cannot open: %lu\n", GetLastError());
            return 1;
        }
        std::printf("held\n");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        CloseHandle(file);
        return 0;
    }
    std::fprintf(stderr, "usage: wintool windows | wintool hold FILE\n");
    return 2;
}
