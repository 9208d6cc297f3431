#include "topten/TopTenLocation.h"

#include "topten/SafeReplace.h"
#include "topten/TopTool.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the player may write the list at Path: the file is a plain one
// they may write, or there is none and they may make one in its folder.
bool MayWrite(const std::string& Path) {
    struct stat st {};
    if (::stat(Path.c_str(), &st) == 0)
        return S_ISREG(st.st_mode) && !MarkedReadOnly(st.st_mode) &&
               ::access(Path.c_str(), W_OK) == 0;
    if (errno != ENOENT) return false;
    const auto slash = Path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : Path.substr(0, slash);
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool Exists(const std::string& Path) {
    struct stat st {};
    return ::lstat(Path.c_str(), &st) == 0;
}

bool ReadablePlainFile(const std::string& Path) {
    struct stat st {};
    return ::stat(Path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(Path.c_str(), R_OK) == 0;
}

} // namespace

TTopTenPlace TopTenPlace(const std::string& ExePath, const std::optional<std::string>& DataHome,
                         const std::string& Home) {
    const std::string beside = TopTenPath(ExePath);
    if (MayWrite(beside)) return {beside, {}, {}};

    // The base-directory rules: only an absolute XDG_DATA_HOME counts.
    std::string data;
    if (DataHome && !DataHome->empty() && (*DataHome)[0] == '/')
        data = *DataHome;
    else if (!Home.empty())
        data = Home + "/.local/share";
    else
        return {beside, {}, {}}; // nowhere of the player's own: the save fails silently
    const std::string folder = data + "/pentolo";
    const std::string own = folder + "/pentT10";
    const bool startBeside = !Exists(own) && ReadablePlainFile(beside);
    return {own, startBeside ? beside : std::string(), folder};
}
