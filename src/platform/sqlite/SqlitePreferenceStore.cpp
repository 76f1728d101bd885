#include "platform/sqlite/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

// Leaves a statement ready for its next use whatever happens in between.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path) : _path(path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        const std::string why = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw std::runtime_error("cannot open preference store " + path + ": " + why);
    }
    try {
        sqlite3_busy_timeout(_db, 2000);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec(
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
            "kind INTEGER NOT NULL, value)");
        _select = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
        _upsert = Prepare(
            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
        _all = Prepare("SELECT key, kind, value FROM prefs ORDER BY key");
    } catch (...) {
        Close();
        throw;
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** s : {&_select, &_upsert, &_delete, &_all}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close(_db);
    _db = nullptr;
}

void SqlitePreferenceStore::Fail(const std::string& what) const {
    throw std::runtime_error("preference store " + _path + ": " + what + ": " +
                             sqlite3_errmsg(_db));
}

void SqlitePreferenceStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) == SQLITE_OK) return;
    const std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("cannot open preference store " + _path + ": " + why);
}

sqlite3_stmt* SqlitePreferenceStore::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        Fail("cannot prepare statement");
    return stmt;
}

sqlite3_stmt* SqlitePreferenceStore::Find(const std::string& key, Kind kind) const {
    BindKey(_select, key);
    const int rc = sqlite3_step(_select);
    if (rc == SQLITE_DONE) return nullptr;
    if (rc != SQLITE_ROW) Fail("cannot read \"" + key + "\"");
    return sqlite3_column_int(_select, 0) == static_cast<int>(kind) ? _select : nullptr;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    ResetOnExit guard{_select};
    BindKey(_select, key);
    const int rc = sqlite3_step(_select);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot read \"" + key + "\"");
    return rc == SQLITE_ROW;
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    ResetOnExit guard{_select};
    sqlite3_stmt* row = Find(key, Kind::Int);
    return row ? sqlite3_column_int(row, 1) : defaultValue;
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    ResetOnExit guard{_select};
    sqlite3_stmt* row = Find(key, Kind::Float);
    return row ? static_cast<float>(sqlite3_column_double(row, 1)) : defaultValue;
}

std::string SqlitePreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    ResetOnExit guard{_select};
    sqlite3_stmt* row = Find(key, Kind::Text);
    return row ? ColumnText(row, 1) : defaultValue;
}

// Outside an explicit transaction each statement commits on its own, so a
// returned Set is on disk.
template <class F>
void SqlitePreferenceStore::Write(const std::string& key, Kind kind, F&& bindValue) {
    ResetOnExit guard{_upsert};
    BindKey(_upsert, key);
    sqlite3_bind_int(_upsert, 2, static_cast<int>(kind));
    bindValue(_upsert);
    if (sqlite3_step(_upsert) != SQLITE_DONE) Fail("cannot write \"" + key + "\"");
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    Write(key, Kind::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
    Write(key, Kind::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Write(key, Kind::Text, [&value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    ResetOnExit guard{_delete};
    BindKey(_delete, key);
    if (sqlite3_step(_delete) != SQLITE_DONE) Fail("cannot delete \"" + key + "\"");
}

std::map<std::string, PreferenceValue> SqlitePreferenceStore::AllEntries() const {
    ResetOnExit guard{_all};
    std::map<std::string, PreferenceValue> out;
    int rc;
    while ((rc = sqlite3_step(_all)) == SQLITE_ROW) {
        const std::string key = ColumnText(_all, 0);
        switch (static_cast<Kind>(sqlite3_column_int(_all, 1))) {
            case Kind::Int:
                out[key] = sqlite3_column_int(_all, 2);
                break;
            case Kind::Float:
                out[key] = static_cast<float>(sqlite3_column_double(_all, 2));
                break;
            case Kind::Text:
                out[key] = ColumnText(_all, 2);
                break;
        }
    }
    if (rc != SQLITE_DONE) Fail("cannot list keys");
    return out;
}
