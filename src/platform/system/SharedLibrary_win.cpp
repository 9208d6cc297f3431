#include "platform/system/SharedLibrary.h"

#include <windows.h>

void* OpenSharedLibrary(const char* Name, std::string* Error) {
    // From the program's folder, where the library is carried, and the system's; never the
    // current folder.
    HMODULE library = LoadLibraryExA(
        Name, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library && Error)
        *Error =
            std::string(Name) + ": cannot be loaded (error " + std::to_string(GetLastError()) + ")";
    return library;
}

void* SharedLibrarySymbol(void* Library, const char* Name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(Library), Name));
}

void CloseSharedLibrary(void* Library) {
    FreeLibrary(static_cast<HMODULE>(Library));
}
