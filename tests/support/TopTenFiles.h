#pragma once
// Bytes of the top-ten table and of files, for the tests of the list's file.
#include "topten/TopTool.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using TBytes = std::vector<uint8_t>;

inline TBytes TableBytes(const TTopTen& table) {
    uint8_t raw[TopTenFileSize];
    TopTenToBytes(table, raw);
    return {raw, raw + TopTenFileSize};
}

inline TBytes TableBytes(const TTopTenList& list) {
    return TableBytes(list.Table());
}

// The table that 640 bytes hold.
inline TTopTen TableOf(const TBytes& bytes) {
    uint8_t raw[TopTenFileSize] = {};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), TopTenFileSize), raw);
    TTopTen table{};
    TopTenFromBytes(raw, table);
    return table;
}

// The list with its table as it stands, its file now at Path.
inline TTopTenList& KeptAt(TTopTenList& list, const std::filesystem::path& Path) {
    TTopTenList moved(Path.string());
    moved.Assign(list.Table());
    list = moved;
    return list;
}

inline TBytes ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline void WriteFile(const std::filesystem::path& p, const TBytes& data) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}
