#pragma once
// The top-ten table (ten 64-byte entries, 1 the best) and its 640-byte file.
//
// Texts are length-prefixed single-byte strings (Windows-1252), stored as
// typed. Bytes after a text's length ("slack") belong to no text; the routines
// never clear them, so the file keeps them exactly as the table holds them.
#include "engine/Arrays.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

constexpr int TopTenCount = 10;
constexpr int NameCapacity = 15;
constexpr int QuoteCapacity = 43;
constexpr int TopTenEntrySize = 64;
constexpr int TopTenFileSize = TopTenCount * TopTenEntrySize;

template <int Capacity> struct TShortString {
    uint8_t Length;
    char Chars[Capacity];
};

struct TTopTenEntry {
    TShortString<NameCapacity> Name;
    TShortString<QuoteCapacity> Quote;
    uint16_t Score;
    uint16_t Seed;
};
static_assert(sizeof(TTopTenEntry) == TopTenEntrySize);

using TTopTen = TArray<TTopTenEntry, 1, TopTenCount>;

// The table; all zero bytes at program start.
extern TTopTen TopTen;

void ClearTopTen();
void LoadTopTen(const std::string& Path);
// BeforeReplace, when given, is called once the new file is written and
// flushed, just before it replaces the old one (tests stop a save there).
void SaveTopTen(const std::string& Path, const std::function<void()>& BeforeReplace = {});
uint16_t TopTenRank(uint16_t Score);
void AddTopTen(std::string_view Name, std::string_view Quote, uint16_t Score, uint16_t Seed);

// The text of a field. A length byte above the field's capacity (only a
// foreign or damaged file holds one) is read as the capacity, so no reader
// goes past the field.
std::string EntryName(const TTopTenEntry& Entry);
std::string EntryQuote(const TTopTenEntry& Entry);

// The file beside the executable: its full path, as the file system's bytes,
// with the last three characters replaced by "T10", whatever they were. A
// character is one UTF-8 letter, or a byte that is no part of one (a Latin-1
// name), so that every path gives a list beside the program.
std::string TopTenPath(const std::string& ExePath);

// The table as the file holds it, and back; numbers little-endian.
void TopTenToBytes(const TTopTen& Table, uint8_t (&Bytes)[TopTenFileSize]);
void TopTenFromBytes(const uint8_t (&Bytes)[TopTenFileSize], TTopTen& Table);
