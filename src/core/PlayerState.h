// The player's progress and the state of the running game, in one static class.
//
// Saved values go to the preference store (SetStore before first use); integer
// keys are cached for the whole process so that per-frame reads cost nothing.
// A stored value of another kind reads as its number when it is one (money
// written as an int, "level" as the text "31"); one that is not, and a saved
// dictionary that does not parse, is first copied to "KEY.damaged" and the
// player is told once (TakeSaveNotices); a damaged dictionary is rebuilt from
// what it still shows (SaveRecovery). Each saved property is a Get/Set pair:
//
//   PlayerState::GetGameLevel() / SetGameLevel(int)      "level", default 1
//   PlayerState::GetMoney() / SetMoney(float)            "money", default 0
//   GetDiamond, GetNowUseSkinId, GetSawNumLev, GetSawSpeedLev, GetSawProngsLev,
//   GetCarSpeedLev, GetCarCapLev, GetTrolleySpeedLev, GetTrolleyCapLev (int)
//   GetSkinDic() / SetSkinDic(map)   "skinGet": skin index text -> bought
//   GetMapDic() / SetMapDic(map)     "mapInfoGet": map number -> stars
//   GetText(key, default) / SetText(key, text)  cached text keys (the settings)
//
// The flags of running buffs and open views, and nowStayLevel, are plain public
// static fields and are never saved. Reset() forgets the store, the log, the
// cache and every flag (tests, and a fresh run of the automation runner).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/UpgradeKeys.h"
#include "platform/services/PreferenceStore.h"

class IPreferenceStore;
class Log;

class PlayerState {
  public:
    using SkinDic = std::map<std::string, bool>;
    using MapDic = std::map<int, int>;

    static constexpr int mapLevMax = 30;  // maps 1..30

    static void SetStore(IPreferenceStore* store) { _store = store; }
    static void SetLog(Log* log) { _log = log; }
    static void Reset();

    // Whether progress reaches the disk (ok with no store).
    static StoreHealth GetStoreHealth();
    // Keys whose stored value could not be read and was kept aside under
    // "KEY.damaged", each once, since the last call: the player is told.
    static std::vector<std::string> TakeSaveNotices();

    // Integer keys through the cache: a key never written reads as (and caches) the default.
    static int GetValue(const std::string& key_, int default_);
    static void SetValue(const std::string& key_, int value_);
    // Text keys through a cache of their own, on the same terms.
    static std::string GetText(const std::string& key_, const std::string& default_);
    static void SetText(const std::string& key_, const std::string& value_);

    static int GetGameLevel();  // sets nowStayLevel on the first read while it is 0
    static void SetGameLevel(int value) { SetValue("level", value); }
    static float GetMoney();
    static void SetMoney(float value);
    static int GetDiamond() { return GetValue("diamond", 0); }
    static void SetDiamond(int value) { SetValue("diamond", value); }
    static int GetNowUseSkinId() { return GetValue("nowUseSkinId", 0); }
    static void SetNowUseSkinId(int value) { SetValue("nowUseSkinId", value); }

    static int GetSawNumLev() { return buffSaw ? 99 : GetValue(UpgradeKeys::kSawNum, 0); }
    static void SetSawNumLev(int value) { SetValue(UpgradeKeys::kSawNum, value); }
    static int GetSawSpeedLev() { return buffPower ? 999 : GetValue(UpgradeKeys::kSawSpeed, 0); }
    static void SetSawSpeedLev(int value) { SetValue(UpgradeKeys::kSawSpeed, value); }
    static int GetSawProngsLev() { return GetValue(UpgradeKeys::kSawProngs, 0); }
    static void SetSawProngsLev(int value) { SetValue(UpgradeKeys::kSawProngs, value); }
    static int GetCarSpeedLev() { return GetValue(UpgradeKeys::kCarSpeed, 0); }
    static void SetCarSpeedLev(int value) { SetValue(UpgradeKeys::kCarSpeed, value); }
    static int GetCarCapLev() { return GetValue(UpgradeKeys::kCarCap, 0); }
    static void SetCarCapLev(int value) { SetValue(UpgradeKeys::kCarCap, value); }
    static int GetTrolleySpeedLev() { return GetValue(UpgradeKeys::kTrolleySpeed, 0); }
    static void SetTrolleySpeedLev(int value) { SetValue(UpgradeKeys::kTrolleySpeed, value); }
    static int GetTrolleyCapLev() { return GetValue(UpgradeKeys::kTrolleyCap, 0); }
    static void SetTrolleyCapLev(int value) { SetValue(UpgradeKeys::kTrolleyCap, value); }

    // A fresh map on every read, parsed from the stored text.
    static SkinDic GetSkinDic();
    static void SetSkinDic(const SkinDic& dic);
    // Reloads the cached stars from the stored text and returns them.
    static const MapDic& GetMapDic();
    static void SetMapDic(const MapDic& dic);

    static int GetLevelMapStarByLevel(int lev_);
    // Keeps the highest count ever recorded; a lower or equal count writes nothing.
    static void SetLevelStar(int lev_, int starNum_);

    // The boost types, as the game's events carry them; each switches one flag.
    static constexpr int kSawBuff = 1;        // buffSaw: the whole saw set
    static constexpr int kLoadBuff = 2;       // buffTrunkCap: the load bed without limit
    static constexpr int kPickupBuff = 3;     // buffMoneyGet: the wide pickup
    static constexpr int kPowerBuff = 4;      // buffPower
    static constexpr int kTrolleyUnlock = 5;  // buffTrollyUnLock
    static void SetBuffInfo(int type_, bool state_);
    static bool GetTrollyState() { return buffTrollyUnLock; }
    static bool GetBuffInfo(int type_);  // the flag of buff type 1..5; false for others
    static bool GetPowerBuffState() { return buffPower; }

    static float GetTrunkSpeed();      // world units per second
    static int GetTrunkCapMaxNum();    // bales the car holds
    static int GetTrolleyCapMaxNum();  // bales the trolley holds
    static float GetTrolleySpeed();    // speed along the trolley track
    static float GetSawSpeed();        // factor of a saw's turn per step
    static int GetNowPower();          // cutting power of the three saw upgrades

    // The saved texts of the two dictionaries (compact JSON objects); a text
    // that is not such an object decodes as nullopt.
    static std::string EncodeSkinDic(const SkinDic& dic);
    static std::optional<SkinDic> DecodeSkinDic(const std::string& text);
    static std::string EncodeMapDic(const MapDic& dic);
    static std::optional<MapDic> DecodeMapDic(const std::string& text);

    inline static int nowStayLevel = 0;           // the map being played; 0 until first set
    inline static bool buffPower = false;         // buff 4
    inline static bool buffTrunkCap = false;      // buff 2
    inline static bool buffSaw = false;           // buff 1
    inline static bool buffMoneyGet = false;      // buff 3 (its effect travels by events)
    inline static bool buffTrollyUnLock = false;  // buff 5
    inline static bool doubleSaleBuff = false;    // the next sales pay double
    inline static bool isInBoxView = false;       // the reward-box view is open

  private:
    static IPreferenceStore& Store();
    static void LoadMapDicIfAbsent();
    static void WriteLog(const std::string& line);
    static void KeepAside(const std::string& key, const std::string& text, const std::string& why);

    inline static IPreferenceStore* _store = nullptr;
    inline static Log* _log = nullptr;
    inline static std::map<std::string, int> _localDic;
    inline static std::map<std::string, std::string> _localTextDic;
    inline static std::optional<MapDic> mapInfoDic;
    inline static std::set<std::string> _keptAside;   // keys already kept aside in this run
    inline static std::vector<std::string> _notices;  // kept aside, not yet told
};
