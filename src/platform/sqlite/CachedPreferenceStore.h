// The store the game saves through: every value lives in memory, so reads and
// writes cost a frame nothing, and a writer thread of its own puts the changes
// into the SQLite file behind the frame.
//
//   CachedPreferenceStore store(SqlitePreferenceStore::FileIn(dataDir));
//   store.SetFloat("money", 12.f);      // in memory at once, on disk within kWriteInterval
//   store.Flush();                      // pause and quit: wait until it is on disk
//   if (!store.Health().ok) ...         // tell the player progress is not saved
//
// The writer commits what changed since its last commit in one transaction,
// at most once per `writeInterval` (a sale of many bales is a handful of
// commits, not one per coin), at once on Flush() and when the store is
// destroyed. A change is on disk once WritesOnDisk() counts it; a killed
// process loses only what was not yet counted.
//
// The frame thread never waits for the writer: a change goes to a staging
// batch of its own and is handed to the writer only when its lock is free at
// that moment (else with the next change, or the next Health(), which the save
// notice asks every frame); batches the writer has committed are freed on the
// frame thread too, so neither thread waits on the other's heap. Health() is
// read from a copy that follows the writer's without locking. Only Flush()
// waits, as it must.
//
// Trouble never throws into the game; it turns Health() to not ok:
// - a write that fails (read-only file, full disk, locked by another program)
//   is kept and tried again with the next change, or on Flush();
// - a file that SQLite reports damaged is never written again in this run:
//   what could be read is played on, and the file stays as it was for repair;
// - a file that cannot be opened for writing is read read-only when it can.
// Rows of a kind the game cannot read are moved aside at open to "KEY.damaged"
// as text; TakeSetAside() names them once, for the player's notice.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sqlite/SqlitePreferenceStore.h"

class CachedPreferenceStore : public IPreferenceStore {
  public:
    static constexpr std::chrono::milliseconds kWriteInterval{250};
    static constexpr size_t kWrittenKept = 8;  // committed batches waiting for the frame thread

    explicit CachedPreferenceStore(std::string path,
                                   std::chrono::milliseconds writeInterval = kWriteInterval);
    ~CachedPreferenceStore() override;  // writes what is pending first
    CachedPreferenceStore(const CachedPreferenceStore&) = delete;
    CachedPreferenceStore& operator=(const CachedPreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override { Change(key, value); }
    void SetFloat(const std::string& key, float value) override { Change(key, value); }
    void SetString(const std::string& key, const std::string& value) override {
        Change(key, value);
    }
    void DeleteKey(const std::string& key) override { Change(key, std::nullopt); }
    std::map<std::string, PreferenceValue> AllEntries() const override { return _cache; }
    std::optional<PreferenceValue> Find(const std::string& key) const override;

    StoreHealth Health() const override;
    void Flush() override;

    uint64_t WritesOnDisk() const;  // Set and Delete calls known committed, in call order
    bool damaged() const;           // the file is never written again in this run
    std::vector<std::string> TakeSetAside() override;

  private:
    using Changes = SqlitePreferenceStore::Changes;

    void Open();
    void LoadReadOnly(std::map<std::string, PreferenceValue>& loaded,
                      SqlitePreferenceStore::OddRows& odd) const;
    void SetAside(const SqlitePreferenceStore::OddRows& odd);
    void Change(const std::string& key, std::optional<PreferenceValue> value);
    // Frame thread: moves the staged changes to the writer, when its lock is
    // free or, with `wait`, once it is. Const because Health() hands over too.
    void HandOff(bool wait) const;
    void WriterLoop();
    bool WantsWrite() const;  // under _mutex
    // Writes the batch outside the lock; not ok with the reason when it failed.
    StoreHealth WriteBatch(const Changes& batch);
    void Settle(Changes& batch, uint64_t batchEnd, const StoreHealth& result);

    const std::string _path;
    const std::chrono::milliseconds _interval;
    std::map<std::string, PreferenceValue> _cache;  // frame thread only
    std::vector<std::string> _setAside;             // frame thread only
    std::unique_ptr<SqlitePreferenceStore> _disk;   // writer thread only, after Open
    mutable Changes _staged;                        // frame thread only: not yet handed off
    mutable uint64_t _stagedCount = 0;              // Set and Delete calls in _staged
    mutable StoreHealth _healthSeen;                // frame thread's copy of _health
    mutable uint64_t _healthSeenVersion = 0;

    mutable std::mutex _mutex;  // guards everything below
    std::condition_variable _wake;
    std::condition_variable _settled;
    Changes _pending;               // changes not yet on disk, latest value per key
    std::vector<Changes> _written;  // committed batches, freed by the frame thread
    uint64_t _changes = 0;          // Set and Delete calls so far
    uint64_t _onDisk = 0;           // of them, committed
    uint64_t _flushWanted = 0;      // Flush calls so far
    uint64_t _flushDone = 0;        // Flush calls answered
    bool _retry = true;             // false after a failure until the next change
    bool _damaged = false;
    bool _stopping = false;
    StoreHealth _health;
    std::atomic<uint64_t> _healthVersion{0};  // counts changes of _health
    std::chrono::steady_clock::time_point _lastWrite{};
    std::thread _writer;  // last: starts after everything above exists
};
