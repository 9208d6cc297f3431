// Saving a file on the page: emscripten's file system lives in the page's
// memory, and the folder the page keeps is handed to the browser's storage
// (IndexedDB) after each save. A new file written whole is renamed over the
// old one, so that the storage never takes a partial file.
#include "topten/SafeReplace.h"

#include <cstdio>
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The page's kept folders go to the browser's storage (web/pentolo-pre.js); the save has
// then been handed on, and the browser writes it in the background.
EM_JS(void, KeepInBrowserStorage, (), {
    if (Module.pentoloKeepFiles) Module.pentoloKeepFiles();
});

} // namespace

bool MarkedReadOnly(mode_t Mode) {
    return (Mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void ReplaceFile(const std::string& Path, std::span<const uint8_t> Bytes,
                 const std::function<void()>& BeforeReplace) {
    struct stat st {};
    if (::stat(Path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || MarkedReadOnly(st.st_mode)))
        return;
    const std::string fresh = Path + ".new";
    std::FILE* file = std::fopen(fresh.c_str(), "wb");
    if (!file) return;
    const bool written = std::fwrite(Bytes.data(), 1, Bytes.size(), file) == Bytes.size();
    if (std::fclose(file) != 0 || !written) {
        ::unlink(fresh.c_str());
        return;
    }
    if (BeforeReplace) BeforeReplace();
    if (std::rename(fresh.c_str(), Path.c_str()) != 0) {
        ::unlink(fresh.c_str());
        return;
    }
    KeepInBrowserStorage();
}
