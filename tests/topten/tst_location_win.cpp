// Where the list lives on Windows and how it is saved, over temporary folders:
// the program's folder, the player's profile and application-data folder set
// up for each case; the player starts, loads, registers a game and quits. Each
// case ends with every file of the folders, byte for byte. Run under Wine,
// which keeps Windows' file rules (attributes, sharing).
#include "support/LocationLists.h"
#include "support/TopTenFiles.h"
#include "topten/SafeReplace.h"
#include "topten/TopTenLocation.h"
#include "topten/TopTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <windows.h>
#undef ReplaceFile

namespace fs = std::filesystem;

namespace {

std::string Utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return {s.begin(), s.end()};
}

// Every entry below a folder: a file's bytes (with "[read-only]" before them when it is
// marked so), or "dir".
using TTree = std::map<std::string, std::string>;

TTree Tree(const fs::path& root) {
    TTree tree;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string name = Utf8(fs::relative(e.path(), root));
        for (char& c : name)
            if (c == '\\') c = '/';
        if (e.is_directory()) {
            tree[name] = "dir";
            continue;
        }
        const DWORD attributes = GetFileAttributesW(e.path().c_str());
        const TBytes b = ReadFile(e.path());
        tree[name] = std::string(attributes & FILE_ATTRIBUTE_READONLY ? "[read-only]" : "") +
                     std::string(b.begin(), b.end());
    }
    return tree;
}

std::string Text(const TBytes& b) {
    return {b.begin(), b.end()};
}

void MarkReadOnly(const fs::path& p) {
    ASSERT_TRUE(SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_READONLY)) << Utf8(p);
}

// A temporary folder of the test's own, removed after it.
class TTempFolder {
public:
    TTempFolder() {
        wchar_t base[MAX_PATH + 1];
        GetTempPathW(MAX_PATH + 1, base);
        for (int n = 0;; ++n) {
            Path = fs::path(base) / (L"pentolo-test-" + std::to_wstring(GetCurrentProcessId()) +
                                     L"-" + std::to_wstring(n));
            if (CreateDirectoryW(Path.c_str(), nullptr)) break;
        }
    }
    ~TTempFolder() {
        // Read-only files do not go with remove_all.
        for (const auto& e : fs::recursive_directory_iterator(Path))
            SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
    fs::path Path;
};

struct TCase {
    const char* What;
    // Sets up the folders under the root: "games" holds the program, "profile" is the
    // player's profile, "appdata" their application data.
    std::function<void(const fs::path& Root)> Make;
    // APPDATA: relative to the root when it starts "@", absent when unset.
    std::optional<std::string> AppData;
    // The profile folder the system gives ("" none).
    std::string Profile;
    // What changed after the quit: a path and its new content.
    std::map<std::string, std::string> Changed;
};

void PrintTo(const TCase& c, std::ostream* os) {
    *os << c.What;
}

void Folders(const fs::path& root) {
    fs::create_directories(root / "games");
    fs::create_directories(root / "profile");
    fs::create_directories(root / "appdata");
    WriteFile(root / "games" / "pentolo.exe", TBytes{'M', 'Z'});
}

const std::string OwnList = "appdata/Pentolo/pentolo.T10";

class TopTenWindowsLocation : public ::testing::TestWithParam<TCase> {};

TEST_P(TopTenWindowsLocation, QuitSavesWhereThePlayerMayWrite) {
    const TCase& c = GetParam();
    TTempFolder temp;
    const fs::path& root = temp.Path;
    c.Make(root);
    const TTree before = Tree(root);

    std::optional<std::string> appData = c.AppData;
    if (appData && appData->starts_with("@")) appData = Utf8(root / appData->substr(1));
    const std::string profile = c.Profile.empty() ? std::string() : Utf8(root / c.Profile);
    // The program's path as the system gives it: backslashes.
    const std::string exe = Utf8((root / "games" / "pentolo.exe").make_preferred());
    TTopTenList list(TopTenPlace(exe, appData, profile));
    list.Clear();
    list.Load();
    list.Add("Ann", "", 250, 1);
    list.Save();

    TTree expected = before;
    for (const auto& [path, content] : c.Changed) expected[path] = content;
    EXPECT_EQ(Tree(root), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Where, TopTenWindowsLocation,
    ::testing::Values(TCase{"no list yet: made beside the program, as pentolo.T10",
                            [](const fs::path& root) { Folders(root); },
                            "@appdata",
                            "profile",
                            {{"games/pentolo.T10", Text(Ann)}}},
                      TCase{"a writable list beside the program is the list",
                            [](const fs::path& root) {
                                Folders(root);
                                WriteFile(root / "games" / "pentolo.T10", Bob);
                            },
                            "@appdata",
                            "profile",
                            {{"games/pentolo.T10", Text(BobAnn)}}},
                      TCase{"a read-only list beside: the player's own starts from it",
                            [](const fs::path& root) {
                                Folders(root);
                                WriteFile(root / "games" / "pentolo.T10", Bob);
                                MarkReadOnly(root / "games" / "pentolo.T10");
                            },
                            "@appdata",
                            "profile",
                            {{"appdata/Pentolo", "dir"}, {OwnList, Text(BobAnn)}}},
                      TCase{"a read-only list beside and one of the player's own: the own one",
                            [](const fs::path& root) {
                                Folders(root);
                                WriteFile(root / "games" / "pentolo.T10", Bob);
                                MarkReadOnly(root / "games" / "pentolo.T10");
                                fs::create_directories(root / "appdata" / "Pentolo");
                                WriteFile(root / "appdata" / "Pentolo" / "pentolo.T10", Cid);
                            },
                            "@appdata",
                            "profile",
                            {{OwnList, Text(CidAnn)}}},
                      TCase{"a folder in the list's place beside: the player's own, from nothing",
                            [](const fs::path& root) {
                                Folders(root);
                                fs::create_directories(root / "games" / "pentolo.T10");
                            },
                            "@appdata",
                            "profile",
                            {{"appdata/Pentolo", "dir"}, {OwnList, Text(Ann)}}},
                      TCase{"APPDATA unset: the roaming folder of the profile, its folders made",
                            [](const fs::path& root) {
                                Folders(root);
                                fs::create_directories(root / "games" / "pentolo.T10");
                            },
                            std::nullopt,
                            "profile",
                            {{"profile/AppData", "dir"},
                             {"profile/AppData/Roaming", "dir"},
                             {"profile/AppData/Roaming/Pentolo", "dir"},
                             {"profile/AppData/Roaming/Pentolo/pentolo.T10", Text(Ann)}}},
                      TCase{"APPDATA relative counts as unset",
                            [](const fs::path& root) {
                                Folders(root);
                                fs::create_directories(root / "games" / "pentolo.T10");
                            },
                            "appdata",
                            "profile",
                            {{"profile/AppData", "dir"},
                             {"profile/AppData/Roaming", "dir"},
                             {"profile/AppData/Roaming/Pentolo", "dir"},
                             {"profile/AppData/Roaming/Pentolo/pentolo.T10", Text(Ann)}}},
                      TCase{"nowhere of the player's own: nothing saved, nothing changed",
                            [](const fs::path& root) {
                                Folders(root);
                                WriteFile(root / "games" / "pentolo.T10", Bob);
                                MarkReadOnly(root / "games" / "pentolo.T10");
                            },
                            std::nullopt,
                            "",
                            {}}));

// The save on Windows' file rules.
class TopTenWindowsSave : public ::testing::Test {
protected:
    TTempFolder temp;
    fs::path List() const { return temp.Path / "pentolo.T10"; }
    std::string ListPath() const { return Utf8(List().make_preferred()); }
};

TEST_F(TopTenWindowsSave, TheNewListIsWholeBeforeTheOldOneGoes) {
    WriteFile(List(), Bob);
    TTopTenList list(ListPath());
    list.Load();
    list.Add("Ann", "", 250, 1);
    std::map<std::string, std::string> seen;
    list.Save([&] {
        // Just before the move: the old list in its place, the new one whole beside it.
        seen = Tree(temp.Path);
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen["pentolo.T10"], Text(Bob));
    const auto other = std::find_if(seen.begin(), seen.end(),
                                    [](const auto& e) { return e.first != "pentolo.T10"; });
    EXPECT_TRUE(other->first.starts_with(".pentolo.T10.saving-")) << other->first;
    EXPECT_EQ(other->second, Text(BobAnn));
    EXPECT_EQ(Tree(temp.Path), (TTree{{"pentolo.T10", Text(BobAnn)}}));
}

TEST_F(TopTenWindowsSave, AListHeldOpenStaysWholeUntilItsReaderLetsGo) {
    // Another program reads the list while the game quits: one that lets go after a moment
    // (the save waits for it), and one that holds on (the old list stays). Either way
    // nothing else is left in the folder.
    struct THolder {
        DWORD HoldMs;
        TBytes After;
    };
    for (const THolder& holder : {THolder{150, BobAnn}, THolder{1000, Bob}}) {
        WriteFile(List(), Bob);
        const HANDLE h = CreateFileW(List().c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        std::thread reader([&] {
            Sleep(holder.HoldMs);
            CloseHandle(h);
        });
        TTopTenList list(ListPath());
        list.Load();
        list.Add("Ann", "", 250, 1);
        list.Save();
        EXPECT_EQ(Tree(temp.Path), (TTree{{"pentolo.T10", Text(holder.After)}}))
            << "held for " << holder.HoldMs << " ms";
        reader.join();
    }
}

TEST_F(TopTenWindowsSave, AReadOnlyListIsNeitherLoadedNorOverwritten) {
    WriteFile(List(), Bob);
    MarkReadOnly(List());
    TTopTenList list(ListPath());
    list.Load();
    EXPECT_EQ(TableBytes(list), Listed({}));
    list.Add("Ann", "", 250, 1);
    list.Save();
    EXPECT_EQ(Tree(temp.Path), (TTree{{"pentolo.T10", "[read-only]" + Text(Bob)}}));
}

TEST_F(TopTenWindowsSave, LeftoversOfKilledSavesAreRemovedOnceOld) {
    const auto leftover = [&](const char* name, int ageSeconds, std::size_t size) {
        const fs::path p = temp.Path / name;
        WriteFile(p, TBytes(size, 'x'));
        const HANDLE h = CreateFileW(p.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
        t.QuadPart -= ULONGLONG(ageSeconds) * 10000000;
        const FILETIME then{t.LowPart, t.HighPart};
        ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &then));
        CloseHandle(h);
    };
    leftover(".pentolo.T10.saving-ab12cd", 120, 640); // a killed save's: removed
    leftover(".pentolo.T10.saving-ef34gh", 5, 640);   // maybe still being written: kept
    leftover(".pentolo.T10.saving-ij56kl", 120, 641); // larger than a save writes: kept
    leftover("pentolo.T10.backup", 120, 640);         // the player's copy: kept
    TTopTenList list(ListPath());
    list.Add("Ann", "", 250, 1);
    list.Save();
    const TTree after = Tree(temp.Path);
    EXPECT_EQ(after.count(".pentolo.T10.saving-ab12cd"), 0u);
    EXPECT_EQ(after.count(".pentolo.T10.saving-ef34gh"), 1u);
    EXPECT_EQ(after.count(".pentolo.T10.saving-ij56kl"), 1u);
    EXPECT_EQ(after.count("pentolo.T10.backup"), 1u);
    EXPECT_EQ(after.at("pentolo.T10"), Text(Ann));
}

TEST_F(TopTenWindowsSave, AListFromLinuxReadsAndSavesTheSame) {
    // A list as the Linux build writes it: names and quotes in code page 1252 ("Zoë",
    // "Müller"), slack bytes after them, little-endian scores and seeds.
    TBytes linux(TopTenFileSize, 0);
    const auto entry = [&](int rank, std::string name, std::string quote, uint16_t score,
                           uint16_t seed) {
        uint8_t* e = linux.data() + (rank - 1) * 64;
        e[0] = uint8_t(name.size());
        std::copy(name.begin(), name.end(), e + 1);
        e[1 + 14] = 0x5A; // slack
        e[16] = uint8_t(quote.size());
        std::copy(quote.begin(), quote.end(), e + 17);
        e[60] = uint8_t(score), e[61] = uint8_t(score >> 8);
        e[62] = uint8_t(seed), e[63] = uint8_t(seed >> 8);
    };
    entry(1, "Zo\xEB",
          "Gr\xFC\xDF"
          "e!",
          312, 0xBEEF);
    entry(2, "M\xFCller", "\x80 5", 250, 7);
    const fs::path exeFolder = temp.Path / "Pentolo (portable)";
    fs::create_directories(exeFolder);
    WriteFile(exeFolder / "pentolo.T10", linux);

    TTopTenList list(TopTenPlace(Utf8((exeFolder / "pentolo.exe").make_preferred()), std::nullopt,
                                 std::string()));
    list.Load();
    EXPECT_EQ(EntryName(list.Table()[1]), "Zo\xEB");
    EXPECT_EQ(EntryQuote(list.Table()[1]), "Gr\xFC\xDF"
                                           "e!");
    EXPECT_EQ(list.Table()[1].Seed, 0xBEEF);
    EXPECT_EQ(EntryName(list.Table()[2]), "M\xFCller");
    EXPECT_EQ(list.Table()[2].Score, 250);
    list.Save();
    EXPECT_EQ(ReadFile(exeFolder / "pentolo.T10"), linux);
}

} // namespace
