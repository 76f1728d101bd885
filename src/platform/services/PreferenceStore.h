// The persistent key-value store of the player's progress: ints, floats and
// strings by key. Only PlayerState talks to it in the game; the automation
// `prefs` command lists it through AllEntries().
//
//   SqlitePreferenceStore store(dataDir + "/prefs.sqlite");
//   PlayerState::SetStore(&store);
//
// A key holds one kind of value at a time; reading it as another kind gives the
// default. Every Set is durable when it returns.
#pragma once

#include <map>
#include <string>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;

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
};
