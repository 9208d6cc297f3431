#pragma once
// Bytes of the top-ten table and of files, for the tests of the list's file.
#include "topten/TopTool.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using TBytes = std::vector<uint8_t>;

inline TBytes TableBytes(const TTopTen& table = TopTen) {
    uint8_t raw[TopTenFileSize];
    TopTenToBytes(table, raw);
    return {raw, raw + TopTenFileSize};
}

inline TBytes ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline void WriteFile(const std::filesystem::path& p, const TBytes& data) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}
