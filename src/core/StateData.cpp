#include "core/StateData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/HttpCtrl.h"
#include "platform/base/Log.h"

namespace {

const nlohmann::json kMissing;  // stands for an absent member

// The ranges of docs/remote-config.md: wide enough for any sensible campaign,
// narrow enough that no value stops play (an ad every view, a close button
// that never comes, a buff after every cell) or overflows a clock.
constexpr StateData::Range kScaleRange{250, 4000};          // thousandths
constexpr StateData::Range kAdDelayRange{1000, 3600000};    // milliseconds: 1 s .. 1 h
constexpr StateData::Range kDropDelayRange{1000, 3600000};  // milliseconds
constexpr StateData::Range kCloseDelayRange{0, 10000};      // milliseconds
constexpr StateData::Range kPercentRange{1, 100};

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

void StateData::ReportMember(const std::string& key, const std::string& why) {
    if (!_reported.insert(key).second || !_log) return;
    _log->Write("--json--: member \"" + key + "\" " +
                (why.empty() ? "is missing or of another type" : why) + ", default used");
}

bool StateData::ReadBool(const char* key, bool fallback) {
    const nlohmann::json* member = Member(key);
    if (!member) return fallback;
    if (member->is_boolean()) return member->get<bool>();
    ReportMember(key);
    return fallback;
}

// The member as a number within `range`; nullopt (and one log line) when it is
// missing, of another type or outside the range. Needs a held configuration.
std::optional<int> StateData::ReadNumber(const char* key, Range range) {
    const nlohmann::json* member = Member(key);
    const auto value =
        member && member != &kMissing && !member->is_null() ? ToInt(*member) : std::nullopt;
    if (!value) {
        ReportMember(key);
        return std::nullopt;
    }
    if (*value < range.least || *value > range.most) {
        ReportMember(key, "is " + std::to_string(*value) + ", outside " +
                              std::to_string(range.least) + ".." + std::to_string(range.most));
        return std::nullopt;
    }
    return value;
}

int StateData::ReadInt(const char* key, int fallback, Range range) {
    if (!Member(key)) return fallback;
    return ReadNumber(key, range).value_or(fallback);
}

bool StateData::GetAuditState() {
    return ReadBool("inAudit", false);
}
bool StateData::GetIsDebug() {
    return ReadBool("isDebug", false);
}
int StateData::GetBtnScale() {
    return cityblock ? 1000 : ReadInt("btnScale", 1000, kScaleRange);
}
int StateData::GetNativeInsertDelayTime() {
    return ReadInt("nativeInsertDelayTime", 30000, kAdDelayRange);
}
int StateData::GetNativeBigDelayTime() {
    return ReadInt("nativeBigDelayTime", 30000, kAdDelayRange);
}
int StateData::GetRewardViewDelayTime() {
    return ReadInt("rewardViewDelayTime", 30000, kAdDelayRange);
}

std::string StateData::GetDelayShowTime() {
    if (!Member("delayShowTime")) return {};
    const auto ms = ReadNumber("delayShowTime", kCloseDelayRange);
    return ms ? std::to_string(*ms) : std::string();
}

// 30 s by default; a held value is milliseconds, cut to whole seconds toward zero.
int StateData::GetDropBuffDelayTime() {
    return ReadInt("dropBuffDelayTime", 30000, kDropDelayRange) / 1000;
}

int StateData::GetDoubleSaleLoadPercent() {
    return ReadInt("doubleSaleLoadPercent", 50, kPercentRange);
}
int StateData::GetDoubleSaleDelayTime() {
    return ReadInt("doubleSaleDelayTime", 180000, kAdDelayRange);
}

std::string StateData::GetValue(const std::string& key_) {
    const nlohmann::json* member = Member(key_);
    if (!member) return {};
    if (member != &kMissing)
        if (const auto text = ToText(*member)) return *text;
    ReportMember(key_);
    return {};
}
