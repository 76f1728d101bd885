#include "core/StateData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/HttpCtrl.h"
#include "platform/base/Log.h"

namespace {

const nlohmann::json kMissing;  // stands for an absent member

std::optional<int> FromInteger(long double v) {
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(v);
}

// Optional spaces and sign around decimal digits, as a player-facing number is written.
std::optional<int> FromDecimalText(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin == end || !std::isdigit(static_cast<unsigned char>(text[begin])))
            return std::nullopt;
    }
    int value = 0;
    const auto [stop, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    if (ec != std::errc() || stop != text.data() + end) return std::nullopt;
    return value;
}

}  // namespace

void StateData::Reset() {
    cityblock = false;
    _log = nullptr;
    _reported.clear();
}

std::optional<int> StateData::ToInt(const nlohmann::json& value) {
    if (value.is_null()) return 0;
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number_unsigned()) return FromInteger(value.get<uint64_t>());
    if (value.is_number_integer()) return FromInteger(value.get<int64_t>());
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return FromInteger(std::nearbyint(d));  // the default rounding: halves to even
    }
    if (value.is_string()) return FromDecimalText(value.get<std::string>());
    return std::nullopt;
}

std::optional<std::string> StateData::ToText(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return std::string();
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const nlohmann::json* StateData::Member(const std::string& key) {
    const auto& dic = HttpCtrl::GetJsonDic();
    if (!dic) return nullptr;
    const auto it = dic->find(key);
    return it == dic->end() ? &kMissing : &*it;
}

void StateData::ReportMember(const std::string& key) {
    if (!_reported.insert(key).second || !_log) return;
    _log->Write("--json--: member \"" + key + "\" is missing or of another type, default used");
}

bool StateData::ReadBool(const char* key, bool fallback) {
    const nlohmann::json* member = Member(key);
    if (!member) return fallback;
    if (member->is_boolean()) return member->get<bool>();
    ReportMember(key);
    return fallback;
}

int StateData::ReadInt(const char* key, int fallback) {
    const nlohmann::json* member = Member(key);
    if (!member) return fallback;
    if (member != &kMissing)
        if (const auto value = ToInt(*member)) return *value;
    ReportMember(key);
    return fallback;
}

bool StateData::GetAuditState() {
    return ReadBool("inAudit", false);
}
bool StateData::GetIsDebug() {
    return ReadBool("isDebug", false);
}
int StateData::GetBtnScale() {
    return cityblock ? 1000 : ReadInt("btnScale", 1000);
}
int StateData::GetNativeInsertDelayTime() {
    return ReadInt("nativeInsertDelayTime", 30000);
}
int StateData::GetNativeBigDelayTime() {
    return ReadInt("nativeBigDelayTime", 30000);
}
int StateData::GetRewardViewDelayTime() {
    return ReadInt("rewardViewDelayTime", 30000);
}

// 30 s by default; a held value is milliseconds, cut to whole seconds toward zero.
int StateData::GetDropBuffDelayTime() {
    return ReadInt("dropBuffDelayTime", 30000) / 1000;
}

std::string StateData::GetValue(const std::string& key_) {
    const nlohmann::json* member = Member(key_);
    if (!member) return {};
    if (member != &kMissing)
        if (const auto text = ToText(*member)) return *text;
    ReportMember(key_);
    return {};
}
