// The preference store on one SQLite database file (<dataDir>/prefs.sqlite in
// the game). WAL journal with synchronous=FULL: a Set that returned survives a
// killed process and a power cut. Every write is its own transaction; keys are
// outside input and only ever travel as bound parameters.
//
//   SqlitePreferenceStore store(SqlitePreferenceStore::FileIn(dataDir));
//   store.SetInt("level", 2);
//
// A file that cannot be opened or is not a database throws std::runtime_error
// naming the path. ":memory:" gives a store that lives as long as the object
// (handy for tests of other subsystems that do not care about saving).
#pragma once

#include <memory>
#include <string>

#include "platform/services/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePreferenceStore : public IPreferenceStore {
  public:
    explicit SqlitePreferenceStore(const std::string& path);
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

  private:
    enum class Kind { Int = 0, Float = 1, Text = 2 };
    void Close();
    void Exec(const char* sql);
    void Fail(const std::string& what) const;
    sqlite3_stmt* Prepare(const char* sql);
    // Runs `_upsert` with the key bound and `bindValue` binding parameter 3.
    template <class F>
    void Write(const std::string& key, Kind kind, F&& bindValue);
    // Steps `_select` for the key; returns nullptr when the key is absent or of another kind.
    sqlite3_stmt* Find(const std::string& key, Kind kind) const;

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;  // kind, value by key
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _all = nullptr;
};
