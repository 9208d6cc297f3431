#include "support/OtherUser.h"
#include "support/TopTenFiles.h"
#include "topten/TopTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

class TopToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/pentolo-topten-XXXXXX";
        dir = mkdtemp(tmpl);
        file = dir / "pentT10";
        List = TTopTenList(file.string());
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // A table of the given scores from rank 1 down, named "P<score>".
    void Fill(std::initializer_list<uint16_t> scores) {
        TTopTen table = List.Table();
        int i = 1;
        for (uint16_t s : scores) {
            const std::string name = "P" + std::to_string(s);
            table[i].Name.Length = static_cast<uint8_t>(name.size());
            std::memcpy(table[i].Name.Chars, name.data(), name.size());
            table[i++].Score = s;
        }
        List.Assign(table);
    }
    std::vector<uint16_t> Scores() {
        std::vector<uint16_t> r;
        for (int i = 1; i <= 10; ++i) r.push_back(List[i].Score);
        return r;
    }
    fs::path dir, file;
    TTopTenList List;
};

// The list over a folder that holds its file, or none: each case sets the
// file, runs the list's steps, and ends with the table and the file byte for
// byte; a new list then loads the file as it was left.
struct TStep {
    enum { Load, Save, Clear, Add } Kind;
    const char* Name = "";
    const char* Quote = "";
    uint16_t Score = 0, Seed = 0;
};

// n bytes that differ from their neighbours, so that a shifted or cut load shows.
TBytes Pattern(std::size_t n) {
    TBytes d(n);
    for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<uint8_t>(i * 7 + 1);
    return d;
}

TBytes First640(const TBytes& b) {
    return TBytes(b.begin(), b.begin() + TopTenFileSize);
}

// The worked example: Ann, Hi, 250, seed 513 in a table that never held anything.
TBytes WorkedExample() {
    TBytes e(TopTenFileSize, 0);
    const uint8_t entry1[] = {3, 'A', 'n', 'n'};
    std::memcpy(e.data(), entry1, sizeof entry1);
    e[16] = 2, e[17] = 'H', e[18] = 'i';
    e[60] = 0xFA, e[61] = 0x00, e[62] = 0x01, e[63] = 0x02;
    return e;
}

// The bytes with every entry emptied as Clear does: the lengths, score and
// seed 0, the slack as it was.
TBytes Cleared(TBytes b) {
    for (int i = 0; i < TopTenCount; ++i)
        for (int at : {0, 16, 60, 61, 62, 63}) b[i * TopTenEntrySize + at] = 0;
    return b;
}

struct TListCase {
    const char* What;
    std::optional<TBytes> Before; // the file; none when absent
    std::vector<TStep> Steps;
    TBytes Table;                // the table after the steps
    std::optional<TBytes> After; // the file after them
};

TEST_F(TopToolTest, LoadAddClearSaveOverAFolder) {
    const TBytes empty(TopTenFileSize, 0);
    const TListCase cases[] = {
        {"no file: nothing loads, the save writes the empty list",
         std::nullopt,
         {{TStep::Load}, {TStep::Save}},
         empty,
         empty},
        {"no file: the load keeps what the table holds",
         std::nullopt,
         {{TStep::Add, "Ann", "Hi", 250, 513}, {TStep::Load}, {TStep::Save}},
         WorkedExample(),
         WorkedExample()},
        {"0 bytes are not loaded", TBytes{}, {{TStep::Load}}, empty, TBytes{}},
        {"639 bytes are not loaded, nor written over without a save",
         Pattern(639),
         {{TStep::Load}},
         empty,
         Pattern(639)},
        {"639 bytes, then a save of the empty list",
         Pattern(639),
         {{TStep::Load}, {TStep::Save}},
         empty,
         empty},
        {"640 bytes load whole and save back the same",
         Pattern(640),
         {{TStep::Load}, {TStep::Save}},
         Pattern(640),
         Pattern(640)},
        {"641 bytes load their first 640; the save leaves 640",
         Pattern(641),
         {{TStep::Load}, {TStep::Save}},
         First640(Pattern(641)),
         First640(Pattern(641))},
        {"5000 bytes load their first 640",
         Pattern(5000),
         {{TStep::Load}},
         First640(Pattern(5000)),
         Pattern(5000)},
        {"the worked example, byte for byte",
         std::nullopt,
         {{TStep::Add, "Ann", "Hi", 250, 513}, {TStep::Save}},
         WorkedExample(),
         WorkedExample()},
        {"a load replaces what the table held",
         Pattern(640),
         {{TStep::Add, "Ann", "Hi", 250, 513}, {TStep::Load}},
         Pattern(640),
         Pattern(640)},
        {"a clear keeps the slack, and the save writes it",
         Pattern(640),
         {{TStep::Load}, {TStep::Clear}, {TStep::Save}},
         Cleared(Pattern(640)),
         Cleared(Pattern(640))},
        {"a score of 0 is never added",
         std::nullopt,
         {{TStep::Add, "zero", "", 0, 9}, {TStep::Save}},
         empty,
         empty},
    };
    for (const TListCase& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove(file);
        if (c.Before) WriteFile(file, *c.Before);
        TTopTenList list(file.string());
        for (const TStep& step : c.Steps) {
            switch (step.Kind) {
            case TStep::Load:
                list.Load();
                break;
            case TStep::Save:
                list.Save();
                break;
            case TStep::Clear:
                list.Clear();
                break;
            case TStep::Add:
                list.Add(step.Name, step.Quote, step.Score, step.Seed);
                break;
            }
        }
        EXPECT_EQ(TableBytes(list), c.Table);
        EXPECT_EQ(fs::exists(file), c.After.has_value());
        if (!c.After) continue;
        EXPECT_EQ(ReadFile(file), *c.After);
        TTopTenList again(file.string());
        again.Load();
        EXPECT_EQ(TableBytes(again),
                  c.After->size() >= std::size_t(TopTenFileSize) ? First640(*c.After) : empty);
    }
}

// The rank of a score in a table of the given scores, 1 the best.
TEST_F(TopToolTest, Rank) {
    const struct {
        std::initializer_list<uint16_t> Table;
        uint16_t Score, Rank;
    } cases[] = {
        {{}, 0, 0}, // 0 never ranks, not even in an empty table
        {{}, 1, 1},
        {{200, 150}, 150, 3}, // behind the earlier equal score
        {{200, 150}, 151, 2},
        {{200, 150}, 0, 0},
        {{300, 290, 280, 270, 260, 250, 240, 230, 130, 120}, 120, 0}, // must beat the tenth
        {{300, 290, 280, 270, 260, 250, 240, 230, 130, 120}, 121, 10},
        {{300, 290, 280, 270, 260, 250, 240, 230, 130, 120}, 65535, 1},
    };
    for (const auto& c : cases) {
        List.Assign(TTopTen{});
        Fill(c.Table);
        EXPECT_EQ(List.Rank(c.Score), c.Rank) << c.Score << " among " << c.Table.size();
    }
}

TEST_F(TopToolTest, AddInsertsBehindEqualScoresAndDropsTheTenth) {
    Fill({200, 150});
    List.Add("new", "", 150, 7);
    EXPECT_EQ(EntryName(List[2]), "P150");
    EXPECT_EQ(EntryName(List[3]), "new");
    List.Add("better", "", 151, 8);
    EXPECT_EQ(EntryName(List[2]), "better");
    EXPECT_EQ(EntryName(List[3]), "P150");

    Fill({300, 290, 280, 270, 260, 250, 240, 230, 130, 120});
    List.Add("low", "", 120, 0);
    EXPECT_EQ(Scores(), (std::vector<uint16_t>{300, 290, 280, 270, 260, 250, 240, 230, 130, 120}));
    List.Add("tenth", "", 121, 0);
    EXPECT_EQ(EntryName(List[10]), "tenth");
    List.Add("top", "", 999, 0);
    EXPECT_EQ(Scores(), (std::vector<uint16_t>{999, 300, 290, 280, 270, 260, 250, 240, 230, 130}));
    EXPECT_EQ(EntryName(List[10]), "P130");

    const auto before = TableBytes(List);
    List.Add("zero", "", 0, 0);
    EXPECT_EQ(TableBytes(List), before);
}

TEST_F(TopToolTest, TextsAreCutAndSlackBytesKept) {
    List.Add("ABCDEFGHIJKLMNOPQRST", std::string(50, 'q'), 100, 1);
    EXPECT_EQ(EntryName(List[1]), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(EntryQuote(List[1]), std::string(43, 'q'));

    // A shorter name at the same rank leaves the pushed-down name's tail as slack.
    List.Add("Bo", "", 200, 2);
    EXPECT_EQ(EntryName(List[1]), "Bo");
    EXPECT_EQ(std::string(List[1].Name.Chars, 15), "BoCDEFGHIJKLMNO");

    // Clear keeps the slack bytes; a save writes them.
    List.Clear();
    List.Save();
    const auto bytes = ReadFile(file);
    ASSERT_EQ(bytes.size(), 640u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(bytes[i * 64], 0);
        EXPECT_EQ(bytes[i * 64 + 16], 0);
        EXPECT_EQ(bytes[i * 64 + 60] | bytes[i * 64 + 61] | bytes[i * 64 + 62] | bytes[i * 64 + 63],
                  0);
    }
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 16), "BoCDEFGHIJKLMNO");
    EXPECT_EQ(std::string(bytes.begin() + 65, bytes.begin() + 80), "ABCDEFGHIJKLMNO");
}

TEST_F(TopToolTest, OversizedLengthBytesAreReadAsTheCapacity) {
    std::vector<uint8_t> data(640, 'x');
    data[0] = 255;  // name length
    data[16] = 200; // quote length
    WriteFile(file, data);
    List.Load();
    EXPECT_EQ(EntryName(List[1]), std::string(15, 'x'));
    EXPECT_EQ(EntryQuote(List[1]), std::string(43, 'x'));
    // The bytes stay as loaded, so a save gives the same file back.
    List.Save();
    EXPECT_EQ(ReadFile(file), data);
}

TEST_F(TopToolTest, ReadOnlyFileIsNeitherLoadedNorOverwritten) {
    std::vector<uint8_t> data(640, 1);
    WriteFile(file, data);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    List.Load();
    EXPECT_EQ(TableBytes(List), std::vector<uint8_t>(640, 0));
    List.Add("Ann", "", 10, 0);
    List.Save();
    EXPECT_EQ(ReadFile(file), data);
}

TEST_F(TopToolTest, DirectoryInThePlaceOfTheFile) {
    fs::create_directory(file);
    List.Add("Ann", "", 10, 0);
    const auto before = TableBytes(List);
    List.Load();
    EXPECT_EQ(TableBytes(List), before);
    List.Save();
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(TableBytes(List), before);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(TopToolTest, SaveFollowsASymbolicLink) {
    const auto real = dir / "real.T10";
    fs::create_symlink("real.T10", file);
    List.Add("Ann", "", 10, 0);
    List.Save();
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::file_size(real), 640u);
}

// A list shared by a group keeps its group and mode across a save, or the
// other players could no longer read or write it.
TEST_F(TopToolTest, SaveKeepsTheGroupAndModeOfASharedList) {
    // A group other than the one our new files get: root may give any.
    gid_t group = 65534;
    if (::geteuid() != 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
        groups.resize(
            static_cast<std::size_t>(::getgroups(static_cast<int>(groups.size()), groups.data())));
        const auto other =
            std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
        if (other == groups.end()) GTEST_SKIP() << "this user is in no second group";
        group = *other;
    }
    WriteFile(file, TBytes(640, 1));
    ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0660), 0);

    List.Add("Ann", "", 10, 0);
    List.Save();
    EXPECT_EQ(ReadFile(file), TableBytes(List));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
}

// A shared list that the player may write but not replace: it loads, so the
// save must write it too, in place. Two folders refuse the usual replacement:
// one where the player may make no file (a system folder), and a sticky one
// (like /tmp) where only a file's owner may replace it.
TEST_F(TopToolTest, WritableListThatCannotBeReplacedIsWrittenInPlace) {
    // Root may make and replace files anywhere: the player is then the second
    // user, who may write the list through its group. Any other player is
    // ourselves, and then only the system folder can be tried.
    std::string why;
    const std::optional<TOtherUser> other = OtherUser(why);
    for (const mode_t folderMode : {mode_t(0555), mode_t(01777)}) {
        SCOPED_TRACE(folderMode);
        if (::geteuid() == 0 && !other) GTEST_FAIL() << why;
        if (folderMode == 01777 && !other)
            GTEST_FAIL() << "the sticky folder needs a list of another owner: " << why;
        const fs::path shared = dir / "games", list = shared / "pentT10";
        fs::remove_all(shared);
        fs::create_directory(shared);
        TBytes old(640, 1);
        WriteFile(list, old);
        if (other) {
            ASSERT_EQ(::chown(list.c_str(), 0, other->gid), 0);
        }
        ASSERT_EQ(::chmod(list.c_str(), 0664), 0);
        ASSERT_EQ(::chmod(shared.c_str(), folderMode), 0);
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        struct stat before {};
        ASSERT_EQ(::stat(list.c_str(), &before), 0);

        List.Assign(TableOf(old));
        List.Add("Ann", "shared", 300, 7);
        const TBytes expected = TableBytes(List);

        const int status = RunChild(other, [&] {
            // The system folder must refuse a new file, or the save would not come this way.
            const int probe = ::open((shared / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (folderMode == 0555 && (probe >= 0 || errno != EACCES)) return 78;
            if (probe >= 0) {
                ::close(probe);
                ::unlink((shared / "probe").c_str());
            }
            List.Assign(TTopTen{});
            KeptAt(List, list).Load();
            if (TableBytes(List) != old) return 1;
            List.Add("Ann", "shared", 300, 7);
            KeptAt(List, list).Save();
            return 0;
        });
        ::chmod(shared.c_str(), 0755); // so that the folder can be removed
        ASSERT_NE(status, 77) << "cannot act as the second user";
        ASSERT_NE(status, 78) << "the folder takes new files for this user";
        ASSERT_EQ(status, 0) << "the list did not load";

        EXPECT_EQ(ReadFile(list), expected);
        // The same file, written where it lies; nothing beside it.
        struct stat after {};
        ASSERT_EQ(::stat(list.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
    }
}

// A list that belongs to someone else stays theirs when we save it: root
// saving a player's list, or a player saving a list shared through its
// group. Were it taken over, its owner could no longer open it to load and
// save, and would lose every later game.
TEST_F(TopToolTest, SaveKeepsTheOwnerOfAnotherUsersList) {
    std::string why;
    const std::optional<TOtherUser> other = OtherUser(why);
    if (!other) GTEST_FAIL() << why;
    struct Case {
        const char* name;
        bool rootSaves; // else the second user saves root's list
    } cases[] = {{"root saves the player's list", true},
                 {"the player saves root's list through its group", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path games = dir / "games", list = games / "pentT10";
        fs::remove_all(games);
        fs::create_directory(games);
        // A folder that takes new files from both, so that the save could replace the list.
        ASSERT_EQ(::chmod(games.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        WriteFile(list, TBytes(640, 1));
        const uid_t owner = c.rootSaves ? other->uid : 0;
        ASSERT_EQ(::chown(list.c_str(), owner, other->gid), 0);
        ASSERT_EQ(::chmod(list.c_str(), c.rootSaves ? 0644 : 0664), 0);

        List.Assign(TableOf(TBytes(640, 1)));
        List.Add("Ann", "saved", 300, 7);
        const TBytes expected = TableBytes(List);
        const auto save = [&] {
            List.Assign(TTopTen{});
            KeptAt(List, list).Load();
            if (TableBytes(List) != TBytes(640, 1)) return 1;
            List.Add("Ann", "saved", 300, 7);
            KeptAt(List, list).Save();
            return 0;
        };
        const int saved = RunChild(c.rootSaves ? std::nullopt : other, save);
        ASSERT_EQ(saved, 0) << "the list did not load";
        EXPECT_EQ(ReadFile(list), expected);
        struct stat st {};
        ASSERT_EQ(::stat(list.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, owner);
        EXPECT_EQ(st.st_gid, other->gid);
        EXPECT_EQ(st.st_mode & 07777, c.rootSaves ? 0644u : 0664u);

        // The owner still loads it and saves over it.
        const int again = RunChild(c.rootSaves ? other : std::nullopt, [&] {
            List.Assign(TTopTen{});
            KeptAt(List, list).Load();
            if (TableBytes(List) != expected) return 1;
            List.Add("Bob", "", 400, 8);
            const TBytes next = TableBytes(List);
            KeptAt(List, list).Save();
            return ReadFile(list) == next ? 0 : 2;
        });
        EXPECT_EQ(again, 0) << "1: the owner's load found no list; 2: the owner's save failed";
        EXPECT_EQ(Names(games), std::set<std::string>{"pentT10"});
    }
}

// A list with a second name (a hard link) is one file under both: a save
// through either name shows under the other.
TEST_F(TopToolTest, SaveKeepsAListsOtherNames) {
    const fs::path other = dir / "copy.T10";
    WriteFile(file, TBytes(640, 1));
    fs::create_hard_link(file, other);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    List.Add("Ann", "", 10, 0);
    List.Save();
    EXPECT_EQ(ReadFile(file), TableBytes(List));
    EXPECT_EQ(ReadFile(other), TableBytes(List));
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"copy.T10", "pentT10"}));
}

// A list that is a mount point of its own (one file bind-mounted into a
// container) cannot be replaced; it is written in place.
TEST_F(TopToolTest, ListThatIsABindMountIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_FAIL() << "needs root to bind-mount a file";
    const fs::path source = dir / "outside.T10";
    WriteFile(source, TBytes(640, 1));
    WriteFile(file, TBytes(640, 2));
    List.Assign(TableOf(TBytes(640, 1)));
    List.Add("Ann", "mounted", 300, 7);
    const TBytes expected = TableBytes(List);

    const int status = RunChild(std::nullopt, [&] {
        // A mount namespace of its own, so that the mount goes with the child.
        if (::unshare(CLONE_NEWNS) != 0) return 10;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 11;
        if (::mount(source.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) return 12;
        List.Assign(TTopTen{});
        List.Load();
        if (TableBytes(List) != TBytes(640, 1)) return 1;
        List.Add("Ann", "mounted", 300, 7);
        List.Save();
        if (ReadFile(file) != expected) return 2;
        return 0;
    });
    ASSERT_NE(status, 10) << "cannot make a mount namespace (no CAP_SYS_ADMIN?)";
    ASSERT_NE(status, 11) << "cannot make the mounts private";
    ASSERT_NE(status, 12) << "cannot bind-mount a file";
    ASSERT_NE(status, 1) << "the mounted list did not load";
    EXPECT_EQ(status, 0) << "the save did not reach the mounted list";
    EXPECT_EQ(ReadFile(source), expected);
    EXPECT_EQ(ReadFile(file), TBytes(640, 2));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"outside.T10", "pentT10"}));
}

// A program with a long file name has a list with a long name; its save's
// new file must still fit the file system's limit on a name, stay hidden and
// be cleaned up when a killed save leaves it behind.
TEST_F(TopToolTest, ListWithALongNameIsSaved) {
    for (const std::size_t length : {200u, 240u, 241u, 250u, 255u}) {
        SCOPED_TRACE(length);
        fs::remove_all(dir);
        fs::create_directory(dir);
        const fs::path list = dir / (std::string(length - 3, 'p') + "T10");
        List.Assign(TTopTen{});
        List.Add("Ann", "", 10, static_cast<uint16_t>(length));

        std::set<std::string> atTheSeam;
        KeptAt(List, list).Save([&] { atTheSeam = Names(dir); });
        EXPECT_EQ(ReadFile(list), TableBytes(List));
        EXPECT_EQ(Names(dir), std::set<std::string>{list.filename().string()});
        ASSERT_EQ(atTheSeam.size(), 1u) << "the save never came to replace the list";
        const std::string temp = *atTheSeam.begin();
        EXPECT_LE(temp.size(), std::size_t(NAME_MAX));
        EXPECT_EQ(temp[0], '.');

        // What a killed save would leave, made old: the next save removes it.
        const std::string leftover = temp.substr(0, temp.size() - 6) + "q8Zr0a";
        WriteFile(dir / leftover, TBytes(640, 1));
        const timespec hourAgo{::time(nullptr) - 3600, 0};
        const timespec times[2] = {hourAgo, hourAgo};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / leftover).c_str(), times, 0), 0);
        KeptAt(List, list).Save();
        EXPECT_EQ(Names(dir), std::set<std::string>{list.filename().string()});
    }
}

TEST_F(TopToolTest, EmptyPathUsesTheDefaultNameInTheCurrentDirectory) {
    const auto cwd = fs::current_path();
    fs::current_path(dir);
    List.Add("Ann", "", 10, 0);
    KeptAt(List, "").Save();
    List.Assign(TTopTen{});
    List.Load();
    fs::current_path(cwd);
    EXPECT_EQ(fs::file_size(dir / "DORP.T10"), 640u);
    EXPECT_EQ(EntryName(List[1]), "Ann");
}

TEST(TopTenPath, ReplacesTheLastThreeCharacters) {
    struct Case {
        const char* exe;
        const char* list;
    } cases[] = {
        {"/usr/games/pentolo", "/usr/games/pentT10"},
        {"C:\\games\\dorp.exe", "C:\\games\\dorp.T10"},
        {"ab", "T10"},
        {"", ""},
        // Characters, not bytes: "ö" and "é" take two bytes each in UTF-8, "€" three.
        {"/spiele/pentolö", "/spiele/pentT10"},
        {"/spiele/dé.exé", "/spiele/dé.T10"},
        {"/x/pent€€€", "/x/pentT10"},
        // A path is bytes: those that are no UTF-8 (a Latin-1 folder or name)
        // count one character each, in the folder and in the name.
        {"/spiele/f\xfcr/pentolo", "/spiele/f\xfcr/pentT10"},
        {"/spiele/pentol\xf6", "/spiele/pentT10"},
        {"/x/pent\xa9\xa9\xa9", "/x/pentT10"},
        {"/x/pen\xe2\x82", "/x/peT10"},              // a letter cut short: each byte stands alone
        {"/x/pen\xe2\x82\xac\xe2\x82", "/x/penT10"}, // "€", then a cut-short one
        {"/x/pen\xc0\xaf", "/x/peT10"},              // an overlong "/" is no character
        {"/x/pen\xed\xa0\x80", "/x/penT10"},         // nor is half a surrogate pair
        {"/x/pen\xf0\x9f\x8e\xb2", "/x/pT10"},       // four bytes, one character
    };
    for (const auto& c : cases) EXPECT_EQ(TopTenPath(c.exe), c.list) << c.exe;
}

} // namespace
