// The list's files on Windows: Win32 calls, with Windows' own file rules (a
// read-only attribute, folders the user may not write, files held open), and
// the roaming application-data folder for the player's own list.
#include "topten/ListFiles.h"

#include "topten/WinPath.h"

#include <windows.h>

std::wstring WidePath(const std::string& Path) {
    if (Path.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, Path.data(), int(Path.size()), nullptr, 0);
    std::wstring wide(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Path.data(), int(Path.size()), wide.data(), n);
    return wide;
}

std::string Utf8Path(const std::wstring& Path) {
    if (Path.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, Path.data(), int(Path.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string bytes(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Path.data(), int(Path.size()), bytes.data(), n, nullptr,
                        nullptr);
    return bytes;
}

std::string FolderOf(const std::string& Path) {
    const auto at = Path.find_last_of("\\/");
    if (at == std::string::npos) return ".";
    // "C:\" stays the drive's root.
    if (at == 2 && Path[1] == ':') return Path.substr(0, 3);
    return at == 0 ? Path.substr(0, 1) : Path.substr(0, at);
}

std::string NameOf(const std::string& Path) {
    const auto at = Path.find_last_of("\\/");
    return at == std::string::npos ? Path : Path.substr(at + 1);
}

const char* const DataHomeVariable = "APPDATA";

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Whether a new file can be made in the folder: the folder's access rules
// are the system's to judge, so a file is made there, and removed as it is
// closed.
bool MayMakeFileIn(const std::string& Folder) {
    const std::wstring probe =
        WidePath(Folder) + L"\\.pentolo-write-probe-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, ShareAll, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

bool IsPlainFile(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

} // namespace

bool MayWriteList(const std::string& Path) {
    const std::wstring path = WidePath(Path);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (!IsPlainFile(attributes) || (attributes & FILE_ATTRIBUTE_READONLY)) return false;
        const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        CloseHandle(h);
        return true;
    }
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    return MayMakeFileIn(FolderOf(Path));
}

bool PathExists(const std::string& Path) {
    return GetFileAttributesW(WidePath(Path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ReadablePlainFile(const std::string& Path) {
    const std::wstring path = WidePath(Path);
    if (!IsPlainFile(GetFileAttributesW(path.c_str()))) return false;
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

bool ReadListFile(const std::string& Path, bool ForWriting, std::span<uint8_t> Bytes) {
    const std::wstring path = WidePath(Path);
    // A read-only file is not read for a list that is saved back, as it could not be saved;
    // the attribute is asked, since it does not stop every user from opening the file for
    // writing (root under Wine).
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (ForWriting && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    const HANDLE h =
        CreateFileW(path.c_str(), ForWriting ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                    ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    // Only from a plain file on a disk: a pipe or a device would never end the read.
    bool ok = GetFileType(h) == FILE_TYPE_DISK;
    std::size_t got = 0;
    while (ok && got < Bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(h, Bytes.data() + got, DWORD(Bytes.size() - got), &n, nullptr) || n == 0)
            break;
        got += n;
    }
    CloseHandle(h);
    return ok && got == Bytes.size();
}

void MakePrivateFolder(const std::string& Folder) {
    // The application-data folder is the player's own already: a folder made in it inherits
    // its access rules.
    const std::string& folder = Folder;
    if (PathExists(folder)) return;
    for (std::size_t at = folder.find_first_of("\\/", 3);;
         at = folder.find_first_of("\\/", at + 1)) {
        CreateDirectoryW(WidePath(folder.substr(0, at)).c_str(), nullptr);
        if (at == std::string::npos) break;
    }
}

namespace {

// A full path: "X:\..." or a network path "\\server\...".
bool IsFullPath(const std::string& Path) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    if (Path.size() >= 3 && Path[1] == ':' && separator(Path[2]))
        return (Path[0] >= 'A' && Path[0] <= 'Z') || (Path[0] >= 'a' && Path[0] <= 'z');
    return Path.size() >= 3 && separator(Path[0]) && separator(Path[1]) && !separator(Path[2]);
}

} // namespace

std::optional<TOwnList> PlayersOwnList(const std::optional<std::string>& DataHome,
                                       const std::string& Home) {
    // The roaming application data, as the system names it; without it, where it lies in
    // the profile.
    std::string data;
    if (DataHome && IsFullPath(*DataHome))
        data = *DataHome;
    else if (IsFullPath(Home))
        data = Home + "\\AppData\\Roaming";
    else
        return std::nullopt;
    while (data.size() > 3 && (data.back() == '\\' || data.back() == '/')) data.pop_back();
    const std::string folder = data + "\\Pentolo";
    return TOwnList{folder + "\\pentolo.T10", folder};
}
