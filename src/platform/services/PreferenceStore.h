// The persistent key-value store of the player's progress: ints, floats and
// strings by key. Only PlayerState talks to it in the game; the automation
// `prefs` command lists it through AllEntries().
//
//   CachedPreferenceStore store(SqlitePreferenceStore::FileIn(dataDir));
//   PlayerState::SetStore(&store);
//   if (!store.Health().ok) ...   // progress is not reaching the disk
//
// A key holds one kind of value at a time. Reading it as another kind converts
// a number (an int read as float, a float holding a whole number read as int,
// decimal text read as either); anything else reads as the default.
//
// Whether a Set is on disk when it returns depends on the store: the SQLite
// file store commits before returning, the cached store writes behind the
// frame and Flush() waits for it. Health() says whether the last write
// reached the disk.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using PreferenceValue = std::variant<int, float, std::string>;

// Why saved progress does not reach the disk, in the words the player's notice uses.
enum class StoreTrouble { None, ReadOnly, DiskFull, Locked, Damaged, Other };

// Whether saved progress reaches the disk; `error` says why not, for the log
// and the automation state.
struct StoreHealth {
    bool ok = true;
    std::string error;
    StoreTrouble trouble = StoreTrouble::None;
};

class IPreferenceStore {
  public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.f) const = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Every stored key with its value, in key order.
    virtual std::map<std::string, PreferenceValue> AllEntries() const = 0;

    // The stored value as it is, for a reader that must tell "absent" from "unreadable".
    virtual std::optional<PreferenceValue> Find(const std::string& key) const = 0;

    virtual StoreHealth Health() const { return {}; }
    // Returns once every Set before it is on disk or has failed.
    virtual void Flush() {}
    // Keys whose rows could not be read at all and were moved aside, once each.
    virtual std::vector<std::string> TakeSetAside() { return {}; }
};

// The conversions every store applies when a key is read as another kind.
namespace PreferenceConvert {
std::optional<int> ToInt(const PreferenceValue& value);
std::optional<float> ToFloat(const PreferenceValue& value);
}  // namespace PreferenceConvert
