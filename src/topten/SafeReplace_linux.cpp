#include "topten/SafeReplace.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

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
// ".<file name, cut to fit>.saving-" and six letters or digits. Such a file is removed
// once it is old enough that no save can still be writing it, and only if it
// is a plain file of ours no larger than what the save writes.
constexpr time_t StaleAfterSeconds = 60;
constexpr std::size_t UniqueLetters = 6;

// The name of a new file without its six letters. A file whose name is near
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

void RemoveStaleTemporaries(const std::string& Dir, std::string_view Prefix, std::size_t MaxSize) {
    DIR* d = ::opendir(Dir.c_str());
    if (!d) return;
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        if (!IsTemporaryName(e->d_name, Prefix)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            static_cast<std::size_t>(st.st_size) <= MaxSize &&
            now - st.st_mtime >= StaleAfterSeconds)
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

// Writes the contents over the existing file, as a plain save does. Only for
// a file that a new one cannot stand in for: there a crash mid-save can spoil
// it, but no other way saves it whole.
void WriteInPlace(const std::string& Target, std::span<const uint8_t> Bytes) {
    // Never created here, and never a wait on a pipe that took its place.
    const int fd = ::open(Target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0 &&
        WriteAll(fd, Bytes.data(), Bytes.size()))
        ::fsync(fd);
    ::close(fd);
}

// Gives the new file the old one's owner and group, so that a list stays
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

bool MarkedReadOnly(mode_t Mode) {
    return (Mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void ReplaceFile(const std::string& Path, std::span<const uint8_t> Bytes,
                 const std::function<void()>& BeforeReplace) {
    // The contents are written to a new file beside the old one and renamed
    // over it, so that a crash mid-save leaves the old file or the new one,
    // never an empty or partial file. A file that a new one cannot stand in
    // for is written in place instead.
    const std::string target = SaveTarget(Path);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    // A loop of links or a path through a file cannot be written either.
    if (!exists && errno != ENOENT) return;
    if (exists) {
        // What could not be opened for writing is left as it is.
        if (!S_ISREG(st.st_mode) || MarkedReadOnly(st.st_mode) ||
            ::access(target.c_str(), W_OK) != 0)
            return;
    }

    // A file with other names (hard links) would keep the old contents under
    // them.
    if (exists && st.st_nlink > 1) {
        WriteInPlace(target, Bytes);
        return;
    }

    const auto [dir, base] = SplitPath(target);
    const std::string prefix = TemporaryPrefix(dir, base);
    std::string temp = dir + prefix + std::string(UniqueLetters, 'X');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        // A folder that takes no new file (a shared list in a system folder).
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS))
            WriteInPlace(target, Bytes);
        return;
    }
    // Another user's file, or one of a group that is not ours, would change
    // hands with the rename.
    if (exists && !TakeOwnerAndGroup(fd, st)) {
        ::close(fd);
        ::unlink(temp.c_str());
        WriteInPlace(target, Bytes);
        return;
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    ::fchmod(fd, mode);

    bool ok = WriteAll(fd, Bytes.data(), Bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && BeforeReplace) BeforeReplace();
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        // A file that may be written but not replaced: one in a folder where
        // only owners may replace files (a sticky folder), or one that is a
        // mount point of its own (a single file bind-mounted into a container).
        if (ok && exists && (error == EPERM || error == EACCES || error == EBUSY))
            WriteInPlace(target, Bytes);
        return;
    }
    // Make the rename itself durable.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    RemoveStaleTemporaries(dir, prefix, Bytes.size());
}
