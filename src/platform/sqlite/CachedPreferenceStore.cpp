#include "platform/sqlite/CachedPreferenceStore.h"

#include <filesystem>
#include <iterator>
#include <utility>

namespace {

StoreHealth Trouble(const StoreError& e) {
    return {false, e.what(), e.trouble()};
}

}  // namespace

CachedPreferenceStore::CachedPreferenceStore(std::string path,
                                             std::chrono::milliseconds writeInterval)
    : _path(std::move(path)), _interval(writeInterval) {
    _written.reserve(kWrittenKept);  // the writer never grows it: no frees across threads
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
    _healthSeen = _health;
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
        _pending[aside] = text;  // no writer yet: straight to its queue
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
    _staged.insert_or_assign(key, std::move(value));
    ++_stagedCount;
    HandOff(false);
}

void CachedPreferenceStore::HandOff(bool wait) const {
    if (_staged.empty()) return;
    std::unique_lock lock(_mutex, std::defer_lock);
    if (wait)
        lock.lock();
    else if (!lock.try_lock())
        return;  // the writer is in its bookkeeping: the next call hands over
    // The queue is not part of what a const caller sees: the values are in _cache already.
    auto& self = const_cast<CachedPreferenceStore&>(*this);
    const bool idle = self._pending.empty() || !self._retry;  // it sleeps: wake it only then
    // Nodes move over without a copy; a key already queued keeps its node and
    // takes the newer value.
    self._pending.merge(_staged);
    for (auto& [key, value] : _staged) self._pending[key] = std::move(value);
    self._changes += _stagedCount;
    _stagedCount = 0;
    self._retry = true;
    // The committed batches' nodes are freed here, on the thread that allocated
    // them; the vector keeps its room for the writer.
    std::vector<Changes> written(std::make_move_iterator(self._written.begin()),
                                 std::make_move_iterator(self._written.end()));
    self._written.clear();
    lock.unlock();
    _staged.clear();
    if (idle) self._wake.notify_all();
}

StoreHealth CachedPreferenceStore::Health() const {
    HandOff(false);
    if (_healthVersion.load(std::memory_order_acquire) == _healthSeenVersion) return _healthSeen;
    std::unique_lock lock(_mutex, std::try_to_lock);
    if (!lock.owns_lock()) return _healthSeen;  // the new state shows next time
    _healthSeen = _health;
    _healthSeenVersion = _healthVersion.load(std::memory_order_relaxed);
    return _healthSeen;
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
    HandOff(true);
    std::unique_lock lock(_mutex);
    const uint64_t mine = ++_flushWanted;
    _wake.notify_all();
    _settled.wait(lock, [&] { return _flushDone >= mine; });
    _healthSeen = _health;  // what the flush found is what Health() says next
    _healthSeenVersion = _healthVersion.load(std::memory_order_relaxed);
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
        // Else the frame thread has not come by for long: the writer frees it.
        if (_written.size() < kWrittenKept) _written.push_back(std::move(batch));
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
    if (!_health.ok || !result.ok) _healthVersion.fetch_add(1, std::memory_order_release);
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
