// Bad files in the place of the list: each is loaded and then saved over, and
// must give no crash and no hang, no text read past its field, the list that
// the rules say (the file's first 640 bytes, or the table as it was), and a
// save that either writes exactly the table or leaves everything as it was.
#include "support/TopTenFiles.h"
#include "topten/TopTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

TBytes Pattern(std::size_t size, uint8_t salt) {
    TBytes d(size);
    for (std::size_t i = 0; i < size; ++i) d[i] = static_cast<uint8_t>(i * 7 + salt);
    return d;
}

// Every length byte 255; the name and quote characters tell the fields apart.
TBytes LengthsOf255() {
    TBytes d(TopTenFileSize);
    for (int e = 0; e < TopTenCount; ++e) {
        uint8_t* p = d.data() + e * TopTenEntrySize;
        std::fill(p, p + 16, 'n');
        std::fill(p + 16, p + 60, 'q');
        std::fill(p + 60, p + 64, 0xEE);
        p[0] = p[16] = 255;
    }
    return d;
}

// Everything under dir: kind, permission bits and content or link target.
using TSnapshot = std::map<std::string, std::string>;

std::string Describe(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return "gone";
    const std::string mode = std::to_string(st.st_mode & 07777);
    if (S_ISLNK(st.st_mode)) return "link " + fs::read_symlink(p).string();
    if (S_ISDIR(st.st_mode)) return "dir " + mode;
    if (!S_ISREG(st.st_mode)) return "special " + mode;
    const TBytes data = ReadFile(p);
    return "file " + mode + " " + std::string(data.begin(), data.end());
}

TSnapshot Snapshot(const fs::path& dir) {
    TSnapshot s;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        s[e.path().lexically_relative(dir).string()] = Describe(e.path());
    return s;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

struct TRow {
    const char* name;
    // Makes the bad file; the list's path is dir/pentT10 unless a row's path
    // differs.
    std::function<void(const fs::path& dir)> make;
    const char* path;
    enum { Kept, Loaded, LoadedIfOpenable } load;
    std::function<void(const fs::path& dir)> between;
    // The file that the save writes (relative to dir), or none: everything
    // stays as it was.
    const char* written;
};

void PrintTo(const TRow& row, std::ostream* out) {
    *out << row.name;
}

const fs::path ListName = "pentT10";

void Put(const fs::path& dir, const TBytes& data) {
    WriteFile(dir / ListName, data);
}

void PutWithMode(const fs::path& dir, const TBytes& data, fs::perms perms) {
    Put(dir, data);
    fs::permissions(dir / ListName, perms);
}

class BadFilesTest : public ::testing::TestWithParam<TRow> {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/pentolo-badfile-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (!fs::is_symlink(e.symlink_status()))
                fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_P(BadFilesTest, LoadThenSave) {
    const TRow& row = GetParam();
    row.make(dir);
    const fs::path path = dir / (row.path ? row.path : ListName.c_str());

    // A table that no file holds, so that a kept one shows.
    TTopTenList List(path.string());
    List.Add("Before", "the load", 250, 513);
    List.Add("Second", "", 100, 2);
    const TBytes before = TableBytes(List);

    std::error_code error;
    const TBytes content = fs::is_regular_file(path, error) ? ReadFile(path) : TBytes();
    bool loaded = row.load == TRow::Loaded;
    if (row.load == TRow::LoadedIfOpenable) loaded = ::access(path.c_str(), R_OK | W_OK) == 0;
    ::alarm(10); // a hang ends the test
    List.Load();
    ::alarm(0);
    if (loaded) {
        ASSERT_GE(content.size(), 640u);
        EXPECT_EQ(TableBytes(List), TBytes(content.begin(), content.begin() + 640));
    } else {
        EXPECT_EQ(TableBytes(List), before);
    }
    // No text reaches past its field, whatever its length byte says.
    for (int i = 1; i <= TopTenCount; ++i) {
        const std::string name = EntryName(List[i]), quote = EntryQuote(List[i]);
        EXPECT_EQ(name, std::string(List[i].Name.Chars,
                                    std::min<std::size_t>(List[i].Name.Length, NameCapacity)));
        EXPECT_EQ(quote, std::string(List[i].Quote.Chars,
                                     std::min<std::size_t>(List[i].Quote.Length, QuoteCapacity)));
    }

    if (row.between) row.between(dir);
    const TBytes table = TableBytes(List);
    TSnapshot expected = Snapshot(dir);
    if (row.written) {
        auto& entry = expected[row.written];
        // A file that existed keeps its permissions.
        mode_t mode = NewFileMode();
        struct stat st {};
        if (!entry.empty() && ::stat((dir / row.written).c_str(), &st) == 0) mode = st.st_mode;
        entry =
            "file " + std::to_string(mode & 07777) + " " + std::string(table.begin(), table.end());
    }
    ::alarm(10);
    List.Save();
    ::alarm(0);
    // Only the file written changed: no other file, no partial or temporary
    // one, and the table stays as it was.
    EXPECT_EQ(Snapshot(dir), expected);
    EXPECT_EQ(TableBytes(List), table);
}

const TRow Rows[] = {
    {"empty", [](auto& d) { Put(d, {}); }, nullptr, TRow::Kept, nullptr, "pentT10"},
    {"639 bytes", [](auto& d) { Put(d, Pattern(639, 1)); }, nullptr, TRow::Kept, nullptr,
     "pentT10"},
    {"640 bytes", [](auto& d) { Put(d, Pattern(640, 1)); }, nullptr, TRow::Loaded, nullptr,
     "pentT10"},
    {"641 bytes", [](auto& d) { Put(d, Pattern(641, 1)); }, nullptr, TRow::Loaded, nullptr,
     "pentT10"},
    {"64 KiB", [](auto& d) { Put(d, Pattern(65536, 1)); }, nullptr, TRow::Loaded, nullptr,
     "pentT10"},
    {"length bytes of 255", [](auto& d) { Put(d, LengthsOf255()); }, nullptr, TRow::Loaded, nullptr,
     "pentT10"},
    {"a directory", [](auto& d) { fs::create_directory(d / ListName); }, nullptr, TRow::Kept,
     nullptr, nullptr},
    {"a pipe", [](auto& d) { ::mkfifo((d / ListName).c_str(), 0666); }, nullptr, TRow::Kept,
     nullptr, nullptr},
    // The save follows the link, as writing through it always did: the file
    // it points to is made and the link stays.
    {"a dangling symbolic link", [](auto& d) { fs::create_symlink("real.T10", d / ListName); },
     nullptr, TRow::Kept, nullptr, "real.T10"},
    {"a symbolic link into a missing folder",
     [](auto& d) { fs::create_symlink("gone/real.T10", d / ListName); }, nullptr, TRow::Kept,
     nullptr, nullptr},
    {"a loop of symbolic links", [](auto& d) { fs::create_symlink(ListName, d / ListName); },
     nullptr, TRow::Kept, nullptr, nullptr},
    // Without read permission it cannot be opened for reading and writing,
    // so it is not loaded, except by root, who can open it; the save may
    // write it either way.
    {"no read permission (write only)",
     [](auto& d) { PutWithMode(d, Pattern(640, 2), fs::perms::owner_write); }, nullptr,
     TRow::LoadedIfOpenable, nullptr, "pentT10"},
    // No write permission bit at all counts as read-only, for root too.
    {"read-only", [](auto& d) { PutWithMode(d, Pattern(640, 2), fs::perms::owner_read); }, nullptr,
     TRow::Kept, nullptr, nullptr},
    {"no permissions", [](auto& d) { PutWithMode(d, Pattern(640, 2), fs::perms::none); }, nullptr,
     TRow::Kept, nullptr, nullptr},
    {"a folder that does not exist", [](auto&) {}, "missing/pentT10", TRow::Kept, nullptr, nullptr},
    // Writing fails in it even for root.
    {"a folder that is a file", [](auto& d) { WriteFile(d / "folder", Pattern(640, 3)); },
     "folder/pentT10", TRow::Kept, nullptr, nullptr},
    // The save writes the list in memory over whatever took the file's place.
    {"replaced by another list between load and save", [](auto& d) { Put(d, Pattern(640, 4)); },
     nullptr, TRow::Loaded,
     [](auto& d) {
         WriteFile(d / "other", Pattern(700, 5));
         fs::rename(d / "other", d / ListName);
     },
     "pentT10"},
    {"removed between load and save", [](auto& d) { Put(d, Pattern(640, 4)); }, nullptr,
     TRow::Loaded, [](auto& d) { fs::remove(d / ListName); }, "pentT10"},
    {"replaced by a folder between load and save", [](auto& d) { Put(d, Pattern(640, 4)); },
     nullptr, TRow::Loaded,
     [](auto& d) {
         fs::remove(d / ListName);
         fs::create_directory(d / ListName);
     },
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Files, BadFilesTest, ::testing::ValuesIn(Rows), [](const auto& info) {
    std::string n = info.param.name;
    std::replace_if(
        n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
    return n;
});

} // namespace
