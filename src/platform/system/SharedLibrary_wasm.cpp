// A page loads no native library at run time: the libraries the program opens by
// name are linked into it, and "opening" one finds its table of functions.
#include "platform/system/SharedLibrary.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <jpeglib.h>

namespace {

// One exported function: the name callers ask for and its address.
struct TSymbol {
    const char* Name;
    void* Address;
};

// The type is lost here, so a caller must cast back to the exact signature: WebAssembly traps an
// indirect call whose signature differs.
template <typename F> void* Address(F* function) {
    return reinterpret_cast<void*>(function);
}

const TSymbol JpegSymbols[] = {
    {"jpeg_std_error", Address(&jpeg_std_error)},
    {"jpeg_CreateDecompress", Address(&jpeg_CreateDecompress)},
    {"jpeg_mem_src", Address(&jpeg_mem_src)},
    {"jpeg_read_header", Address(&jpeg_read_header)},
    {"jpeg_start_decompress", Address(&jpeg_start_decompress)},
    {"jpeg_read_scanlines", Address(&jpeg_read_scanlines)},
    {"jpeg_finish_decompress", Address(&jpeg_finish_decompress)},
    {"jpeg_destroy_decompress", Address(&jpeg_destroy_decompress)},
};

struct TLibrary {
    const char* Name;
    const TSymbol* Begin;
    const TSymbol* End;
};

// A further library needs its own symbol table and an entry here.
const TLibrary Libraries[] = {{"libjpeg", std::begin(JpegSymbols), std::end(JpegSymbols)}};

} // namespace

// The handle is the address of a static table entry, and its const is cast away only to fit void*.
// Names must match exactly: "libjpeg" is found, "libjpeg.so" is not.
void* OpenSharedLibrary(const char* Name, std::string* Error) {
    for (const TLibrary& library : Libraries)
        if (std::strcmp(library.Name, Name) == 0) return const_cast<TLibrary*>(&library);
    if (Error) *Error = std::string(Name) + ": not linked into the page's program";
    return nullptr;
}

// Library must be a handle from OpenSharedLibrary, since it is read as a TLibrary without a check.
void* SharedLibrarySymbol(void* Library, const char* Name) {
    const auto* library = static_cast<const TLibrary*>(Library);
    for (const TSymbol* symbol = library->Begin; symbol != library->End; ++symbol)
        if (std::strcmp(symbol->Name, Name) == 0) return symbol->Address;
    return nullptr;
}

// The tables are static, so there is nothing to release.
void CloseSharedLibrary(void*) {}
