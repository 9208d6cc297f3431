// The list file under a save that is killed: at the seam between writing the
// new file and renaming it, and at random points. The file beside it must
// always be one whole list, the old or the new one, and what a killed save
// leaves behind must neither break the next load and save nor stay forever.
#include "support/TopTenFiles.h"
#include "topten/TopTool.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Rounds = 200;
// Each loop stops early rather than run for long on a slow machine.
constexpr auto LoopBudget = std::chrono::seconds(60);

// Two lists that differ in every byte, so that a file mixing them shows.
TBytes ListA() {
    TBytes b(TopTenFileSize);
    for (int i = 0; i < TopTenFileSize; ++i) b[i] = static_cast<uint8_t>(i * 7 + 1);
    return b;
}
TBytes ListB() {
    TBytes b = ListA();
    for (auto& x : b) x = static_cast<uint8_t>(~x);
    return b;
}

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Runs body in a child process that never returns into the test.
pid_t Spawn(void (*body)(const std::string&, const TBytes&, const TBytes&), const std::string& file,
            const TBytes& one, const TBytes& other) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(20); // never outlive a broken test
        body(file, one, other);
        ::_exit(3);
    }
    return pid;
}

// How the child ended: the signal that killed it, or 0.
int KilledBy(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// Dates a file, or a link itself, an hour back.
void MakeOld(const fs::path& p) {
    const timespec hourAgo{::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

class SaveCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/pentolo-stress-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        file = dir / "pentT10";
        List = TTopTenList(file.string());
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir, file;
    TTopTenList List;
};

// The child: loads the old list, takes the new one and saves it; the seam
// kills it after the new file is complete, before the rename.
void SaveUntilTheSeam(const std::string& file, const TBytes&, const TBytes& newList) {
    TTopTenList list(file);
    list.Load();
    list.Assign(TableOf(newList));
    list.Save([] { ::raise(SIGKILL); });
}

TEST_F(SaveCrashTest, KilledBeforeTheRenameKeepsTheOldList) {
    const TBytes lists[2] = {ListA(), ListB()};
    const auto deadline = std::chrono::steady_clock::now() + LoopBudget;
    for (int round = 0; round < Rounds && std::chrono::steady_clock::now() < deadline; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TBytes& oldList = lists[round % 2];
        const TBytes& newList = lists[1 - round % 2];

        // A whole save beside the leftovers of the killed ones before it.
        List.Assign(TableOf(oldList));
        List.Save();
        ASSERT_EQ(ReadFile(file), oldList);
        const auto before = Names(dir);

        ASSERT_EQ(KilledBy(Spawn(SaveUntilTheSeam, file.string(), oldList, newList)), SIGKILL);
        ASSERT_EQ(ReadFile(file), oldList);

        // The kill came after the new list was complete: it lies beside the
        // old one under a name of its own.
        auto after = Names(dir);
        for (const auto& n : before) after.erase(n);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(ReadFile(dir / *after.begin()), newList);

        List.Assign(TTopTen{});
        List.Load();
        ASSERT_EQ(TableBytes(List), oldList);
    }
}

// The child: saves the two lists in turn until it is killed.
void SaveForever(const std::string& file, const TBytes& one, const TBytes& other) {
    TTopTenList list(file);
    for (int i = 0;; ++i) {
        list.Assign(TableOf(i % 2 ? other : one));
        list.Save();
    }
}

TEST_F(SaveCrashTest, KilledAtRandomPointsLeavesOneWholeList) {
    const TBytes a = ListA(), b = ListB();
    List.Assign(TableOf(a));
    List.Save();

    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int leftovers = 0, rounds = 0;
    const auto deadline = std::chrono::steady_clock::now() + LoopBudget;
    for (; rounds < Rounds && std::chrono::steady_clock::now() < deadline; ++rounds) {
        SCOPED_TRACE("round " + std::to_string(rounds));
        const auto names = Names(dir).size();
        const pid_t child = Spawn(SaveForever, file.string(), a, b);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(KilledBy(child), SIGKILL);

        const TBytes now = ReadFile(file);
        ASSERT_EQ(now.size(), 640u);
        ASSERT_TRUE(now == a || now == b);
        if (Names(dir).size() > names) ++leftovers;
    }
    // How often a kill fell between creating the new file and renaming it.
    std::printf("%d of %d kills left a new file behind\n", leftovers, rounds);

    List.Assign(TTopTen{});
    List.Load();
    const TBytes loaded = TableBytes(List);
    EXPECT_TRUE(loaded == a || loaded == b);
    List.Assign(TableOf(b));
    List.Save();
    EXPECT_EQ(ReadFile(file), b);
}

// What a killed save leaves is removed by a later save, once it is old
// enough that no save can still be writing it; nothing else is touched.
TEST_F(SaveCrashTest, LeftoversOfKilledSavesAreRemovedByALaterSave) {
    ASSERT_EQ(KilledBy(Spawn(SaveUntilTheSeam, file.string(), {}, ListA())), SIGKILL);
    auto names = Names(dir);
    ASSERT_EQ(names.size(), 1u);
    const std::string killed = *names.begin();

    struct Case {
        std::string name;
        enum { File, BigFile, Directory, Link, Foreign } kind;
        bool old;
        bool removed;
    } cases[] = {
        {killed, Case::File, true, true},
        {".pentT10.saving-q8Zr0a", Case::File, true, true},
        {".pentT10.saving-Fresh1", Case::File, false, false}, // a save may be writing it
        // A player's own copies, whatever they are named.
        {"pentT10.backup", Case::File, true, false},
        {"pentT10.old001", Case::File, true, false},
        {"pentT10.q8Zr0a", Case::File, true, false},
        {"pentT10.bak", Case::File, true, false},
        {"pentT10.saving-abcdef", Case::File, true, false},
        {".pentT10.saving-abcde", Case::File, true, false},
        {".pentT10.saving-abcdefg", Case::File, true, false},
        {".pentT10.saving-ab-def", Case::File, true, false},
        {".pentT10.saved-abcdef", Case::File, true, false},
        {".otherT10.saving-abcdef", Case::File, true, false},
        {".pentT10.saving-Big001", Case::BigFile, true, false}, // larger than any list
        {".pentT10.saving-Dir001", Case::Directory, true, false},
        {".pentT10.saving-Lnk001", Case::Link, true, false},
        {".pentT10.saving-Usr001", Case::Foreign, true, false},
    };
    const fs::path keep = dir / "keep";
    WriteFile(keep, ListB());
    for (const auto& c : cases) {
        const fs::path p = dir / c.name;
        switch (c.kind) {
        case Case::File:
            if (!fs::exists(p)) WriteFile(p, TBytes(100, 1));
            break;
        case Case::BigFile:
            WriteFile(p, TBytes(641, 1));
            break;
        case Case::Directory:
            fs::create_directory(p);
            break;
        case Case::Link:
            fs::create_symlink("keep", p);
            break;
        case Case::Foreign:
            WriteFile(p, TBytes(100, 1));
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
            }
            break;
        }
        if (c.old) MakeOld(p);
    }
    MakeOld(keep);

    List.Assign(TableOf(ListB()));
    List.Save();
    EXPECT_EQ(ReadFile(file), ListB());
    for (const auto& c : cases) {
        // Only root can give a file away; otherwise it is a file of ours.
        const bool removed = c.kind == Case::Foreign && ::geteuid() != 0 ? true : c.removed;
        EXPECT_EQ(fs::exists(fs::symlink_status(dir / c.name)), !removed) << c.name;
    }
    EXPECT_EQ(ReadFile(keep), ListB());
}

} // namespace
