// The list's files on Linux: POSIX calls, the base-directory rules for the
// player's own folder.
#include "topten/ListFiles.h"

#include "topten/SafeReplace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const DataHomeVariable = "XDG_DATA_HOME";

bool MayWriteList(const std::string& Path) {
    struct stat st {};
    // stat follows links, so a link to a plain file counts as that file. MarkedReadOnly is asked
    // here as in ReadListFile for writing, so that both judge a file alike.
    if (::stat(Path.c_str(), &st) == 0)
        return S_ISREG(st.st_mode) && !MarkedReadOnly(st.st_mode) &&
               ::access(Path.c_str(), W_OK) == 0;
    // Only a missing file may be made anew; any other failure, such as a folder that may not be
    // searched, is a no.
    if (errno != ENOENT) return false;
    const auto slash = Path.rfind('/');
    // "list" gives ".", "/list" gives "/", and "/a/list" gives "/a".
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : Path.substr(0, slash);
    // Making a file takes both write and search permission on the folder; a missing folder fails
    // here.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool PathExists(const std::string& Path) {
    struct stat st {};
    // lstat does not follow a link, so one that points nowhere still counts.
    return ::lstat(Path.c_str(), &st) == 0;
}

bool ReadablePlainFile(const std::string& Path) {
    struct stat st {};
    return ::stat(Path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(Path.c_str(), R_OK) == 0;
}

bool ReadListFile(const std::string& Path, bool ForWriting, std::span<uint8_t> Bytes) {
    // Without O_NONBLOCK, opening a pipe to read would wait for a writer. Opening one with O_RDWR
    // does not wait on Linux.
    const int fd = ForWriting ? ::open(Path.c_str(), O_RDWR | O_CLOEXEC)
                              : ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Only from a plain file (a pipe would never end the read), and only in whole.
    struct stat st {};
    // Asked of the open descriptor, not the path, so the file judged is the one read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        (ForWriting && MarkedReadOnly(st.st_mode))) {
        ::close(fd);
        return false;
    }
    std::size_t got = 0;
    // A read may bring fewer bytes than asked, so it goes on until Bytes is full. A file that ends
    // early gives false with Bytes partly filled; what a longer file has beyond is ignored.
    while (got < Bytes.size()) {
        const ssize_t n = ::read(fd, Bytes.data() + got, Bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got == Bytes.size();
}

void MakePrivateFolder(const std::string& Folder) {
    struct stat st {};
    if (::stat(Folder.c_str(), &st) == 0) return;
    // The search starts at 1 to skip the leading slash: "/a/b" makes "/a", then, at npos, the
    // whole path. mkdir simply fails on parents that exist, and no failure is reported.
    for (std::size_t at = Folder.find('/', 1);; at = Folder.find('/', at + 1)) {
        ::mkdir(Folder.substr(0, at).c_str(), 0700);
        if (at == std::string::npos) break;
    }
}

std::optional<TOwnList> PlayersOwnList(const std::optional<std::string>& DataHome,
                                       const std::string& Home) {
    // The base-directory rules: only an absolute XDG_DATA_HOME counts.
    std::string data;
    // An empty or relative value falls back to the home folder.
    if (DataHome && !DataHome->empty() && (*DataHome)[0] == '/')
        data = *DataHome;
    else if (!Home.empty())
        data = Home + "/.local/share";
    else
        return std::nullopt;
    const std::string folder = data + "/pentolo";
    // Only names the paths: nothing is looked up or made on disk.
    return TOwnList{folder + "/pentT10", folder};
}
