/*
 * Stands between the game and the preference store. Whole numbers and plain texts go through
 * caches that the first read fills and each write updates along with the store, so a change made
 * directly in the store goes unseen. Money is read from the store each time, and the skin and map
 * dictionaries are kept there as JSON text. A number or dictionary that cannot be read is copied
 * under another key and noted for the player before a default or a recovered value is used.
 */
#include "core/PlayerState.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/LevelData.h"
#include "core/SaveRecovery.h"
#include "core/UpgradeKeys.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

namespace {

// Plays the part of no limit for load and power. It is an ordinary int, and twice its value still
// fits in 32 bits.
constexpr int kUnlimited = 999999999;

// The whole text must be the number: from_chars stops at the first character that does not fit,
// and the end check catches the rest. "12" gives 12, "-3" gives -3, while "12a", "+5", an empty
// text and a number beyond int give nothing.
std::optional<int> ParseDecimal(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string ValueText(const PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    // The JSON writer gives enough digits to read the same number back, where std::to_string would
    // cut to six decimals.
    if (const float* f = std::get_if<float>(&value)) return nlohmann::json(*f).dump();
    return std::get<std::string>(value);
}

std::optional<int> AsInt(const nlohmann::json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    // Large unsigned numbers need their own check: 18446744073709551615 read as int64_t would turn
    // into -1 and pass the range test below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(i);
}

}  // namespace

// Forgets what is held in memory, buffs included, and leaves the store's contents alone. A store
// must be set again before the next read or write.
void PlayerState::Reset() {
    _store = nullptr;
    _log = nullptr;
    _localDic.clear();
    _localTextDic.clear();
    mapInfoDic.reset();
    _keptAside.clear();
    _notices.clear();
    nowStayLevel = 0;
    buffPower = buffTrunkCap = buffSaw = buffMoneyGet = buffTrollyUnLock = false;
    doubleSaleBuff = isInBoxView = false;
}

IPreferenceStore& PlayerState::Store() {
    if (!_store) throw std::logic_error("PlayerState has no preference store");
    return *_store;
}

void PlayerState::WriteLog(const std::string& line) {
    if (_log) _log->Write(line);
}

StoreHealth PlayerState::GetStoreHealth() {
    return _store ? _store->Health() : StoreHealth{};
}

std::vector<std::string> PlayerState::TakeSaveNotices() {
    // Keys the store set aside itself join those noted by KeepAside. The exchange empties the
    // list, so a notice is handed out once.
    if (_store)
        for (auto& key : _store->TakeSetAside()) _notices.push_back(std::move(key));
    return std::exchange(_notices, {});
}

// The text goes to a key of its own before anything may replace the original;
// an earlier copy of other text is never overwritten.
void PlayerState::KeepAside(const std::string& key, const std::string& text,
                            const std::string& why) {
    // Acts once per key until Reset, so a bad value that is read again and again, as money is,
    // gives one copy, one log line and one notice.
    if (!_keptAside.insert(key).second) return;
    IPreferenceStore& store = Store();
    std::string aside = key + ".damaged";
    // Stops at the first name that is free or already holds this very text, so later launches do
    // not pile up equal copies. If "money.damaged" holds other text, "money.damaged2" is tried
    // next.
    for (int n = 2; store.HasKey(aside) && store.GetString(aside) != text; ++n)
        aside = key + ".damaged" + std::to_string(n);
    store.SetString(aside, text);
    WriteLog("--prefs--: stored \"" + key + "\" " + why + ", kept as \"" + aside + "\"");
    _notices.push_back(key);
}

int PlayerState::GetValue(const std::string& key_, int default_) {
    const auto cached = _localDic.find(key_);
    if (cached != _localDic.end()) return cached->second;
    int value = default_;  // the default when the key is missing
    if (const auto stored = Store().Find(key_)) {
        if (const auto number = PreferenceConvert::ToInt(*stored))
            value = *number;
        else
            KeepAside(key_, ValueText(*stored), "is not a whole number");
    }
    // The default is cached too, but not written to the store. Later calls for this key get it
    // back whatever default they pass, until SetValue or Reset.
    _localDic[key_] = value;
    return value;
}

void PlayerState::SetValue(const std::string& key_, int value_) {
    _localDic[key_] = value_;
    Store().SetInt(key_, value_);
}

std::string PlayerState::GetText(const std::string& key_, const std::string& default_) {
    const auto cached = _localTextDic.find(key_);
    if (cached != _localTextDic.end()) return cached->second;
    const std::string value = Store().GetString(key_, default_);
    _localTextDic[key_] = value;
    return value;
}

void PlayerState::SetText(const std::string& key_, const std::string& value_) {
    _localTextDic[key_] = value_;
    Store().SetString(key_, value_);
}

int PlayerState::GetGameLevel() {
    const int level = GetValue("level", 1);
    // 0 means not set yet. The first read fills it in from the stored level, and a value already
    // there is kept.
    if (nowStayLevel == 0) nowStayLevel = level;
    return level;
}

float PlayerState::GetMoney() {
    const auto stored = Store().Find("money");
    if (!stored) return 0.f;
    if (const auto number = PreferenceConvert::ToFloat(*stored)) return *number;
    // Nothing is written under "money" itself here, so the unreadable value stays in place until
    // SetMoney replaces it.
    KeepAside("money", ValueText(*stored), "is not a number");
    return 0.f;
}

void PlayerState::SetMoney(float value) {
    // Refusing NaN and infinity keeps the last good amount in the store.
    if (!std::isfinite(value)) {
        WriteLog("--prefs--: money " + std::to_string(value) + " is not finite, not stored");
        return;
    }
    Store().SetFloat("money", value);
}

std::string PlayerState::EncodeSkinDic(const SkinDic& dic) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [id, bought] : dic) doc[id] = bought;
    // The replace handler puts a substitute character for invalid UTF-8 in an id; the default
    // handler would throw and stop the save.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<PlayerState::SkinDic> PlayerState::DecodeSkinDic(const std::string& text) {
    const auto doc = JsonText::Parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    SkinDic dic;
    for (const auto& [id, bought] : doc->items()) {
        // One value of the wrong type rejects the whole text, which sends the caller to recovery
        // instead of losing an entry silently. An empty object is valid and gives an empty
        // dictionary.
        if (!bought.is_boolean()) return std::nullopt;
        dic[id] = bought.get<bool>();
    }
    return dic;
}

std::string PlayerState::EncodeMapDic(const MapDic& dic) {
    nlohmann::json doc = nlohmann::json::object();
    // JSON names must be strings, so map 3 with 2 stars is written as {"3":2}, and DecodeMapDic
    // turns the name back with ParseDecimal.
    for (const auto& [map, stars] : dic) doc[std::to_string(map)] = stars;
    return doc.dump();
}

std::optional<PlayerState::MapDic> PlayerState::DecodeMapDic(const std::string& text) {
    const auto doc = JsonText::Parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    MapDic dic;
    for (const auto& [name, stars] : doc->items()) {
        const auto map = ParseDecimal(name);
        const auto count = AsInt(stars);
        if (!map || !count) return std::nullopt;
        dic[*map] = *count;
    }
    return dic;
}

// The game writes these texts itself; one that does not read back (a damaged
// file, an old format) is kept aside and rebuilt from what it still shows.
PlayerState::SkinDic PlayerState::GetSkinDic() {
    const auto stored = Store().Find("skinGet");
    if (!stored) return {};
    const std::string text = ValueText(*stored);
    // A value stored as a number goes straight to recovery, even though ValueText can show it as
    // text.
    if (std::holds_alternative<std::string>(*stored))
        if (auto dic = DecodeSkinDic(text)) return *dic;
    KeepAside("skinGet", text, "is not a dictionary");
    SkinDic recovered = SaveRecovery::Skins(text, GetNowUseSkinId());
    // Written back so that the next read decodes normally and does not recover again.
    SetSkinDic(recovered);
    return recovered;
}

void PlayerState::SetSkinDic(const SkinDic& dic) {
    Store().SetString("skinGet", EncodeSkinDic(dic));
}

// Reads the store afresh on each call and replaces mapInfoDic. The reference returned is to that
// shared member, so a later SetMapDic changes what it shows and Reset ends it.
const PlayerState::MapDic& PlayerState::GetMapDic() {
    // Set to empty first, so a missing key still leaves a dictionary to return.
    mapInfoDic = MapDic{};
    const auto stored = Store().Find("mapInfoGet");
    if (!stored) return *mapInfoDic;
    const std::string text = ValueText(*stored);
    if (std::holds_alternative<std::string>(*stored))
        if (auto dic = DecodeMapDic(text)) {
            mapInfoDic = std::move(*dic);
            return *mapInfoDic;
        }
    KeepAside("mapInfoGet", text, "is not a dictionary");
    // SetMapDic also fills mapInfoDic, which the return below relies on. The level comes from
    // GetValue because GetGameLevel could set nowStayLevel as a side effect.
    SetMapDic(SaveRecovery::MapStars(text, GetValue("level", 1)));
    return *mapInfoDic;
}

void PlayerState::SetMapDic(const MapDic& dic) {
    mapInfoDic = dic;
    Store().SetString("mapInfoGet", EncodeMapDic(dic));
}

// Spares the star methods a read and a parse on each call; the dictionary in memory is used once
// it is there.
void PlayerState::LoadMapDicIfAbsent() {
    if (!mapInfoDic) GetMapDic();
}

int PlayerState::GetLevelMapStarByLevel(int lev_) {
    LoadMapDicIfAbsent();
    const auto it = mapInfoDic->find(lev_);
    return it == mapInfoDic->end() ? 0 : it->second;
}

void PlayerState::SetLevelStar(int lev_, int starNum_) {
    LoadMapDicIfAbsent();
    const auto it = mapInfoDic->find(lev_);
    // Stars never go down through this method: with 2 held, a result of 1 or 2 returns without a
    // write and 3 is stored.
    if (it != mapInfoDic->end() && it->second >= starNum_) return;
    // Changed in a copy, so memory and store are updated together by SetMapDic.
    MapDic updated = *mapInfoDic;
    updated[lev_] = starNum_;
    SetMapDic(updated);
}

// Sets flags in memory only, so they do not outlast the run. Unknown types are ignored here and
// read as false in GetBuffInfo; a new type needs a case in both, and its flag a line in Reset.
void PlayerState::SetBuffInfo(int type_, bool state_) {
    switch (type_) {
        case kSawBuff:
            buffSaw = state_;
            break;
        case kLoadBuff:
            buffTrunkCap = state_;
            break;
        case kPickupBuff:
            buffMoneyGet = state_;
            break;
        case kPowerBuff:
            buffPower = state_;
            break;
        case kTrolleyUnlock:
            buffTrollyUnLock = state_;
            break;
        default:
            break;
    }
}

bool PlayerState::GetBuffInfo(int type_) {
    switch (type_) {
        case kSawBuff:
            return buffSaw;
        case kLoadBuff:
            return buffTrunkCap;
        case kPickupBuff:
            return buffMoneyGet;
        case kPowerBuff:
            return buffPower;
        case kTrolleyUnlock:
            return buffTrollyUnLock;
        default:
            return false;
    }
}

// Level 10 gives 10 * 0.3 + 6 = 9.
float PlayerState::GetTrunkSpeed() {
    return static_cast<float>(GetCarSpeedLev()) * 0.3f + 6.f;
}

// Level 5 gives 5 * 120 + 200 = 800. The buff lifts the limit without touching the stored level.
int PlayerState::GetTrunkCapMaxNum() {
    return buffTrunkCap ? kUnlimited : GetCarCapLev() * 120 + 200;
}

// Level 5 gives 5 * 100 + 150 = 650; the load buff has no effect on the trolley.
int PlayerState::GetTrolleyCapMaxNum() {
    return GetTrolleyCapLev() * 100 + 150;
}

float PlayerState::GetTrolleySpeed() {
    return static_cast<float>(GetTrolleySpeedLev()) * 0.3f + 2.f;
}

// Level 4 gives 4 * 0.5 + 5 = 7, and the buff's fixed 10 equals what level 10 gives.
float PlayerState::GetSawSpeed() {
    return buffPower ? 10.f : static_cast<float>(GetSawSpeedLev()) * 0.5f + 5.f;
}

int PlayerState::GetNowPower() {
    // Returns before the sum, so the saw upgrades are not added on top of kUnlimited.
    if (buffPower) return kUnlimited;
    return LevelData::upLevelData(UpgradeKeys::kSawNum).GetAddPower() +
           LevelData::upLevelData(UpgradeKeys::kSawSpeed).GetAddPower() +
           LevelData::upLevelData(UpgradeKeys::kSawProngs).GetAddPower();
}
