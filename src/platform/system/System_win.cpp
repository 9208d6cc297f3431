// What the windows read of a Windows system: the calls the old program made.
#include "platform/system/System.h"

#include <QString>
#include <string>
#include <vector>

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

namespace {

QByteArray Utf8(const wchar_t* text) {
    return QString::fromWCharArray(text).toUtf8();
}

} // namespace

uint32_t TSystem::TickCount() const {
    return GetTickCount();
}

bool TSystem::ShiftDown() const {
    return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}

std::optional<QByteArray> TSystem::Environment(const char* Name) const {
    // The process's environment as the system keeps it (the C library's copy is taken at
    // start and misses later changes).
    const std::wstring name = QString::fromLatin1(Name).toStdWString();
    SetLastError(ERROR_SUCCESS);
    const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (size == 0)
        return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt
                                                        : std::optional<QByteArray>(QByteArray());
    std::vector<wchar_t> value(size);
    const DWORD n = GetEnvironmentVariableW(name.c_str(), value.data(), size);
    return QString::fromWCharArray(value.data(), int(n)).toUtf8();
}

QByteArray TSystem::HomeFolder() const {
    PWSTR path = nullptr;
    QByteArray home;
    if (SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &path) == S_OK) home = Utf8(path);
    CoTaskMemFree(path);
    return home;
}

bool TSystem::OpenUrl(const QUrl& url) const {
    const std::wstring address = url.toString(QUrl::FullyEncoded).toStdWString();
    // The shell answers a number above 32 for success.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED));
    return result > 32;
}

QByteArray TSystem::ExePath() const {
    // A path may be longer than MAX_PATH: the buffer grows until the name fits.
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0) return {};
        if (n < path.size()) return Utf8(path.data());
        if (path.size() >= 32768) return {};
        path.resize(path.size() * 2);
    }
}
