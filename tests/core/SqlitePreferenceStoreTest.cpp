#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/sqlite/SqlitePreferenceStore.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace {

TEST(SqlitePreferenceStore, EveryKindSurvivesReopeningTheFile) {
    TempFolder dir;
    const std::string file = SqlitePreferenceStore::FileIn(dir.path());
    // Keys are outside input: quotes, SQL, and non-ASCII text go through untouched.
    const std::string evilKey = "x'); DROP TABLE prefs; --";
    {
        SqlitePreferenceStore store(file);
        store.SetInt("level", 3);
        store.SetInt("diamond", -7);
        store.SetFloat("money", 12345.67f);
        store.SetString("skinGet", R"({"0":true,"1":false})");
        store.SetString(evilKey, "已满级");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        store.SetInt("level", 4);  // overwrites in place
    }
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_EQ(store.GetInt("diamond"), -7);
    EXPECT_EQ(store.GetFloat("money"), 12345.67f);  // exact: a float survives a double column
    EXPECT_EQ(store.GetString("skinGet"), R"({"0":true,"1":false})");
    EXPECT_EQ(store.GetString(evilKey), "已满级");
    EXPECT_FALSE(store.HasKey("gone"));
    const auto all = store.AllEntries();
    EXPECT_EQ(all.size(), 5u);
    EXPECT_EQ(std::get<int>(all.at("level")), 4);
    EXPECT_EQ(std::get<float>(all.at("money")), 12345.67f);
    EXPECT_EQ(std::get<std::string>(all.at(evilKey)), "已满级");
}

TEST(SqlitePreferenceStore, AbsentKeysAndOtherKindsThatAreNoNumberReadAsTheDefault) {
    SqlitePreferenceStore store(":memory:");
    store.SetFloat("money", 2.5f);
    store.SetString("name", "hay");
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_EQ(store.GetInt("level", 1), 1);
    EXPECT_EQ(store.GetInt("money", 9), 9);
    EXPECT_EQ(store.GetFloat("name", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("money", "d"), "d");
    EXPECT_TRUE(store.HasKey("money"));
    store.SetInt("money", 3);  // a key changes kind when written as another kind
    EXPECT_EQ(store.GetInt("money"), 3);
    EXPECT_EQ(store.GetFloat("money", -1.f), 3.f);  // a number reads as either
    EXPECT_EQ(store.GetString("money", "d"), "d");
}

TEST(SqlitePreferenceStore, UnopenableFileIsAClearError) {
    TempFolder dir;
    const std::string notADb = dir.File("garbage.sqlite");
    std::ofstream(notADb) << std::string(4096, 'z');
    for (const std::string& path : {dir.File("no/such/folder/prefs.sqlite"), notADb}) {
        try {
            SqlitePreferenceStore store(path);
            ADD_FAILURE() << "opened " << path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

// A child writes keys and reports each finished write through a pipe; it is
// killed mid-run. Every write it reported must be in the file.
TEST(SqlitePreferenceStore, CompletedWritesSurviveAKilledProcess) {
    TempFolder dir;
    const std::string file = SqlitePreferenceStore::FileIn(dir.path());
    std::unique_ptr<SqlitePreferenceStore> store;  // opened in the child only
    const uint64_t last = RunUntilKilled(40, [&](uint64_t i) {
        if (!store) store = std::make_unique<SqlitePreferenceStore>(file);
        store->SetInt("k" + std::to_string(i), int(i));
        return i;
    });
    ASSERT_GE(last, 40u);

    SqlitePreferenceStore reopened(file);
    for (int i = 0; i <= int(last); ++i) EXPECT_EQ(reopened.GetInt("k" + std::to_string(i), -1), i);
}

}  // namespace
