// Saving a file whole on Windows: a new file beside the old one, flushed,
// then moved over it, written through. Windows' own rules apply: a read-only
// file is left alone, and a file another program holds open without letting
// it be replaced keeps its old contents.
#include "topten/SafeReplace.h"

#include "topten/WinPath.h"

#include <windows.h>
// Win32 names its ReplaceFileW so; the function here is the program's own.
#undef ReplaceFile

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A save killed between making its new file and moving it leaves that file
// behind: ".<name>.saving-" and six letters, removed by a later save once no
// save can still be writing it, if it is a plain file no larger than a save
// writes.
constexpr ULONGLONG StaleAfterMs = 60 * 1000;
constexpr int UniqueLetters = 6;

std::wstring TemporaryPrefix(const std::string& Name) {
    return L"." + WidePath(Name) + L".saving-";
}

bool WriteAll(HANDLE h, std::span<const uint8_t> Bytes) {
    std::size_t done = 0;
    while (done < Bytes.size()) {
        DWORD n = 0;
        if (!WriteFile(h, Bytes.data() + done, DWORD(Bytes.size() - done), &n, nullptr) || n == 0)
            return false;
        done += n;
    }
    return FlushFileBuffers(h) != 0;
}

// Writes the contents over the existing file: only for a file in a folder that takes no new
// file (a list shared in a folder its players may not write), where nothing else saves it.
void WriteInPlace(const std::wstring& Target, std::span<const uint8_t> Bytes) {
    const HANDLE h = CreateFileW(Target.c_str(), GENERIC_WRITE, ShareAll, nullptr,
                                 TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    if (GetFileType(h) == FILE_TYPE_DISK) WriteAll(h, Bytes);
    CloseHandle(h);
}

// A new file of a unique name in the folder, open for writing.
HANDLE MakeTemporary(const std::wstring& Folder, const std::wstring& Prefix, std::wstring* Name) {
    static const wchar_t Letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    ULONGLONG seed = GetTickCount64() ^ (ULONGLONG(GetCurrentProcessId()) << 32);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring unique;
        for (int i = 0; i < UniqueLetters; ++i) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            unique += Letters[(seed >> 33) % 36];
        }
        *Name = Folder + L"\\" + Prefix + unique;
        const HANDLE h = CreateFileW(Name->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return h;
    }
    return INVALID_HANDLE_VALUE;
}

void RemoveStaleTemporaries(const std::wstring& Folder, const std::wstring& Prefix,
                            std::size_t MaxSize) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((Folder + L"\\" + Prefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME nowTime;
    GetSystemTimeAsFileTime(&nowTime);
    const auto ticks = [](const FILETIME& t) {
        return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; // 100 ns
    };
    do {
        const std::wstring name = found.cFileName;
        if (name.size() != Prefix.size() + UniqueLetters) continue;
        bool letters = true;
        for (std::size_t i = Prefix.size(); i < name.size(); ++i)
            letters = letters && ((name[i] >= L'a' && name[i] <= L'z') ||
                                  (name[i] >= L'0' && name[i] <= L'9'));
        const ULONGLONG size = (ULONGLONG(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        if (letters && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && size <= MaxSize &&
            ticks(nowTime) - ticks(found.ftLastWriteTime) >= StaleAfterMs * 10000)
            DeleteFileW((Folder + L"\\" + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// The move replaces the old file in one step of the file system; written through, it is on
// the disk when the call returns. A file another program has open cannot be replaced, even
// where it lets others delete it: a reader that lets go within half a second (a virus
// scanner, a backup) is waited for; otherwise the old list stays.
bool MoveOver(const std::wstring& From, const std::wstring& To) {
    constexpr int Tries = 25, PauseMs = 20;
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(From.c_str(), To.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) ||
            attempt + 1 == Tries)
            return false;
        Sleep(PauseMs);
    }
}

} // namespace

void ReplaceFile(const std::string& Path, std::span<const uint8_t> Bytes,
                 const std::function<void()>& BeforeReplace) {
    const std::wstring target = WidePath(Path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) return; // no such folder
    // A folder, a device or a read-only file is left as it is.
    if (exists &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY)))
        return;

    const std::wstring folder = WidePath(FolderOf(Path));
    const std::wstring prefix = TemporaryPrefix(NameOf(Path));
    std::wstring temp;
    const HANDLE h = MakeTemporary(folder, prefix, &temp);
    if (h == INVALID_HANDLE_VALUE) {
        if (exists && GetLastError() == ERROR_ACCESS_DENIED) WriteInPlace(target, Bytes);
        return;
    }
    const bool ok = WriteAll(h, Bytes);
    CloseHandle(h);
    if (ok && BeforeReplace) BeforeReplace();
    if (!ok || !MoveOver(temp, target)) {
        DeleteFileW(temp.c_str());
        return;
    }
    RemoveStaleTemporaries(folder, prefix, Bytes.size());
}
