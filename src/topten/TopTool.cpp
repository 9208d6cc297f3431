#include "topten/TopTool.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

TTopTen TopTen{};
void (*SaveTopTenBeforeRename)() = nullptr;

namespace {

const char* const DefaultFileName = "DORP.T10";

std::string FilePath(const std::string& Path) {
    return Path.empty() ? DefaultFileName : Path;
}

template <int Capacity> void StoreText(TShortString<Capacity>& Field, std::string_view Text) {
    const auto n = std::min<std::size_t>(Text.size(), Capacity);
    Field.Length = static_cast<uint8_t>(n);
    std::memcpy(Field.Chars, Text.data(), n);
}

template <int Capacity> std::string ReadText(const TShortString<Capacity>& Field) {
    return std::string(Field.Chars, std::min<std::size_t>(Field.Length, Capacity));
}

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file that a save replaces: a symbolic link is followed, so that the
// list goes where the link points rather than replacing the link.
std::string SaveTarget(const std::string& Path) {
    std::string target = Path;
    for (int hops = 0; hops < 40; ++hops) {
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buf, sizeof buf - 1);
        if (n < 0) break;
        std::string link(buf, static_cast<std::size_t>(n));
        if (!link.empty() && link[0] != '/') {
            const auto slash = target.rfind('/');
            if (slash != std::string::npos) link = target.substr(0, slash + 1) + link;
        }
        target = link;
    }
    return target;
}

// The folder of a path, with its slash, and the name in it.
std::pair<std::string, std::string> SplitPath(const std::string& Path) {
    const auto slash = Path.rfind('/');
    if (slash == std::string::npos) return {"./", Path};
    return {Path.substr(0, slash + 1), Path.substr(slash + 1)};
}

// A save killed between creating its new file and renaming it leaves that
// file behind. Its name is hidden and says what it is, so that no copy a
// player makes by hand (pentT10.backup, pentT10.old001) ever looks like one:
// ".<list name>.saving-" and six letters or digits. Such a file is removed
// once it is old enough that no save can still be writing it, and only if it
// is a plain file of ours no larger than a list.
constexpr time_t StaleAfterSeconds = 60;

std::string TemporaryPrefix(std::string_view Base) {
    return "." + std::string(Base) + ".saving-";
}

bool IsTemporaryName(std::string_view Name, std::string_view Base) {
    const std::string prefix = TemporaryPrefix(Base);
    if (Name.size() != prefix.size() + 6 || !Name.starts_with(prefix)) return false;
    return std::all_of(Name.begin() + prefix.size(), Name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void RemoveStaleTemporaries(const std::string& Target) {
    const auto [dir, base] = SplitPath(Target);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        if (!IsTemporaryName(e->d_name, base)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size <= TopTenFileSize &&
            now - st.st_mtime >= StaleAfterSeconds)
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

// A file without any write permission bit counts as read-only even for root,
// as the old read-only attribute bound every user.
bool ReadOnly(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Writes the list over the existing file, as a plain save does. Only for a
// list that may be written in a folder that takes no new file: there a crash
// mid-save can spoil it, but no other way can save it at all.
void WriteInPlace(const std::string& Target, const uint8_t (&Bytes)[TopTenFileSize]) {
    // Never created here, and never a wait on a pipe that took its place.
    const int fd = ::open(Target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0 &&
        WriteAll(fd, Bytes, sizeof Bytes))
        ::fsync(fd);
    ::close(fd);
}

} // namespace

void ClearTopTen() {
    for (int i = 1; i <= TopTenCount; ++i) {
        TopTen[i].Name.Length = 0;
        TopTen[i].Quote.Length = 0;
        TopTen[i].Score = 0;
        TopTen[i].Seed = 0;
    }
}

void TopTenToBytes(const TTopTen& Table, uint8_t (&Bytes)[TopTenFileSize]) {
    for (int i = 1; i <= TopTenCount; ++i) {
        const TTopTenEntry& e = Table[i];
        uint8_t* p = Bytes + (i - 1) * TopTenEntrySize;
        std::memcpy(p, &e.Name, sizeof e.Name);
        std::memcpy(p + 16, &e.Quote, sizeof e.Quote);
        p[60] = static_cast<uint8_t>(e.Score & 0xFF);
        p[61] = static_cast<uint8_t>(e.Score >> 8);
        p[62] = static_cast<uint8_t>(e.Seed & 0xFF);
        p[63] = static_cast<uint8_t>(e.Seed >> 8);
    }
}

void TopTenFromBytes(const uint8_t (&Bytes)[TopTenFileSize], TTopTen& Table) {
    for (int i = 1; i <= TopTenCount; ++i) {
        TTopTenEntry& e = Table[i];
        const uint8_t* p = Bytes + (i - 1) * TopTenEntrySize;
        std::memcpy(&e.Name, p, sizeof e.Name);
        std::memcpy(&e.Quote, p + 16, sizeof e.Quote);
        e.Score = static_cast<uint16_t>(p[60] | (p[61] << 8));
        e.Seed = static_cast<uint16_t>(p[62] | (p[63] << 8));
    }
}

void LoadTopTen(const std::string& Path) {
    // Opened for reading and writing: a file that could not be saved back
    // (read-only, a directory) is not loaded either. Only a plain file: a
    // pipe would never end the read.
    const int fd = ::open(FilePath(Path).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ReadOnly(st)) {
        ::close(fd);
        return;
    }
    uint8_t buffer[TopTenFileSize];
    std::size_t got = 0;
    while (got < sizeof buffer) {
        const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got == sizeof buffer) TopTenFromBytes(buffer, TopTen);
}

void SaveTopTen(const std::string& Path) {
    // The list is written to a new file beside the old one and renamed over
    // it, so that a crash mid-save leaves the old list or the new one, never
    // an empty or partial file (except in a folder that takes no new file).
    const std::string target = SaveTarget(FilePath(Path));

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    // A loop of links or a path through a file cannot be written either.
    if (!exists && errno != ENOENT) return;
    if (exists) {
        // What could not be opened for writing is left as it is.
        if (!S_ISREG(st.st_mode) || ReadOnly(st) || ::access(target.c_str(), W_OK) != 0) return;
    }

    uint8_t bytes[TopTenFileSize];
    TopTenToBytes(TopTen, bytes);

    const auto [dir, base] = SplitPath(target);
    std::string temp = dir + TemporaryPrefix(base) + "XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        // A folder that takes no new file (a shared list in a system folder)
        // may still hold a list that can be written: write that one in place.
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS))
            WriteInPlace(target, bytes);
        return;
    }
    // The new file takes the old one's group and mode where it may, so that a
    // list shared by a group stays shared; the group goes first, as changing
    // it clears the set-group-ID bit.
    if (exists && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
        // Not one of our groups: the list takes ours (the result is used only to say so).
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    ::fchmod(fd, mode);

    bool ok = WriteAll(fd, bytes, sizeof bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && SaveTopTenBeforeRename) SaveTopTenBeforeRename();
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        // Another player's list in a folder where only owners may replace
        // files (a sticky folder): if we may write it, write it in place.
        if (ok && exists && (error == EPERM || error == EACCES)) WriteInPlace(target, bytes);
        return;
    }
    // Make the rename itself durable.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    RemoveStaleTemporaries(target);
}

uint16_t TopTenRank(uint16_t Score) {
    for (int p = 1; p <= TopTenCount; ++p)
        if (TopTen[p].Score < Score) return static_cast<uint16_t>(p);
    return 0;
}

void AddTopTen(std::string_view Name, std::string_view Quote, uint16_t Score, uint16_t Seed) {
    const int r = TopTenRank(Score);
    if (r == 0) return;
    for (int p = TopTenCount - 1; p >= r; --p) TopTen[p + 1] = TopTen[p];
    StoreText(TopTen[r].Name, Name);
    StoreText(TopTen[r].Quote, Quote);
    TopTen[r].Score = Score;
    TopTen[r].Seed = Seed;
}

std::string EntryName(const TTopTenEntry& Entry) {
    return ReadText(Entry.Name);
}
std::string EntryQuote(const TTopTenEntry& Entry) {
    return ReadText(Entry.Quote);
}

std::string TopTenPath(const std::string& ExePath) {
    if (ExePath.empty()) return std::string();
    // Three characters, not bytes: a path is UTF-8 here, and a letter may take several bytes.
    std::size_t keep = ExePath.size();
    for (int chars = 0; chars < 3 && keep > 0; ++chars) {
        --keep;
        while (keep > 0 && (static_cast<unsigned char>(ExePath[keep]) & 0xC0) == 0x80) --keep;
    }
    return ExePath.substr(0, keep) + "T10";
}
