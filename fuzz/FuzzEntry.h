#pragma once
// The two entry points of a fuzz target. libFuzzer calls them when the target
// is linked with -fsanitize=fuzzer; the replay program (ReplayMain.cpp) calls
// them for every stored case in the normal builds.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
