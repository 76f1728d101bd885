/*
 * Reads and writes key/value rows of one SQLite table through six statements prepared once in the
 * constructor and reused until Close. A lookup goes through Find, which steps `_select` and lets
 * ReadRow turn the row into an int, float or text; the typed getters convert that or fall back to
 * the default. The setters meet in Write, alone or grouped by Commit between `_begin` and
 * `_commit`. Statements and connection are shared state opened without SQLite's mutex, so calls,
 * const ones included, must not overlap between threads. A failed step throws StoreError, except
 * in QuickCheck, which returns the message as text.
 */
#include "platform/sqlite/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace {

// Leaves a statement ready for its next use whatever happens in between.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        // Runs after a Fail in the same scope has copied the error text. The reset also ends the
        // read that a SELECT stopped at its first row, as in Find, would keep open.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    // The text is fetched before its length because fetching may convert the value to UTF-8, and
    // the length must count the converted bytes. A NULL value gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

// A blob kept as text that any JSON writer can carry.
std::string BlobText(sqlite3_stmt* stmt, int col) {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, col));
    const int size = sqlite3_column_bytes(stmt, col);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "blob:";
    // High digit first: the bytes 0x2f 0x01 give "blob:2f01". An empty blob has size 0, so its
    // null pointer is not read and "blob:" remains.
    for (int i = 0; i < size; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
    }
    return out;
}

// The value column decides how a row reads, the kind column only whether the
// game wrote it: a float written as 3 by another tool stays a number. nullopt
// for a row the game cannot read (an unknown kind, a blob, a null).
std::optional<PreferenceValue> ReadRow(sqlite3_stmt* stmt, int kindCol, int valueCol) {
    const int kind = sqlite3_column_int(stmt, kindCol);
    // Taken before the value is read, since a conversion by a column accessor would leave the type
    // undefined.
    const int type = sqlite3_column_type(stmt, valueCol);
    if (kind < 0 || kind > 2) return std::nullopt;  // Int, Float, Text
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 whole = sqlite3_column_int64(stmt, valueCol);
        // A whole number outside the int range becomes a float instead of wrapping: 3000000000
        // reads as 3e9, while larger ones may lose their low digits.
        if (whole >= INT32_MIN && whole <= INT32_MAX) return static_cast<int>(whole);
        return static_cast<float>(whole);
    }
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(stmt, valueCol));
    if (type == SQLITE_TEXT) return ColumnText(stmt, valueCol);
    return std::nullopt;
}

bool IsDamage(int code) {
    // Extended codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

StoreTrouble StoreError::trouble() const {
    // Comes first because the damage codes have no case below and would end up as Other.
    if (damaged) return StoreTrouble::Damaged;
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return StoreTrouble::ReadOnly;
        case SQLITE_FULL:
            return StoreTrouble::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreTrouble::Locked;
        default:
            return StoreTrouble::Other;
    }
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path, Access access) : _path(path) {
    const bool readOnly = access == Access::ReadOnly;
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
        SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
    // A failed open can still hand back a handle that has to be closed. The message belongs to
    // that handle, so it is copied before the close.
    if (const int rc = sqlite3_open_v2(path.c_str(), &_db, flags, nullptr); rc != SQLITE_OK) {
        const std::string why = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw StoreError("cannot open preference store " + path + ": " + why, rc, IsDamage(rc));
    }
    try {
        // Only the writer thread of the game waits here, never a frame.
        sqlite3_busy_timeout(_db, 2000);
        // A read-only store creates nothing, so a file without the prefs table fails at the first
        // Prepare below.
        if (!readOnly) {
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=NORMAL");
            // `value` has no declared type, so SQLite keeps each value as it was bound: the text
            // "12" stays text and does not turn into a number, which ReadRow relies on.
            Exec(
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                "kind INTEGER NOT NULL, value)");
        }
        _select = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
        _upsert = Prepare(
            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
        _all = Prepare("SELECT key, kind, value FROM prefs ORDER BY key");
        _begin = Prepare("BEGIN IMMEDIATE");
        _commit = Prepare("COMMIT");
    } catch (...) {
        // The destructor does not run when the constructor throws, so whatever is open so far is
        // released here. Statements not yet prepared are still null, and finalizing null does
        // nothing.
        Close();
        throw;
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** s : {&_select, &_upsert, &_delete, &_all, &_begin, &_commit}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    // Comes after the finalizing, because sqlite3_close refuses to close a connection that still
    // has statements.
    sqlite3_close(_db);
    _db = nullptr;
}

void SqlitePreferenceStore::Fail(const std::string& what) const {
    // Code and message describe the latest call on the connection, so Fail has to run right after
    // the failing call, before a reset or rollback replaces them.
    const int code = sqlite3_extended_errcode(_db);
    throw StoreError("preference store " + _path + ": " + what + ": " + sqlite3_errmsg(_db), code,
                     IsDamage(code));
}

void SqlitePreferenceStore::Exec(const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &error);
    if (rc == SQLITE_OK) return;
    const std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    throw StoreError("cannot open preference store " + _path + ": " + why, rc, IsDamage(rc));
}

sqlite3_stmt* SqlitePreferenceStore::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        Fail("cannot prepare statement");
    return stmt;
}

std::optional<PreferenceValue> SqlitePreferenceStore::Find(const std::string& key) const {
    ResetOnExit guard{_select};
    BindKey(_select, key);
    const int rc = sqlite3_step(_select);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("cannot read \"" + key + "\"");
    // The result owns its text; SQLite's own pointer is no longer valid once the guard resets the
    // statement.
    return ReadRow(_select, 0, 1);
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    ResetOnExit guard{_select};
    BindKey(_select, key);
    const int rc = sqlite3_step(_select);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot read \"" + key + "\"");
    // A row that ReadRow turns down still counts: for a blob HasKey is true while Find gives
    // nullopt.
    return rc == SQLITE_ROW;
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto value = Find(key);
    // The default covers a missing row, an unreadable one and a value that ToInt turns down.
    return value ? PreferenceConvert::ToInt(*value).value_or(defaultValue) : defaultValue;
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto value = Find(key);
    return value ? PreferenceConvert::ToFloat(*value).value_or(defaultValue) : defaultValue;
}

std::string SqlitePreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    const auto value = Find(key);
    // Numbers are not turned into text: a row holding the integer 5 gives the default here.
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : defaultValue;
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

void SqlitePreferenceStore::Put(const std::string& key, const PreferenceValue& value) {
    std::visit(
        [this, &key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Going through the setters keeps the kind column in step with the type of the value.
            if constexpr (std::is_same_v<T, int>)
                SetInt(key, v);
            else if constexpr (std::is_same_v<T, float>)
                SetFloat(key, v);
            else
                SetString(key, v);
        },
        value);
}

void SqlitePreferenceStore::Commit(const Changes& changes) {
    if (changes.empty()) return;
    {
        // BEGIN IMMEDIATE takes the write lock up front, so the wait for another writer happens
        // here and not halfway through the changes.
        ResetOnExit guard{_begin};
        if (sqlite3_step(_begin) != SQLITE_DONE) Fail("cannot begin a write");
    }
    try {
        for (const auto& [key, value] : changes)
            if (value)
                Put(key, *value);
            else
                DeleteKey(key);
        ResetOnExit guard{_commit};
        if (sqlite3_step(_commit) != SQLITE_DONE) Fail("cannot commit");
    } catch (...) {
        // Some failures, such as a full disk, can make SQLite end the transaction by itself;
        // autocommit is then back on and a ROLLBACK would be an error. After a COMMIT refused as
        // busy the transaction is still open and has to be undone, or the next Commit could not
        // begin.
        if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    Write(key, Kind::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
    // The float widens to a double without loss, so the narrowing in ReadRow gives back the same
    // number.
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
    // Deleting a key that does not exist also ends in SQLITE_DONE, so it is no error.
    if (sqlite3_step(_delete) != SQLITE_DONE) Fail("cannot delete \"" + key + "\"");
}

std::map<std::string, PreferenceValue> SqlitePreferenceStore::AllEntries() const {
    std::map<std::string, PreferenceValue> out;
    // Filled by LoadAll and then dropped: unreadable rows do not show up in the result.
    OddRows odd;
    LoadAll(out, odd);
    return out;
}

void SqlitePreferenceStore::LoadAll(std::map<std::string, PreferenceValue>& out,
                                    OddRows& odd) const {
    ResetOnExit guard{_all};
    int rc;
    while ((rc = sqlite3_step(_all)) == SQLITE_ROW) {
        const std::string key = ColumnText(_all, 0);
        // A row of kind 7 with value 5 lands in `odd` as "5", a null value as empty text.
        if (auto value = ReadRow(_all, 1, 2))
            out[key] = std::move(*value);
        else
            odd[key] = sqlite3_column_type(_all, 2) == SQLITE_BLOB ? BlobText(_all, 2)
                                                                   : ColumnText(_all, 2);
    }
    if (rc != SQLITE_DONE) Fail("cannot list keys");
}

std::string SqlitePreferenceStore::QuickCheck() const {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(_db);
    std::string verdict = "ok";
    // One step is enough: the first row holds either "ok" or the first fault. An error message is
    // copied before the finalize.
    const int rc = sqlite3_step(check);
    if (rc == SQLITE_ROW)
        verdict = ColumnText(check, 0);
    else
        verdict = sqlite3_errmsg(_db);
    sqlite3_finalize(check);
    return verdict;
}
