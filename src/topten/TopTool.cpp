#include "topten/TopTool.h"

#include "topten/ListFiles.h"
#include "topten/SafeReplace.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

const char* const DefaultFileName = "DORP.T10";

std::string FilePath(const std::string& Path) {
    return Path.empty() ? DefaultFileName : Path;
}

template <int Capacity> void StoreText(TShortString<Capacity>& Field, std::string_view Text) {
    const auto n = std::min<std::size_t>(Text.size(), Capacity);
    Field.Length = static_cast<uint8_t>(n);
    std::memcpy(Field.Chars, Text.data(), n);
}

template <int Capacity> std::string ReadText(const TShortString<Capacity>& Field) {
    return std::string(Field.Chars, std::min<std::size_t>(Field.Length, Capacity));
}

} // namespace

TTopTenList::TTopTenList(std::string Path) : FPath(std::move(Path)) {}

TTopTenList::TTopTenList(TTopTenPlace Place)
    : FPath(std::move(Place.File)), FStartFrom(std::move(Place.StartFrom)),
      FFolder(std::move(Place.Folder)) {}

void TTopTenList::Clear() {
    for (int i = 1; i <= TopTenCount; ++i) {
        FTable[i].Name.Length = 0;
        FTable[i].Quote.Length = 0;
        FTable[i].Score = 0;
        FTable[i].Seed = 0;
    }
}

// Where each field of an entry lies in the file: the name's length byte and 15
// characters, the quote's length byte and 43, then score and seed, 16 bits each,
// low byte first.
namespace {
constexpr int NameAt = 0;
constexpr int QuoteAt = 16;
constexpr int ScoreAt = 60;
constexpr int SeedAt = 62;
} // namespace

void TopTenToBytes(const TTopTen& Table, uint8_t (&Bytes)[TopTenFileSize]) {
    for (int i = 1; i <= TopTenCount; ++i) {
        const TTopTenEntry& e = Table[i];
        uint8_t* p = Bytes + (i - 1) * TopTenEntrySize;
        std::memcpy(p + NameAt, &e.Name, sizeof e.Name);
        std::memcpy(p + QuoteAt, &e.Quote, sizeof e.Quote);
        p[ScoreAt] = static_cast<uint8_t>(e.Score & 0xFF);
        p[ScoreAt + 1] = static_cast<uint8_t>(e.Score >> 8);
        p[SeedAt] = static_cast<uint8_t>(e.Seed & 0xFF);
        p[SeedAt + 1] = static_cast<uint8_t>(e.Seed >> 8);
    }
}

void TopTenFromBytes(const uint8_t (&Bytes)[TopTenFileSize], TTopTen& Table) {
    for (int i = 1; i <= TopTenCount; ++i) {
        TTopTenEntry& e = Table[i];
        const uint8_t* p = Bytes + (i - 1) * TopTenEntrySize;
        std::memcpy(&e.Name, p + NameAt, sizeof e.Name);
        std::memcpy(&e.Quote, p + QuoteAt, sizeof e.Quote);
        e.Score = static_cast<uint16_t>(p[ScoreAt] | (p[ScoreAt + 1] << 8));
        e.Seed = static_cast<uint16_t>(p[SeedAt] | (p[SeedAt + 1] << 8));
    }
}

namespace {

// A whole table from the file, or none.
void ReadTable(const std::string& Path, bool ForWriting, TTopTen& Table) {
    uint8_t buffer[TopTenFileSize];
    if (ReadListFile(Path, ForWriting, buffer)) TopTenFromBytes(buffer, Table);
}

} // namespace

void TTopTenList::Load() {
    if (!FStartFrom.empty()) {
        // A list the player may read but not write, which they start from:
        // never opened for writing, nor left waiting on a pipe.
        ReadTable(FStartFrom, false, FTable);
        return;
    }
    // Opened for reading and writing: a file that could not be saved back
    // (read-only, a directory) is not loaded either.
    ReadTable(FilePath(FPath), true, FTable);
}

void TTopTenList::Save(const std::function<void()>& BeforeReplace) const {
    uint8_t bytes[TopTenFileSize];
    TopTenToBytes(FTable, bytes);
    if (!FFolder.empty()) MakePrivateFolder(FFolder);
    ReplaceFile(FilePath(FPath), bytes, BeforeReplace);
}

// Behind equal scores; 0 never ranks (docs/deliberate.md).
uint16_t TTopTenList::Rank(uint16_t Score) const {
    for (int p = 1; p <= TopTenCount; ++p)
        if (FTable[p].Score < Score) return static_cast<uint16_t>(p);
    return 0;
}

void TTopTenList::Add(std::string_view Name, std::string_view Quote, uint16_t Score,
                      uint16_t Seed) {
    const int r = Rank(Score);
    if (r == 0) return;
    for (int p = TopTenCount - 1; p >= r; --p) FTable[p + 1] = FTable[p];
    StoreText(FTable[r].Name, Name);
    StoreText(FTable[r].Quote, Quote);
    FTable[r].Score = Score;
    FTable[r].Seed = Seed;
}

std::string EntryName(const TTopTenEntry& Entry) {
    return ReadText(Entry.Name);
}
std::string EntryQuote(const TTopTenEntry& Entry) {
    return ReadText(Entry.Quote);
}

namespace {

// The length of the well-formed UTF-8 character at Text[At], or 1 for a byte
// that begins none (a Latin-1 letter, a cut-short or overlong sequence, half
// a surrogate pair): such a byte is a character of its own.
std::size_t CharLength(std::string_view Text, std::size_t At) {
    const auto byte = [&](std::size_t i) {
        return At + i < Text.size() ? static_cast<unsigned char>(Text[At + i]) : 0u;
    };
    const unsigned b0 = byte(0), b1 = byte(1);
    std::size_t n = 0;
    unsigned low = 0x80, high = 0xBF; // the second byte's range
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) low = 0xA0;  // no overlong forms
        if (b0 == 0xED) high = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) low = 0x90;  // no overlong forms
        if (b0 == 0xF4) high = 0x8F; // nothing past U+10FFFF
    } else {
        return 1;
    }
    if (b1 < low || b1 > high) return 1;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 1;
    return n;
}

} // namespace

std::string TopTenPath(const std::string& ExePath) {
    if (ExePath.empty()) return std::string();
    // Three characters, not bytes: a letter may take several bytes. The path
    // is the file system's bytes, read as UTF-8 where they are UTF-8.
    std::size_t starts[3] = {0, 0, 0};
    std::size_t count = 0;
    for (std::size_t at = 0; at < ExePath.size(); at += CharLength(ExePath, at))
        starts[count++ % 3] = at;
    const std::size_t keep = count < 3 ? 0 : starts[count % 3];
    return ExePath.substr(0, keep) + "T10";
}
