#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "platform/sqlite/CachedPreferenceStore.h"
#include "platform/sqlite/DataFolderLock.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs `body` in a child process with a mount space of its own, where it may
// mount a small tmpfs (a full disk) and remount it read-only. The child's
// failures come back as text; the test is skipped where mounting is not allowed.
std::string InOwnMountSpace(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
        const std::string failures = body();
        if (write(fds[1], failures.data(), failures.size()) < 0) _exit(2);
        _exit(failures.empty() ? 0 : 1);
    }
    close(fds[1]);
    std::string failures;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) failures.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return "skip";
    if (!WIFEXITED(status)) return "the child died: " + failures;
    return failures;
}

bool MountTmpfs(const std::string& at, const char* size) {
    const std::string options = std::string("size=") + size;
    return mount("none", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// A check inside the child: collects what failed instead of aborting.
#define CHILD_EXPECT(cond, failures) \
    if (!(cond)) failures += std::string("line ") + std::to_string(__LINE__) + ": " #cond "\n"

TEST(CachedPreferenceStore, ReadsAtOnceAndFlushPutsEveryChangeInTheFile) {
    TempFolder dir;
    const std::string file = SqlitePreferenceStore::FileIn(dir.path());
    {
        CachedPreferenceStore store(file);
        for (int i = 1; i <= 500; ++i) store.SetFloat("money", float(i));  // a long sale
        store.SetInt("level", 3);
        store.SetString("skinGet", R"({"1":true})");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetFloat("money"), 500.f);  // from memory, before any commit
        EXPECT_EQ(store.GetInt("level"), 3);
        EXPECT_FALSE(store.HasKey("gone"));
        store.Flush();
        EXPECT_EQ(store.WritesOnDisk(), 504u);
        EXPECT_TRUE(store.Health().ok);
    }
    SqlitePreferenceStore disk(file);
    EXPECT_EQ(disk.GetFloat("money"), 500.f);
    EXPECT_EQ(disk.GetInt("level"), 3);
    EXPECT_EQ(disk.GetString("skinGet"), R"({"1":true})");
    EXPECT_FALSE(disk.HasKey("gone"));
}

// The frame thread's Set and Health never block on the writer, even while it
// commits back to back: a blocked thread would count a voluntary switch.
TEST(CachedPreferenceStore, TheFrameSideNeverWaitsForTheWriter) {
    TempFolder dir;
    const std::string file = SqlitePreferenceStore::FileIn(dir.path());
    CachedPreferenceStore store(file, 0ms);
    store.SetInt("level", 1);
    store.Flush();
    const auto waits = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    };
    // Rounds of a long sale (the money key over and over) until one of them
    // overlapped the writer's commits; a commit may wait for a slow disk.
    long waited = 0;
    uint64_t committedMeanwhile = 0;
    bool healthy = true;
    int rounds = 0;
    for (; rounds < 50 && committedMeanwhile == 0; ++rounds) {
        const uint64_t committedBefore = store.WritesOnDisk();
        const long before = waits();
        for (int i = 0; i < 20000; ++i) {
            store.SetFloat("money", float(i));
            store.SetInt("row" + std::to_string(i % 3000), i);  // big batches to commit
            healthy = healthy && store.Health().ok;
        }
        waited += waits() - before;
        committedMeanwhile = store.WritesOnDisk() - committedBefore;
    }
    store.Flush();
    EXPECT_EQ(waited, 0);
    EXPECT_GT(committedMeanwhile, 0u) << "the writer never committed while the frame went on";
    EXPECT_TRUE(healthy);
    EXPECT_EQ(store.WritesOnDisk(), 1u + 40000u * uint64_t(rounds));
    SqlitePreferenceStore disk(file);
    EXPECT_EQ(disk.GetFloat("money"), 19999.f);
    EXPECT_EQ(disk.GetInt("row0"), 18000);
    EXPECT_EQ(disk.GetInt("row2999"), 17999);
}

// Another program holds the file's write lock: a Set never waits for it, the
// failure is reported, and the next write after the lock goes stores all.
TEST(CachedPreferenceStore, ALockedFileStallsNoSetAndIsRetriedAtTheNextWrite) {
    TempFolder dir;
    const std::string file = SqlitePreferenceStore::FileIn(dir.path());
    CachedPreferenceStore store(file, 0ms);
    store.SetInt("level", 1);
    store.Flush();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) store.SetInt("level", 2 + i);
    // The frame-side cost: far below the 2 s the writer waits for the lock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(store.GetInt("level"), 101);
    store.Flush();
    EXPECT_FALSE(store.Health().ok);
    EXPECT_EQ(store.Health().trouble, StoreTrouble::Locked) << store.Health().error;

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.SetInt("diamond", 7);  // the next write carries the one that failed
    store.Flush();
    EXPECT_TRUE(store.Health().ok) << store.Health().error;
    SqlitePreferenceStore disk(file);
    EXPECT_EQ(disk.GetInt("level"), 101);
    EXPECT_EQ(disk.GetInt("diamond"), 7);
}

TEST(CachedPreferenceStore, AFullDiskIsReportedAndTheNextWriteThatFitsStoresEverything) {
    TempFolder dir;
    const std::string failures = InOwnMountSpace([&] {
        std::string f;
        if (!MountTmpfs(dir.path(), "96k")) return std::string("skip");
        const std::string file = SqlitePreferenceStore::FileIn(dir.path());
        {
            CachedPreferenceStore store(file, 0ms);
            store.SetInt("level", 5);
            store.SetString("big", std::string(400 * 1024, 'h'));
            store.Flush();
            CHILD_EXPECT(!store.Health().ok, f);
            CHILD_EXPECT(store.Health().trouble == StoreTrouble::DiskFull, f);
            CHILD_EXPECT(store.GetInt("level") == 5, f);  // play goes on from memory
            store.SetString("big", "small");              // retried with the next change
            store.Flush();
            CHILD_EXPECT(store.Health().ok, f);
        }
        SqlitePreferenceStore disk(file);
        CHILD_EXPECT(disk.GetInt("level") == 5, f);
        CHILD_EXPECT(disk.GetString("big") == "small", f);
        return f;
    });
    if (failures == "skip") GTEST_SKIP() << "no mount space of our own here";
    EXPECT_EQ(failures, "");
}

TEST(CachedPreferenceStore, AReadOnlyFileIsPlayedFromAndReportedUntilItIsWritable) {
    TempFolder dir;
    const std::string failures = InOwnMountSpace([&] {
        std::string f;
        if (!MountTmpfs(dir.path(), "1m")) return std::string("skip");
        const std::string file = SqlitePreferenceStore::FileIn(dir.path());
        SqlitePreferenceStore(file).SetInt("level", 3);
        mount(nullptr, dir.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
        {
            CachedPreferenceStore store(file, 0ms);
            CHILD_EXPECT(store.GetInt("level") == 3, f);  // the progress is there
            CHILD_EXPECT(!store.Health().ok, f);          // and the player hears at once
            CHILD_EXPECT(store.Health().trouble == StoreTrouble::ReadOnly, f);
            store.SetInt("level", 4);
            store.Flush();
            CHILD_EXPECT(!store.Health().ok, f);
            mount(nullptr, dir.path().c_str(), nullptr, MS_REMOUNT, nullptr);
            store.SetInt("diamond", 1);
            store.Flush();
            CHILD_EXPECT(store.Health().ok, f);
        }
        SqlitePreferenceStore disk(file);
        CHILD_EXPECT(disk.GetInt("level") == 4, f);
        CHILD_EXPECT(disk.GetInt("diamond") == 1, f);
        return f;
    });
    if (failures == "skip") GTEST_SKIP() << "no mount space of our own here";
    EXPECT_EQ(failures, "");
}

// A damaged page or a file that is no database: reported, played from as far
// as it reads, and never written to again.
TEST(CachedPreferenceStore, ADamagedFileIsReportedAndNeverWritten) {
    TempFolder dir;
    const std::string file = SqlitePreferenceStore::FileIn(dir.path());
    {
        SqlitePreferenceStore disk(file);
        SqlitePreferenceStore::Changes many;
        for (int i = 0; i < 400; ++i) many["key" + std::to_string(i)] = std::string(40, 'a');
        disk.Commit(many);
    }
    std::string bytes = FileBytes(file);
    ASSERT_GT(bytes.size(), 4 * 4096u);
    for (size_t i = 2 * 4096 + 8; i < 3 * 4096; i += 7) bytes[i] = '\x5a';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const std::string garbage = dir.File("garbage.sqlite");
    std::ofstream(garbage, std::ios::binary) << std::string(8192, 'z');

    for (const std::string& path : {file, garbage}) {
        const std::string before = FileBytes(path);
        {
            CachedPreferenceStore store(path, 0ms);
            EXPECT_TRUE(store.damaged()) << path;
            EXPECT_EQ(store.Health().trouble, StoreTrouble::Damaged) << store.Health().error;
            store.SetInt("level", 9);
            store.Flush();
            EXPECT_EQ(store.GetInt("level"), 9);
            EXPECT_FALSE(store.Health().ok);
        }
        EXPECT_TRUE(FileBytes(path) == before) << path << " was written";
    }
}

// Rows of a kind the game never writes move aside in the same transaction that
// removes them, and are named once for the player's notice.
TEST(CachedPreferenceStore, UnreadableRowsAreMovedAsideAndNamedOnce) {
    TempFolder dir;
    const std::string file = SqlitePreferenceStore::FileIn(dir.path());
    SqlitePreferenceStore(file).SetInt("level", 2);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "INSERT INTO prefs VALUES ('money', 7, 'lots'), ('skinGet', 2, x'00ff'), "
                 "('diamond', 0, NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    {
        CachedPreferenceStore store(file, 0ms);
        EXPECT_EQ(store.TakeSetAside(), (std::vector<std::string>{"diamond", "money", "skinGet"}));
        EXPECT_TRUE(store.TakeSetAside().empty());
        EXPECT_FALSE(store.HasKey("money"));
        EXPECT_EQ(store.GetString("money.damaged"), "lots");
        EXPECT_EQ(store.GetInt("level"), 2);
    }
    SqlitePreferenceStore disk(file);
    EXPECT_FALSE(disk.HasKey("money"));
    EXPECT_EQ(disk.GetString("money.damaged"), "lots");
    EXPECT_EQ(disk.GetString("skinGet.damaged"), "blob:00ff");
    EXPECT_TRUE(disk.HasKey("diamond.damaged"));
}

// A child plays changes and reports how many are on disk; it is killed. Every
// change it reported is in the file.
TEST(CachedPreferenceStore, EveryChangeReportedOnDiskSurvivesAKill) {
    TempFolder dir;
    const std::string file = SqlitePreferenceStore::FileIn(dir.path());
    std::unique_ptr<CachedPreferenceStore> store;  // opened in the child only
    const uint64_t reported = RunUntilKilled(2000, [&](uint64_t i) {
        if (!store) store = std::make_unique<CachedPreferenceStore>(file, 5ms);
        store->SetInt("k" + std::to_string(i), int(i));
        store->SetFloat("money", float(i));
        return store->WritesOnDisk();
    });
    ASSERT_GE(reported, 2000u);

    SqlitePreferenceStore disk(file);
    const uint64_t pairs = reported / 2;  // two changes per step
    for (uint64_t i = 0; i < pairs; ++i)
        ASSERT_EQ(disk.GetInt("k" + std::to_string(i), -1), int(i)) << "of " << pairs;
    EXPECT_GE(disk.GetFloat("money"), float(pairs - 1));
}

TEST(DataFolderLock, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    TempFolder dir;
    {
        DataFolderLock first(dir.path());
        try {
            DataFolderLock second(dir.path());
            ADD_FAILURE() << "a second copy got the folder";
        } catch (const FolderInUse& e) {
            EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(dir.path()), std::string::npos);
        }
    }
    EXPECT_NO_THROW(DataFolderLock again(dir.path()));
}

}  // namespace
