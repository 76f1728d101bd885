#include "platform/sqlite/CachedPreferenceStore.h"

#include <filesystem>
#include <utility>

namespace {

StoreHealth Trouble(const StoreError& e) {
    return {false, e.what(), e.trouble()};
}

}  // namespace

CachedPreferenceStore::CachedPreferenceStore(std::string path,
                                             std::chrono::milliseconds writeInterval)
    : _path(std::move(path)), _interval(writeInterval) {
    Open();
    _writer = std::thread([this] { WriterLoop(); });
}

CachedPreferenceStore::~CachedPreferenceStore() {
    Flush();
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _writer.join();
}

// Runs before the writer exists, on the thread that builds the game.
void CachedPreferenceStore::Open() {
    std::map<std::string, PreferenceValue> loaded;
    SqlitePreferenceStore::OddRows odd;
    try {
        auto disk = std::make_unique<SqlitePreferenceStore>(_path);
        const std::string check = disk->QuickCheck();
        if (check != "ok") {
            _damaged = true;
            _health = {false, "preference store " + _path + " is damaged: " + check,
                       StoreTrouble::Damaged};
        }
        try {
            disk->LoadAll(loaded, odd);
        } catch (const StoreError& e) {
            _damaged = true;  // the pages past the fault stay unread and unwritten
            _health = Trouble(e);
            _health.trouble = StoreTrouble::Damaged;
        }
        if (!_damaged) _disk = std::move(disk);
    } catch (const StoreError& e) {
        _health = Trouble(e);
        _damaged = e.damaged;
        if (!_damaged) {
            // Not writable: play on with what the file holds, read-only.
            try {
                LoadReadOnly(loaded, odd);
            } catch (const StoreError&) {
                std::error_code ec;
                // A file we cannot read is never replaced by a fresh one.
                if (std::filesystem::exists(_path, ec)) _damaged = true;
            }
        }
    }
    _cache = std::move(loaded);
    SetAside(odd);
}

// A read-only folder cannot hold the WAL's shared-memory file; the file is then
// read as it stands (a clean quit leaves nothing in the WAL).
void CachedPreferenceStore::LoadReadOnly(std::map<std::string, PreferenceValue>& loaded,
                                         SqlitePreferenceStore::OddRows& odd) const {
    using Access = SqlitePreferenceStore::Access;
    try {
        SqlitePreferenceStore(_path, Access::ReadOnly).LoadAll(loaded, odd);
    } catch (const StoreError& e) {
        if (e.damaged) throw;
        std::string uri = "file:";
        for (const char c : _path)
            uri += c == '?' ? "%3f" : c == '#' ? "%23" : c == '%' ? "%25" : std::string(1, c);
        SqlitePreferenceStore(uri + "?immutable=1", Access::ReadOnly).LoadAll(loaded, odd);
    }
}

// Each odd row moves to a key of its own in the same transaction that removes
// it, so its text is never lost between the two.
void CachedPreferenceStore::SetAside(const SqlitePreferenceStore::OddRows& odd) {
    for (const auto& [key, text] : odd) {
        std::string aside = key + ".damaged";
        for (int n = 2; _cache.count(aside) || odd.count(aside); ++n)
            aside = key + ".damaged" + std::to_string(n);
        _cache[aside] = text;
        _pending[aside] = text;
        _pending[key] = std::nullopt;
        _setAside.push_back(key);
    }
}

std::vector<std::string> CachedPreferenceStore::TakeSetAside() {
    return std::exchange(_setAside, {});
}

std::optional<PreferenceValue> CachedPreferenceStore::Find(const std::string& key) const {
    const auto it = _cache.find(key);
    if (it == _cache.end()) return std::nullopt;
    return it->second;
}

bool CachedPreferenceStore::HasKey(const std::string& key) const {
    return _cache.count(key) > 0;
}

int CachedPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = _cache.find(key);
    if (it == _cache.end()) return defaultValue;
    return PreferenceConvert::ToInt(it->second).value_or(defaultValue);
}

float CachedPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = _cache.find(key);
    if (it == _cache.end()) return defaultValue;
    return PreferenceConvert::ToFloat(it->second).value_or(defaultValue);
}

std::string CachedPreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    const auto it = _cache.find(key);
    const std::string* text = it == _cache.end() ? nullptr : std::get_if<std::string>(&it->second);
    return text ? *text : defaultValue;
}

void CachedPreferenceStore::Change(const std::string& key, std::optional<PreferenceValue> value) {
    if (value)
        _cache[key] = *value;
    else
        _cache.erase(key);
    bool idle;  // the writer sleeps until there is work: wake it only then
    {
        std::lock_guard lock(_mutex);
        idle = _pending.empty() || !_retry;
        _pending[key] = std::move(value);
        ++_changes;
        _retry = true;
    }
    if (idle) _wake.notify_all();
}

StoreHealth CachedPreferenceStore::Health() const {
    std::lock_guard lock(_mutex);
    return _health;
}

bool CachedPreferenceStore::damaged() const {
    std::lock_guard lock(_mutex);
    return _damaged;
}

uint64_t CachedPreferenceStore::WritesOnDisk() const {
    std::lock_guard lock(_mutex);
    return _onDisk;
}

void CachedPreferenceStore::Flush() {
    std::unique_lock lock(_mutex);
    const uint64_t mine = ++_flushWanted;
    _wake.notify_all();
    _settled.wait(lock, [&] { return _flushDone >= mine; });
}

bool CachedPreferenceStore::WantsWrite() const {
    if (_pending.empty() || _damaged) return false;
    return _retry || _flushWanted > _flushDone;
}

// The loop of the writer thread: it sleeps until there is something to write,
// waits out the write interval unless a flush hurries it, and writes outside
// the lock so that the frame's Set never waits for the disk.
void CachedPreferenceStore::WriterLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || WantsWrite() || _flushWanted > _flushDone; });
        if (_stopping) return;
        if (!WantsWrite()) {
            _flushDone = _flushWanted;  // nothing to write, or nothing that can be
            _settled.notify_all();
            continue;
        }
        _wake.wait_until(lock, _lastWrite + _interval,
                         [&] { return _stopping || _flushWanted > _flushDone; });
        if (_stopping) return;
        Changes batch;
        batch.swap(_pending);
        const uint64_t batchEnd = _changes;
        lock.unlock();
        const StoreHealth result = WriteBatch(batch);
        lock.lock();
        Settle(batch, batchEnd, result);
    }
}

StoreHealth CachedPreferenceStore::WriteBatch(const Changes& batch) {
    try {
        if (!_disk) _disk = std::make_unique<SqlitePreferenceStore>(_path);
        _disk->Commit(batch);
        return {};
    } catch (const StoreError& e) {
        return Trouble(e);
    } catch (const std::exception& e) {
        return {false, e.what(), StoreTrouble::Other};
    }
}

void CachedPreferenceStore::Settle(Changes& batch, uint64_t batchEnd, const StoreHealth& result) {
    _lastWrite = std::chrono::steady_clock::now();
    if (result.ok) {
        _onDisk = batchEnd;
        _health = {};
    } else {
        for (auto& [key, value] : batch) _pending.try_emplace(key, std::move(value));
        _retry = false;  // until the next change, or a flush
        _health = result;
        if (result.trouble == StoreTrouble::Damaged) {
            _damaged = true;
            _disk.reset();
        }
    }
    if (_pending.empty() || !result.ok) {
        _flushDone = _flushWanted;
        _settled.notify_all();
    }
}
