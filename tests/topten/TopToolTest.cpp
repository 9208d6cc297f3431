#include "topten/TopTool.h"
#include "support/TopTenFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class TopToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        TopTen = TTopTen{};
        char tmpl[] = "/tmp/pentolo-topten-XXXXXX";
        dir = mkdtemp(tmpl);
        file = dir / "pentT10";
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // A table of the given scores from rank 1 down, named "P<score>".
    void Fill(std::initializer_list<uint16_t> scores) {
        int i = 1;
        for (uint16_t s : scores) {
            const std::string name = "P" + std::to_string(s);
            TopTen[i].Name.Length = static_cast<uint8_t>(name.size());
            std::memcpy(TopTen[i].Name.Chars, name.data(), name.size());
            TopTen[i++].Score = s;
        }
    }
    std::vector<uint16_t> Scores() {
        std::vector<uint16_t> r;
        for (int i = 1; i <= 10; ++i) r.push_back(TopTen[i].Score);
        return r;
    }
    fs::path dir, file;
};

TEST_F(TopToolTest, WorkedExampleByteForByte) {
    AddTopTen("Ann", "Hi", 250, 513);
    std::vector<uint8_t> expected(TopTenFileSize, 0);
    const uint8_t entry1[] = {3, 'A', 'n', 'n'};
    std::memcpy(expected.data(), entry1, sizeof entry1);
    expected[16] = 2, expected[17] = 'H', expected[18] = 'i';
    expected[60] = 0xFA, expected[61] = 0x00, expected[62] = 0x01, expected[63] = 0x02;
    EXPECT_EQ(TableBytes(), expected);

    SaveTopTen(file.string());
    EXPECT_EQ(ReadFile(file), expected);
}

TEST_F(TopToolTest, Rank) {
    EXPECT_EQ(TopTenRank(0), 0);
    EXPECT_EQ(TopTenRank(1), 1);
    Fill({200, 150});
    EXPECT_EQ(TopTenRank(150), 3);
    EXPECT_EQ(TopTenRank(151), 2);
    EXPECT_EQ(TopTenRank(0), 0);
    Fill({300, 290, 280, 270, 260, 250, 240, 230, 130, 120});
    EXPECT_EQ(TopTenRank(120), 0);
    EXPECT_EQ(TopTenRank(121), 10);
    EXPECT_EQ(TopTenRank(65535), 1);
}

TEST_F(TopToolTest, AddInsertsBehindEqualScoresAndDropsTheTenth) {
    Fill({200, 150});
    AddTopTen("new", "", 150, 7);
    EXPECT_EQ(EntryName(TopTen[2]), "P150");
    EXPECT_EQ(EntryName(TopTen[3]), "new");
    AddTopTen("better", "", 151, 8);
    EXPECT_EQ(EntryName(TopTen[2]), "better");
    EXPECT_EQ(EntryName(TopTen[3]), "P150");

    Fill({300, 290, 280, 270, 260, 250, 240, 230, 130, 120});
    AddTopTen("low", "", 120, 0);
    EXPECT_EQ(Scores(), (std::vector<uint16_t>{300, 290, 280, 270, 260, 250, 240, 230, 130, 120}));
    AddTopTen("tenth", "", 121, 0);
    EXPECT_EQ(EntryName(TopTen[10]), "tenth");
    AddTopTen("top", "", 999, 0);
    EXPECT_EQ(Scores(), (std::vector<uint16_t>{999, 300, 290, 280, 270, 260, 250, 240, 230, 130}));
    EXPECT_EQ(EntryName(TopTen[10]), "P130");

    const auto before = TableBytes();
    AddTopTen("zero", "", 0, 0);
    EXPECT_EQ(TableBytes(), before);
}

TEST_F(TopToolTest, TextsAreCutAndSlackBytesKept) {
    AddTopTen("ABCDEFGHIJKLMNOPQRST", std::string(50, 'q'), 100, 1);
    EXPECT_EQ(EntryName(TopTen[1]), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(EntryQuote(TopTen[1]), std::string(43, 'q'));

    // A shorter name at the same rank leaves the pushed-down name's tail as slack.
    AddTopTen("Bo", "", 200, 2);
    EXPECT_EQ(EntryName(TopTen[1]), "Bo");
    EXPECT_EQ(std::string(TopTen[1].Name.Chars, 15), "BoCDEFGHIJKLMNO");

    // Clear keeps the slack bytes; a save writes them.
    ClearTopTen();
    SaveTopTen(file.string());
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
    LoadTopTen(file.string());
    EXPECT_EQ(EntryName(TopTen[1]), std::string(15, 'x'));
    EXPECT_EQ(EntryQuote(TopTen[1]), std::string(43, 'x'));
    // The bytes stay as loaded, so a save gives the same file back.
    SaveTopTen(file.string());
    EXPECT_EQ(ReadFile(file), data);
}

TEST_F(TopToolTest, LoadAcceptsOnlyFilesOf640BytesOrMore) {
    auto pattern = [](std::size_t n) {
        std::vector<uint8_t> d(n);
        for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<uint8_t>(i * 7 + 1);
        return d;
    };
    struct Case {
        std::size_t size;
        bool loaded;
    } cases[] = {{0, false}, {639, false}, {640, true}, {641, true}, {5000, true}};
    for (const auto& c : cases) {
        TopTen = TTopTen{};
        const auto data = pattern(c.size);
        WriteFile(file, data);
        LoadTopTen(file.string());
        const auto table = TableBytes();
        if (c.loaded)
            EXPECT_EQ(table, std::vector<uint8_t>(data.begin(), data.begin() + 640)) << c.size;
        else
            EXPECT_EQ(table, std::vector<uint8_t>(640, 0)) << c.size;
    }
    // The next save leaves exactly 640 bytes.
    SaveTopTen(file.string());
    EXPECT_EQ(fs::file_size(file), 640u);
}

TEST_F(TopToolTest, MissingFileThenSave) {
    AddTopTen("Ann", "", 10, 0);
    LoadTopTen(file.string()); // missing: the table stays
    EXPECT_EQ(EntryName(TopTen[1]), "Ann");
    SaveTopTen(file.string());
    EXPECT_EQ(fs::file_size(file), 640u);

    TopTen = TTopTen{};
    LoadTopTen(file.string());
    EXPECT_EQ(EntryName(TopTen[1]), "Ann");
    EXPECT_EQ(TopTen[1].Score, 10);
}

TEST_F(TopToolTest, ReadOnlyFileIsNeitherLoadedNorOverwritten) {
    std::vector<uint8_t> data(640, 1);
    WriteFile(file, data);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    LoadTopTen(file.string());
    EXPECT_EQ(TableBytes(), std::vector<uint8_t>(640, 0));
    AddTopTen("Ann", "", 10, 0);
    SaveTopTen(file.string());
    EXPECT_EQ(ReadFile(file), data);
}

TEST_F(TopToolTest, DirectoryInThePlaceOfTheFile) {
    fs::create_directory(file);
    AddTopTen("Ann", "", 10, 0);
    const auto before = TableBytes();
    LoadTopTen(file.string());
    EXPECT_EQ(TableBytes(), before);
    SaveTopTen(file.string());
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(TableBytes(), before);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(TopToolTest, SaveFollowsASymbolicLink) {
    const auto real = dir / "real.T10";
    fs::create_symlink("real.T10", file);
    AddTopTen("Ann", "", 10, 0);
    SaveTopTen(file.string());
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

    AddTopTen("Ann", "", 10, 0);
    SaveTopTen(file.string());
    EXPECT_EQ(ReadFile(file), TableBytes());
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
    const bool root = ::geteuid() == 0;
    const uid_t player = 65534;
    for (const mode_t folderMode : {mode_t(0555), mode_t(01777)}) {
        SCOPED_TRACE(folderMode);
        // Root may make and replace files anywhere: the player is then another
        // user, who may write the list through its group.
        if (!root && folderMode == 01777) continue; // needs a list of another owner
        const fs::path shared = dir / "games", list = shared / "pentT10";
        fs::remove_all(shared);
        fs::create_directory(shared);
        TBytes old(640, 1);
        WriteFile(list, old);
        if (root) {
            ASSERT_EQ(::chown(list.c_str(), 0, player), 0);
        }
        ASSERT_EQ(::chmod(list.c_str(), 0664), 0);
        ASSERT_EQ(::chmod(shared.c_str(), folderMode), 0);
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        struct stat before {};
        ASSERT_EQ(::stat(list.c_str(), &before), 0);

        uint8_t raw[TopTenFileSize];
        std::copy(old.begin(), old.end(), raw);
        TopTenFromBytes(raw, TopTen);
        AddTopTen("Ann", "shared", 300, 7);
        const TBytes expected = TableBytes();

        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(20); // never outlive a broken test
            if (root &&
                (::setgroups(0, nullptr) != 0 || ::setgid(player) != 0 || ::setuid(player) != 0))
                ::_exit(77);
            // The system folder must refuse a new file, or the save would not come this way.
            const int probe = ::open((shared / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (folderMode == 0555 && (probe >= 0 || errno != EACCES)) ::_exit(78);
            if (probe >= 0) {
                ::close(probe);
                ::unlink((shared / "probe").c_str());
            }
            TopTen = TTopTen{};
            LoadTopTen(list.string());
            if (TableBytes() != old) ::_exit(1);
            AddTopTen("Ann", "shared", 300, 7);
            SaveTopTen(list.string());
            ::_exit(0);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::chmod(shared.c_str(), 0755); // so that the folder can be removed
        ASSERT_TRUE(WIFEXITED(status)) << status;
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot act as another user";
        if (WEXITSTATUS(status) == 78) GTEST_SKIP() << "the folder takes new files for this user";
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the list did not load";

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

TEST_F(TopToolTest, EmptyPathUsesTheDefaultNameInTheCurrentDirectory) {
    const auto cwd = fs::current_path();
    fs::current_path(dir);
    AddTopTen("Ann", "", 10, 0);
    SaveTopTen("");
    TopTen = TTopTen{};
    LoadTopTen("");
    fs::current_path(cwd);
    EXPECT_EQ(fs::file_size(dir / "DORP.T10"), 640u);
    EXPECT_EQ(EntryName(TopTen[1]), "Ann");
}

TEST(TopTenPath, ReplacesTheLastThreeCharacters) {
    EXPECT_EQ(TopTenPath("/usr/games/pentolo"), "/usr/games/pentT10");
    EXPECT_EQ(TopTenPath("C:\\games\\dorp.exe"), "C:\\games\\dorp.T10");
    EXPECT_EQ(TopTenPath("ab"), "T10");
    // Characters, not bytes: "ö" and "é" take two bytes each in UTF-8.
    EXPECT_EQ(TopTenPath("/spiele/pentolö"), "/spiele/pentT10");
    EXPECT_EQ(TopTenPath("/spiele/dé.exé"), "/spiele/dé.T10");
    EXPECT_EQ(TopTenPath(""), "");
}

} // namespace
