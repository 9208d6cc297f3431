#pragma once
// A shared library opened by name while it is needed, and closed after.
#include <string>

// Opens the library; nullptr when it cannot be, with the reason in *Error.
void* OpenSharedLibrary(const char* Name, std::string* Error);
// The address of a function the library exports, or nullptr.
void* SharedLibrarySymbol(void* Library, const char* Name);
void CloseSharedLibrary(void* Library);
