// Where the list lives, over temporary folders and no window: the program's
// folder, the player's home and data folder set up for each case; the player
// (the second user, so that permission bits count) starts, loads, registers a
// game and quits. Each case ends with every file of the folders, byte for
// byte: what the save wrote where, and that nothing else changed.
#include "support/LocationLists.h"
#include "support/OtherUser.h"
#include "support/TopTenFiles.h"
#include "topten/TopTenLocation.h"
#include "topten/TopTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every entry below a folder: a file's bytes, or "dir" and its mode.
using TTree = std::map<std::string, std::string>;

// Keys are paths relative to the root, so snapshots taken before and after a run compare directly.
// The program's folder, for example, appears as "games" with "dir 755".
TTree Tree(const fs::path& root) {
    TTree tree;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(e.path(), root).string();
        // lstat describes a link itself and not its target.
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        if (S_ISDIR(st.st_mode)) {
            char mode[8];
            // The mask removes the file type bits and leaves at most four octal digits, which fit
            // the buffer. Mode 0700 becomes "dir 700", the form the case table uses.
            std::snprintf(mode, sizeof mode, "%o", st.st_mode & 07777);
            tree[name] = std::string("dir ") + mode;
        } else {
            const TBytes b = ReadFile(e.path());
            tree[name] = std::string(b.begin(), b.end());
        }
    }
    return tree;
}

// Puts expected bytes into the form Tree() stores. Building from a range keeps zero bytes that a C
// string would stop at.
std::string Text(const TBytes& b) {
    return {b.begin(), b.end()};
}

// One row of the table. Make runs before the first snapshot, so what it sets up never counts as a
// change.
struct TCase {
    const char* What;
    // Sets up the folders under the root: "games" holds the program, "home"
    // is the player's home.
    std::function<void(const fs::path& Root, const TOtherUser& Player)> Make;
    // Unset and empty are separate cases: nullopt means no variable at all, an empty string means
    // one set to nothing.
    std::optional<std::string> DataHome; // relative to the root when it starts "@"
    // What changed after the quit: a path and its new content ("" removes
    // nothing; every other entry must stay as it was).
    std::map<std::string, std::string> Changed;
};

// GoogleTest finds this by argument lookup and prints the case's description in its messages
// instead of raw bytes.
void PrintTo(const TCase& c, std::ostream* os) {
    *os << c.What;
}

// Giving a file to another user needs privilege, so the tests have to run as root. ASSERT_EQ
// returns from its function on failure, which is why this helper returns void.
void Own(const fs::path& p, const TOtherUser& user, mode_t mode) {
    ASSERT_EQ(::chown(p.c_str(), user.uid, user.gid), 0) << p;
    ASSERT_EQ(::chmod(p.c_str(), mode), 0) << p;
}

// With root as owner and group, the player is left with the bits for others: 0755 lets them read
// and enter a folder but not create in it, 0644 lets them only read a file.
void Root(const fs::path& p, mode_t mode) {
    ASSERT_EQ(::chown(p.c_str(), 0, 0), 0) << p;
    ASSERT_EQ(::chmod(p.c_str(), mode), 0) << p;
}

// The common start: the program in "games", a home of the player's own.
void Folders(const fs::path& root, const TOtherUser& player, bool gamesWritable) {
    fs::create_directories(root / "games");
    fs::create_directories(root / "home");
    // The test never starts this file; only its path is passed on, to TopTenPlace.
    WriteFile(root / "games" / "pentolo", TBytes{'#', '!'});
    if (gamesWritable)
        Own(root / "games", player, 0755);
    else
        Root(root / "games", 0755);
    Own(root / "home", player, 0755);
}

// Relative to the root, like the keys of TTree. It must stay above Cases, whose initializers use
// it and run in order of definition.
const std::string OwnList = "home/.local/share/pentolo/pentT10";

// Gives each case a temporary root of its own. The test body fills it, takes a snapshot, lets a
// child process play as the other user, and compares a second snapshot with the first plus the
// listed changes.
class TopTenLocationTest : public ::testing::TestWithParam<TCase> {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X's in place.
        char tmpl[] = "/tmp/pentolo-where-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        // mkdtemp makes the folder with mode 0700, which would keep the player from reaching
        // anything below it.
        ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_P(TopTenLocationTest, QuitSavesWhereThePlayerMayWrite) {
    const TCase& c = GetParam();
    std::string why;
    const std::optional<TOtherUser> player = OtherUser(why);
    // Without a second user the test fails, with the reason, instead of being skipped: permission
    // bits would prove nothing.
    if (!player) GTEST_FAIL() << why;
    c.Make(root, *player);
    const TTree before = Tree(root);

    std::optional<std::string> dataHome = c.DataHome;
    // "@home/data" becomes the root followed by "home/data". An empty or relative value such as
    // "data" goes through unchanged, since those cases test exactly that.
    if (dataHome && dataHome->starts_with("@")) dataHome = (root / dataHome->substr(1)).string();
    const std::string exe = (root / "games" / "pentolo").string();
    const std::string home = (root / "home").string();
    // The player's run: the list found at start, loaded, a game registered, Quit.
    const int status = RunChild(player, [&] {
        // The place is worked out inside the child, so it depends on the player's rights and not
        // on those of the test process.
        TTopTenList list(TopTenPlace(exe, dataHome, home));
        // Clearing before loading means a case with no file to read starts from an empty table.
        list.Clear();
        list.Load();
        // This game has to agree with the expected lists Ann, BobAnn and CidAnn; a change here
        // needs the same change there.
        list.Add("Ann", "", 250, 1);
        list.Save();
        return 0;
    });
    ASSERT_EQ(status, 0) << "the player's run did not end by itself";

    TTree expected = before;
    // Assignment replaces an entry or adds a new one: games/pentT10 is replaced in the first case
    // and added in the second.
    for (const auto& [path, content] : c.Changed) expected[path] = content;
    const TTree after = Tree(root);
    EXPECT_EQ(after, expected);
}

// The cases go from a list beside the program, through the fallback in the player's home, to the
// settings of XDG_DATA_HOME. Any path not listed as changed is thereby expected to stay as it was.
const TCase Cases[] = {
    {"a writable list beside the program is the list",
     [](const fs::path& r, const TOtherUser& p) {
         Folders(r, p, true);
         WriteFile(r / "games/pentT10", Bob);
         Own(r / "games/pentT10", p, 0644);
     },
     std::nullopt,
     {{"games/pentT10", Text(BobAnn)}}},
    {"a folder beside the program where the list can be made",
     [](const fs::path& r, const TOtherUser& p) { Folders(r, p, true); },
     std::nullopt,
     {{"games/pentT10", Text(Ann)}}},
    {"a read-only folder and no list: the player's own, its folders made private",
     [](const fs::path& r, const TOtherUser& p) { Folders(r, p, false); },
     std::nullopt,
     {{"home/.local", "dir 700"},
      {"home/.local/share", "dir 700"},
      {"home/.local/share/pentolo", "dir 700"},
      {OwnList, Text(Ann)}}},
    {"a read-only folder with another's list beside: the player's own starts from it",
     [](const fs::path& r, const TOtherUser& p) {
         Folders(r, p, false);
         WriteFile(r / "games/pentT10", Bob);
         // The player can read this list but not write it, so Bob's entry is expected in the new
         // own list while this file stays unchanged.
         Root(r / "games/pentT10", 0644);
     },
     std::nullopt,
     {{"home/.local", "dir 700"},
      {"home/.local/share", "dir 700"},
      {"home/.local/share/pentolo", "dir 700"},
      {OwnList, Text(BobAnn)}}},
    {"a read-only folder with a list the player's group may write: the shared list",
     [](const fs::path& r, const TOtherUser& p) {
         Folders(r, p, false);
         WriteFile(r / "games/pentT10", Bob);
         // The folder remains closed to the player, so the save must write into the existing file;
         // a new file beside it could not be created.
         ASSERT_EQ(::chown((r / "games/pentT10").c_str(), 0, p.gid), 0);
         ASSERT_EQ(::chmod((r / "games/pentT10").c_str(), 0664), 0);
     },
     std::nullopt,
     {{"games/pentT10", Text(BobAnn)}}},
    {"a read-only list beside and no own list: the own one starts from it",
     [](const fs::path& r, const TOtherUser& p) {
         Folders(r, p, true);
         WriteFile(r / "games/pentT10", Bob);
         // Here the folder is writable and the file is not: the file's own mode decides, and the
         // list goes to the player's home.
         Own(r / "games/pentT10", p, 0444);
     },
     std::nullopt,
     {{"home/.local", "dir 700"},
      {"home/.local/share", "dir 700"},
      {"home/.local/share/pentolo", "dir 700"},
      {OwnList, Text(BobAnn)}}},
    {"a read-only list beside and an own list: the own one",
     [](const fs::path& r, const TOtherUser& p) {
         Folders(r, p, true);
         WriteFile(r / "games/pentT10", Bob);
         Own(r / "games/pentT10", p, 0444);
         fs::create_directories(r / "home/.local/share/pentolo");
         // The test process created these folders, so each level is handed over; otherwise the
         // player could not enter or write them.
         for (const char* d : {"home/.local", "home/.local/share", "home/.local/share/pentolo"})
             Own(r / d, p, 0700);
         // Cid differs from Bob so that the result tells which list was loaded: CidAnn, not
         // BobAnn.
         WriteFile(r / OwnList, Cid);
         Own(r / OwnList, p, 0600);
     },
     std::nullopt,
     {{OwnList, Text(CidAnn)}}},
    {"XDG_DATA_HOME empty counts as unset",
     [](const fs::path& r, const TOtherUser& p) { Folders(r, p, false); },
     std::string(),
     {{"home/.local", "dir 700"},
      {"home/.local/share", "dir 700"},
      {"home/.local/share/pentolo", "dir 700"},
      {OwnList, Text(Ann)}}},
    {"XDG_DATA_HOME relative counts as unset",
     [](const fs::path& r, const TOtherUser& p) { Folders(r, p, false); },
     std::string("data"),
     {{"home/.local", "dir 700"},
      {"home/.local/share", "dir 700"},
      {"home/.local/share/pentolo", "dir 700"},
      {OwnList, Text(Ann)}}},
    {"XDG_DATA_HOME naming a folder not made yet",
     [](const fs::path& r, const TOtherUser& p) { Folders(r, p, false); },
     std::string("@home/my data/new"),
     {{"home/my data", "dir 700"},
      {"home/my data/new", "dir 700"},
      {"home/my data/new/pentolo", "dir 700"},
      {"home/my data/new/pentolo/pentT10", Text(Ann)}}},
    {"XDG_DATA_HOME an existing folder: only the game's own folder is made",
     [](const fs::path& r, const TOtherUser& p) {
         Folders(r, p, false);
         fs::create_directories(r / "home/data");
         // Mode 0755 differs from the 0700 of folders the game makes, so a change to this existing
         // folder would show in the snapshot.
         Own(r / "home/data", p, 0755);
     },
     std::string("@home/data"),
     {{"home/data/pentolo", "dir 700"}, {"home/data/pentolo/pentT10", Text(Ann)}}},
    {"a home that cannot be written: nothing saved, nothing changed",
     [](const fs::path& r, const TOtherUser& p) {
         Folders(r, p, false);
         WriteFile(r / "games/pentT10", Bob);
         Root(r / "games/pentT10", 0644);
         // Takes back the home that Folders() gave to the player, leaving no place to write. The
         // run must still end with status 0.
         Root(r / "home", 0755);
     },
     std::nullopt,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Where, TopTenLocationTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so a
                             // space, comma or colon becomes "_". The results must be unique, so
                             // descriptions may not differ in punctuation alone.
                             std::string name;
                             for (const char* p = info.param.What; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
