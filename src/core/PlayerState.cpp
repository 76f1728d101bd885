#include "core/PlayerState.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "core/LevelData.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

namespace {

constexpr int kUnlimited = 999999999;

std::optional<int> ParseDecimal(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<int> AsInt(const nlohmann::json& v) {
    if (!v.is_number_integer()) return std::nullopt;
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

void PlayerState::Reset() {
    _store = nullptr;
    _log = nullptr;
    _localDic.clear();
    _localTextDic.clear();
    mapInfoDic.reset();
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

int PlayerState::GetValue(const std::string& key_, int default_) {
    const auto cached = _localDic.find(key_);
    if (cached != _localDic.end()) return cached->second;
    const int value = Store().GetInt(key_, default_);  // the default when the key is missing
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
    if (nowStayLevel == 0) nowStayLevel = level;
    return level;
}

float PlayerState::GetMoney() {
    return Store().GetFloat("money", 0.f);
}

void PlayerState::SetMoney(float value) {
    Store().SetFloat("money", value);
}

std::string PlayerState::EncodeSkinDic(const SkinDic& dic) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [id, bought] : dic) doc[id] = bought;
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<PlayerState::SkinDic> PlayerState::DecodeSkinDic(const std::string& text) {
    const auto doc = JsonText::Parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    SkinDic dic;
    for (const auto& [id, bought] : doc->items()) {
        if (!bought.is_boolean()) return std::nullopt;
        dic[id] = bought.get<bool>();
    }
    return dic;
}

std::string PlayerState::EncodeMapDic(const MapDic& dic) {
    nlohmann::json doc = nlohmann::json::object();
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
// file, an old format) costs the player that dictionary, not the game.
PlayerState::SkinDic PlayerState::GetSkinDic() {
    IPreferenceStore& store = Store();
    if (!store.HasKey("skinGet")) return {};
    auto dic = DecodeSkinDic(store.GetString("skinGet"));
    if (dic) return *dic;
    WriteLog("--prefs--: stored \"skinGet\" is not a dictionary, read as empty");
    return {};
}

void PlayerState::SetSkinDic(const SkinDic& dic) {
    Store().SetString("skinGet", EncodeSkinDic(dic));
}

const PlayerState::MapDic& PlayerState::GetMapDic() {
    IPreferenceStore& store = Store();
    mapInfoDic = MapDic{};
    if (store.HasKey("mapInfoGet")) {
        auto dic = DecodeMapDic(store.GetString("mapInfoGet"));
        if (dic)
            mapInfoDic = std::move(*dic);
        else
            WriteLog("--prefs--: stored \"mapInfoGet\" is not a dictionary, read as empty");
    }
    return *mapInfoDic;
}

void PlayerState::SetMapDic(const MapDic& dic) {
    mapInfoDic = dic;
    Store().SetString("mapInfoGet", EncodeMapDic(dic));
}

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
    if (it != mapInfoDic->end() && it->second >= starNum_) return;
    MapDic updated = *mapInfoDic;
    updated[lev_] = starNum_;
    SetMapDic(updated);
}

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

float PlayerState::GetTrunkSpeed() {
    return static_cast<float>(GetCarSpeedLev()) * 0.3f + 6.f;
}

int PlayerState::GetTrunkCapMaxNum() {
    return buffTrunkCap ? kUnlimited : GetCarCapLev() * 120 + 200;
}

int PlayerState::GetTrolleyCapMaxNum() {
    return GetTrolleyCapLev() * 100 + 150;
}

float PlayerState::GetTrolleySpeed() {
    return static_cast<float>(GetTrolleySpeedLev()) * 0.3f + 2.f;
}

float PlayerState::GetSawSpeed() {
    return buffPower ? 10.f : static_cast<float>(GetSawSpeedLev()) * 0.5f + 5.f;
}

int PlayerState::GetNowPower() {
    if (buffPower) return kUnlimited;
    return LevelData::upLevelData("sawNumLev").GetAddPower() +
           LevelData::upLevelData("sawSpeedLev").GetAddPower() +
           LevelData::upLevelData("sawProngsLev").GetAddPower();
}
