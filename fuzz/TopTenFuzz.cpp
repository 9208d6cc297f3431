// A top-ten file of arbitrary bytes, from the load to the rows the list
// dialog shows, then a registration into the loaded list and its save.
//
// The input is the file. The bytes after the 640th (or the whole input when
// it is shorter, so that nothing loads) also give the registration: score and
// seed (16 bits each, little-endian), a name length byte, the name, and the
// rest as the quote; both texts may run past their fields.
#include "FuzzEntry.h"
#include "platform/controls/GroupBox.h"
#include "platform/paint/Fonts.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

std::string Dir;
std::string File;
// The fuzzer's entry points share them: made once, in the initializer.
TTopTenList* Table = nullptr;
TfrmTop10* List = nullptr;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_topten: %s\n", what);
    std::abort();
}

void RemoveFiles() {
    ::unlink(File.c_str());
    ::rmdir(Dir.c_str());
}

// A folder in memory where there is one: every save flushes to disk.
std::string MakeDir() {
    const char* parent = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string name = std::string(parent) + "/pentolo-fuzz-XXXXXX";
    Require(::mkdtemp(name.data()) != nullptr, "no temporary folder");
    return name;
}

std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[1024];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

void WriteAll(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    Require(f != nullptr, "cannot write the input file");
    Require(std::fwrite(data, 1, size, f) == size && std::fclose(f) == 0,
            "cannot write the input file");
}

std::string TableBytes() {
    uint8_t bytes[TopTenFileSize];
    TopTenToBytes(Table->Table(), bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

bool SameEntry(const TTopTenEntry& a, const TTopTenEntry& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A shown text against the bytes it came from: one character per byte, and
// every byte outside 0x80..0x9F is the character of the same number in
// Windows-1252.
void RequireShown(const QString& shown, std::string_view bytes, const char* what) {
    Require(shown.size() == static_cast<qsizetype>(bytes.size()), what);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 || b > 0x9F) Require(shown[static_cast<qsizetype>(i)].unicode() == b, what);
    }
}

// What the list shows of an entry: at most the field's capacity, whatever
// its length byte says.
void RequireRows(const TfrmTop10& list) {
    for (int i = 1; i <= TopTenCount; ++i) {
        const TTopTenEntry& e = (*Table)[i];
        const std::string_view name(e.Name.Chars, std::min<size_t>(e.Name.Length, NameCapacity));
        const std::string_view quote(e.Quote.Chars,
                                     std::min<size_t>(e.Quote.Length, QuoteCapacity));
        RequireShown(list.lblName[i]->text(), name, "a shown name differs from its bytes");
        RequireShown(list.lblQuote[i]->text(), quote, "a shown quote differs from its bytes");
        Require(list.lblScore[i]->text() == QString::number(e.Score), "a shown score is wrong");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Qt gets arguments of its own: the fuzzer's flags are none of its business.
    static int argc = 1;
    static char name[] = "fuzz_topten";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication::setApplicationName("Pentolo");
    new QApplication(argc, argv);
    InstallFontSubstitutes();
    Dir = MakeDir();
    File = Dir + "/pentT10";
    Table = new TTopTenList(File);
    List = new TfrmTop10(*Table);
    std::atexit(RemoveFiles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Load: a file of 640 bytes or more replaces the table by its first 640
    // bytes, exactly; a shorter one leaves the empty table as it was.
    Table->Assign(TTopTen{});
    WriteAll(File, data, size);
    Table->Load();
    const std::string input(reinterpret_cast<const char*>(data), size);
    Require(TableBytes() == (size >= TopTenFileSize ? input.substr(0, TopTenFileSize)
                                                    : std::string(TopTenFileSize, '\0')),
            "the loaded table is not the file's first 640 bytes");
    List->FormActivate();
    RequireRows(*List);
    List->GroupBox1->grab(); // paints the rows

    // Rank and register.
    std::string_view rest(input);
    if (size > TopTenFileSize) rest.remove_prefix(TopTenFileSize);
    auto take = [&rest](size_t n) {
        const std::string_view part = rest.substr(0, n);
        rest.remove_prefix(part.size());
        return part;
    };
    auto number = [&take] {
        const std::string_view b = take(2);
        unsigned v = 0;
        for (size_t i = 0; i < b.size(); ++i) v |= static_cast<unsigned char>(b[i]) << (8 * i);
        return static_cast<uint16_t>(v);
    };
    const uint16_t score = number();
    const uint16_t seed = number();
    const std::string_view nameLength = take(1);
    const std::string_view name = take(nameLength.empty() ? 0 : uint8_t(nameLength[0]));
    const std::string_view quote = rest;

    const TTopTen before = Table->Table();
    const uint16_t rank = Table->Rank(score);
    Require(rank <= TopTenCount, "rank out of range");
    for (int p = 1; p <= (rank == 0 ? TopTenCount : rank - 1); ++p)
        Require((*Table)[p].Score >= score, "ranked below an entry it beats");
    if (rank != 0) Require((*Table)[rank].Score < score, "ranked above an entry it does not beat");

    Table->Add(name, quote, score, seed);
    for (int p = 1; p <= TopTenCount; ++p) {
        if (rank == 0 || p < rank)
            Require(SameEntry((*Table)[p], before[p]), "an entry above the new one changed");
        else if (p > rank)
            Require(SameEntry((*Table)[p], before[p - 1]), "an entry below did not move down");
    }
    if (rank != 0) {
        const TTopTenEntry& e = (*Table)[rank];
        Require(EntryName(e) == name.substr(0, NameCapacity), "the stored name is wrong");
        Require(EntryQuote(e) == quote.substr(0, QuoteCapacity), "the stored quote is wrong");
        Require(e.Score == score && e.Seed == seed, "the stored numbers are wrong");
    }

    // Save, and load what was saved.
    const std::string saved = TableBytes();
    Table->Save();
    Require(ReadAll(File) == saved, "the saved file is not the table");
    Table->Assign(TTopTen{});
    Table->Load();
    Require(TableBytes() == saved, "the saved file does not load back");
    List->FormActivate();
    RequireRows(*List);
    return 0;
}
