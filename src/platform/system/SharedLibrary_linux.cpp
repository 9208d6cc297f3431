/*
 * Passes each call straight to the dynamic loader.
 */
#include "platform/system/SharedLibrary.h"

#include <dlfcn.h>

void* OpenSharedLibrary(const char* Name, std::string* Error) {
    // With RTLD_NOW an unresolved function fails the open here, not a later call.
    void* library = dlopen(Name, RTLD_NOW | RTLD_LOCAL);
    if (!library && Error) *Error = dlerror();
    return library;
}

void* SharedLibrarySymbol(void* Library, const char* Name) {
    return dlsym(Library, Name);
}

void CloseSharedLibrary(void* Library) {
    dlclose(Library);
}
