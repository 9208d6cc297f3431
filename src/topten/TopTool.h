#pragma once
// The top-ten table (ten 64-byte entries, 1 the best) and its 640-byte file.
//
// Texts are length-prefixed single-byte strings (Windows-1252), stored as
// typed. Bytes after a text's length ("slack") belong to no text; the routines
// never clear them, so the file keeps them exactly as the table holds them, the
// characters of cleared entries included (docs/deliberate.md).
#include "engine/Arrays.h"
#include "topten/TopTenLocation.h"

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

// The list: its table and the file it is loaded from and saved to. The
// program makes one at start and hands it to the windows that read it.
class TTopTenList {
public:
    // Path: the list's file; an empty one is "DORP.T10" in the current folder.
    // The table starts as all zero bytes.
    explicit TTopTenList(std::string Path = {});
    // The list where the place puts it: loaded first from its StartFrom when
    // there is one, saved to its File, whose Folder the save makes if needed.
    explicit TTopTenList(TTopTenPlace Place);

    const std::string& Path() const { return FPath; }

    // Empties every entry: lengths, scores and seeds become 0, the slack
    // bytes stay.
    void Clear();
    // Replaces the table by the file's first 640 bytes, when the file is a
    // plain, writable file of at least that many (or, for a list that starts
    // from another, a plain, readable one); otherwise nothing changes.
    void Load();
    // Writes the table to the file; a failure changes nothing and says
    // nothing. BeforeReplace, when given, is called once the new file is
    // written and flushed, just before it replaces the old one (tests stop a
    // save there).
    void Save(const std::function<void()>& BeforeReplace = {}) const;
    // The place a game of this score would take, 1 to 10, or 0 for none: the
    // first entry with a lower score, so that an equal score ranks behind.
    uint16_t Rank(uint16_t Score) const;
    // Inserts a game at its rank, if it has one; the entries below move down.
    void Add(std::string_view Name, std::string_view Quote, uint16_t Score, uint16_t Seed);

    const TTopTenEntry& operator[](int Rank) const { return FTable[Rank]; }
    const TTopTen& Table() const { return FTable; }
    // Puts a whole table in place, as a load does.
    void Assign(const TTopTen& Table) { FTable = Table; }

private:
    std::string FPath;
    std::string FStartFrom;
    std::string FFolder;
    TTopTen FTable{};
};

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
