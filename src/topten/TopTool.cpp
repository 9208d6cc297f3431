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
// ".<list name, cut to fit>.saving-" and six letters or digits. Such a file is removed
// once it is old enough that no save can still be writing it, and only if it
// is a plain file of ours no larger than a list.
constexpr time_t StaleAfterSeconds = 60;
constexpr std::size_t UniqueLetters = 6;

// The name of a new file without its six letters. A list whose name is near
// the file system's limit lends only as much of its name as fits.
std::string TemporaryPrefix(const std::string& Dir, std::string_view Base) {
    const std::string_view dot = ".", saving = ".saving-";
    long limit = ::pathconf(Dir.c_str(), _PC_NAME_MAX);
    if (limit <= 0 || limit > NAME_MAX) limit = NAME_MAX;
    const std::size_t fixed = dot.size() + saving.size() + UniqueLetters;
    const std::size_t room = static_cast<std::size_t>(limit) > fixed ? limit - fixed : 0;
    const std::string_view lent = Base.substr(0, room);
    // Appended piece by piece: GCC 12 takes "." + std::string(...) for an
    // overlapping copy and warns of one (-Wrestrict).
    std::string prefix;
    prefix.reserve(fixed + lent.size());
    prefix.append(dot).append(lent).append(saving);
    return prefix;
}

bool IsTemporaryName(std::string_view Name, std::string_view Prefix) {
    if (Name.size() != Prefix.size() + UniqueLetters || !Name.starts_with(Prefix)) return false;
    return std::all_of(Name.begin() + Prefix.size(), Name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void RemoveStaleTemporaries(const std::string& Dir, std::string_view Prefix) {
    DIR* d = ::opendir(Dir.c_str());
    if (!d) return;
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        if (!IsTemporaryName(e->d_name, Prefix)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size <= TopTenFileSize &&
            now - st.st_mtime >= StaleAfterSeconds)
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

// A file without any write permission bit counts as read-only even for root:
// a player who made the list read-only means it for every user.
bool ReadOnly(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Writes the list over the existing file, as a plain save does. Only for a
// list that a new file cannot stand in for: there a crash mid-save can spoil
// it, but no other way saves it whole.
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

// Gives the new file the old one's owner and group, so that the list stays
// the player's, and shared by its group; false where that is not ours to do
// (only root gives a file away). Before any mode change: a change of owner
// clears the set-ID bits.
bool TakeOwnerAndGroup(int Fd, const struct stat& Old) {
    const uid_t owner = Old.st_uid == ::geteuid() ? static_cast<uid_t>(-1) : Old.st_uid;
    if (::fchown(Fd, owner, Old.st_gid) != 0) return false;
    struct stat st {};
    return ::fstat(Fd, &st) == 0 && st.st_uid == Old.st_uid && st.st_gid == Old.st_gid;
}

} // namespace

TTopTenList::TTopTenList(std::string Path) : FPath(std::move(Path)) {}

void TTopTenList::Clear() {
    for (int i = 1; i <= TopTenCount; ++i) {
        FTable[i].Name.Length = 0;
        FTable[i].Quote.Length = 0;
        FTable[i].Score = 0;
        FTable[i].Seed = 0;
    }
}

// Where each field of an entry lies in the file: the name's length byte and 15
// characters, the quote's length byte and 43, then score and seed, 16 bits each,
// low byte first.
namespace {
constexpr int NameAt = 0;
constexpr int QuoteAt = 16;
constexpr int ScoreAt = 60;
constexpr int SeedAt = 62;
} // namespace

void TopTenToBytes(const TTopTen& Table, uint8_t (&Bytes)[TopTenFileSize]) {
    for (int i = 1; i <= TopTenCount; ++i) {
        const TTopTenEntry& e = Table[i];
        uint8_t* p = Bytes + (i - 1) * TopTenEntrySize;
        std::memcpy(p + NameAt, &e.Name, sizeof e.Name);
        std::memcpy(p + QuoteAt, &e.Quote, sizeof e.Quote);
        p[ScoreAt] = static_cast<uint8_t>(e.Score & 0xFF);
        p[ScoreAt + 1] = static_cast<uint8_t>(e.Score >> 8);
        p[SeedAt] = static_cast<uint8_t>(e.Seed & 0xFF);
        p[SeedAt + 1] = static_cast<uint8_t>(e.Seed >> 8);
    }
}

void TopTenFromBytes(const uint8_t (&Bytes)[TopTenFileSize], TTopTen& Table) {
    for (int i = 1; i <= TopTenCount; ++i) {
        TTopTenEntry& e = Table[i];
        const uint8_t* p = Bytes + (i - 1) * TopTenEntrySize;
        std::memcpy(&e.Name, p + NameAt, sizeof e.Name);
        std::memcpy(&e.Quote, p + QuoteAt, sizeof e.Quote);
        e.Score = static_cast<uint16_t>(p[ScoreAt] | (p[ScoreAt + 1] << 8));
        e.Seed = static_cast<uint16_t>(p[SeedAt] | (p[SeedAt + 1] << 8));
    }
}

void TTopTenList::Load() {
    // Opened for reading and writing: a file that could not be saved back
    // (read-only, a directory) is not loaded either. Only a plain file: a
    // pipe would never end the read.
    const int fd = ::open(FilePath(FPath).c_str(), O_RDWR | O_CLOEXEC);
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
    if (got == sizeof buffer) TopTenFromBytes(buffer, FTable);
}

void TTopTenList::Save(const std::function<void()>& BeforeReplace) const {
    // The list is written to a new file beside the old one and renamed over
    // it, so that a crash mid-save leaves the old list or the new one, never
    // an empty or partial file. A list that a new file cannot stand in for is
    // written in place instead.
    const std::string target = SaveTarget(FilePath(FPath));

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    // A loop of links or a path through a file cannot be written either.
    if (!exists && errno != ENOENT) return;
    if (exists) {
        // What could not be opened for writing is left as it is.
        if (!S_ISREG(st.st_mode) || ReadOnly(st) || ::access(target.c_str(), W_OK) != 0) return;
    }

    uint8_t bytes[TopTenFileSize];
    TopTenToBytes(FTable, bytes);

    // A list with other names (hard links) would keep the old list under
    // them.
    if (exists && st.st_nlink > 1) {
        WriteInPlace(target, bytes);
        return;
    }

    const auto [dir, base] = SplitPath(target);
    const std::string prefix = TemporaryPrefix(dir, base);
    std::string temp = dir + prefix + std::string(UniqueLetters, 'X');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        // A folder that takes no new file (a shared list in a system folder).
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS))
            WriteInPlace(target, bytes);
        return;
    }
    // Another user's list, or one of a group that is not ours, would change
    // hands with the rename.
    if (exists && !TakeOwnerAndGroup(fd, st)) {
        ::close(fd);
        ::unlink(temp.c_str());
        WriteInPlace(target, bytes);
        return;
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    ::fchmod(fd, mode);

    bool ok = WriteAll(fd, bytes, sizeof bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && BeforeReplace) BeforeReplace();
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        // A list that may be written but not replaced: one in a folder where
        // only owners may replace files (a sticky folder), or one that is a
        // mount point of its own (a single file bind-mounted into a container).
        if (ok && exists && (error == EPERM || error == EACCES || error == EBUSY))
            WriteInPlace(target, bytes);
        return;
    }
    // Make the rename itself durable.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    RemoveStaleTemporaries(dir, prefix);
}

uint16_t TTopTenList::Rank(uint16_t Score) const {
    for (int p = 1; p <= TopTenCount; ++p)
        if (FTable[p].Score < Score) return static_cast<uint16_t>(p);
    return 0;
}

void TTopTenList::Add(std::string_view Name, std::string_view Quote, uint16_t Score,
                      uint16_t Seed) {
    const int r = Rank(Score);
    if (r == 0) return;
    for (int p = TopTenCount - 1; p >= r; --p) FTable[p + 1] = FTable[p];
    StoreText(FTable[r].Name, Name);
    StoreText(FTable[r].Quote, Quote);
    FTable[r].Score = Score;
    FTable[r].Seed = Seed;
}

std::string EntryName(const TTopTenEntry& Entry) {
    return ReadText(Entry.Name);
}
std::string EntryQuote(const TTopTenEntry& Entry) {
    return ReadText(Entry.Quote);
}

namespace {

// The length of the well-formed UTF-8 character at Text[At], or 1 for a byte
// that begins none (a Latin-1 letter, a cut-short or overlong sequence, half
// a surrogate pair): such a byte is a character of its own.
std::size_t CharLength(std::string_view Text, std::size_t At) {
    const auto byte = [&](std::size_t i) {
        return At + i < Text.size() ? static_cast<unsigned char>(Text[At + i]) : 0u;
    };
    const unsigned b0 = byte(0), b1 = byte(1);
    std::size_t n = 0;
    unsigned low = 0x80, high = 0xBF; // the second byte's range
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) low = 0xA0;  // no overlong forms
        if (b0 == 0xED) high = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) low = 0x90;  // no overlong forms
        if (b0 == 0xF4) high = 0x8F; // nothing past U+10FFFF
    } else {
        return 1;
    }
    if (b1 < low || b1 > high) return 1;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 1;
    return n;
}

} // namespace

std::string TopTenPath(const std::string& ExePath) {
    if (ExePath.empty()) return std::string();
    // Three characters, not bytes: a letter may take several bytes. The path
    // is the file system's bytes, read as UTF-8 where they are UTF-8.
    std::size_t starts[3] = {0, 0, 0};
    std::size_t count = 0;
    for (std::size_t at = 0; at < ExePath.size(); at += CharLength(ExePath, at))
        starts[count++ % 3] = at;
    const std::size_t keep = count < 3 ? 0 : starts[count % 3];
    return ExePath.substr(0, keep) + "T10";
}
