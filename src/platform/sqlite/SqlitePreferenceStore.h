// The preference store on one SQLite database file (<dataDir>/prefs.sqlite in
// the game). WAL journal with synchronous=NORMAL: a Set that returned survives
// a killed or crashed process; a power cut may lose the last moments of play,
// never the file. Every Set is its own transaction, Commit() puts many in one;
// keys are outside input and only ever travel as bound parameters.
//
//   SqlitePreferenceStore store(SqlitePreferenceStore::FileIn(dataDir));
//   store.SetInt("level", 2);
//   store.Commit({{"money", 3.5f}, {"old", std::nullopt}});   // nullopt deletes
//
// The game does not use this class directly but through CachedPreferenceStore,
// which keeps the disk off the frame. A file that cannot be opened or is not a
// database throws StoreError naming the path. ":memory:" gives a store that
// lives as long as the object (handy for tests that do not care about saving).
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/services/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

// A failed store operation; `damaged` when SQLite says the file is corrupt or
// not a database, so that nothing more is written over it.
class StoreError : public std::runtime_error {
  public:
    StoreError(const std::string& what, int code, bool damaged)
        : std::runtime_error(what), code(code), damaged(damaged) {}
    int code;      // the SQLite result code
    bool damaged;  // SQLITE_CORRUPT or SQLITE_NOTADB
    StoreTrouble trouble() const;
};

class SqlitePreferenceStore : public IPreferenceStore {
  public:
    using Changes = std::map<std::string, std::optional<PreferenceValue>>;
    // Rows the game cannot read as int, float or text: an unknown kind, a blob
    // or a null. Their value as text (a blob as "blob:" and hex digits).
    using OddRows = std::map<std::string, std::string>;

    enum class Access { ReadWrite, ReadOnly };
    explicit SqlitePreferenceStore(const std::string& path, Access access = Access::ReadWrite);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    static std::string FileIn(const std::string& dataDir) { return dataDir + "/prefs.sqlite"; }
    const std::string& path() const { return _path; }

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    std::map<std::string, PreferenceValue> AllEntries() const override;
    // nullopt also when the row cannot be read (an unknown kind, a blob, a null).
    std::optional<PreferenceValue> Find(const std::string& key) const override;

    // Every change in one transaction: all of them are on disk, or none.
    void Commit(const Changes& changes);
    // Every readable row into `out`, the others into `odd`; what was read before
    // a failure stays in both when it throws.
    void LoadAll(std::map<std::string, PreferenceValue>& out, OddRows& odd) const;
    // SQLite's quick check of every page: "ok", or the first fault it found.
    std::string QuickCheck() const;

  private:
    enum class Kind { Int = 0, Float = 1, Text = 2 };
    void Close();
    void Exec(const char* sql);
    [[noreturn]] void Fail(const std::string& what) const;
    void ExecOrFail(const char* sql, const std::string& what);
    sqlite3_stmt* Prepare(const char* sql);
    // Runs `_upsert` with the key bound and `bindValue` binding parameter 3.
    template <class F>
    void Write(const std::string& key, Kind kind, F&& bindValue);
    void Put(const std::string& key, const PreferenceValue& value);

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;  // kind, value by key
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _all = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
};
