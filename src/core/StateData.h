// Typed reading of the remote configuration, with the built-in defaults that
// hold until (or unless) a configuration arrives, and the region flag.
//
//   if (StateData::GetAuditState()) ...      // false with no configuration
//   int ms = StateData::GetNativeInsertDelayTime();
//   StateData::cityblock                     // set by the region lookup
//
// Numbers read through the int conversion: integers as they are, fractions
// rounded half to even, decimal-integer strings, booleans as 1/0, null as 0.
// A held configuration that lacks a member, holds it as another JSON type, or
// holds a number outside the member's range (docs/remote-config.md) gives
// that reader's default and one log line naming the member.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

class Log;

class StateData {
  public:
    inline static bool cityblock = false;  // the region is blocked for advertising

    static bool GetAuditState();            // "inAudit", default false
    static bool GetIsDebug();               // "isDebug", default false
    static int GetBtnScale();               // "btnScale", 1000 with no config or when cityblock
    static int GetNativeInsertDelayTime();  // milliseconds, default 30000
    static int GetNativeBigDelayTime();     // milliseconds, default 30000
    static int GetRewardViewDelayTime();    // milliseconds, default 30000
    static int GetDropBuffDelayTime();      // whole seconds, default 30
    // The double-sale offer: least share of a full load (percent, default 50)
    // and least time between two offers (milliseconds, default 180000).
    static int GetDoubleSaleLoadPercent();
    static int GetDoubleSaleDelayTime();
    // "delayShowTime" as decimal milliseconds for the native interstitial; ""
    // (the native layer's own default) without it or outside its range.
    static std::string GetDelayShowTime();

    // The range every configured number must lie in (both ends included).
    struct Range {
        int least;
        int most;
    };
    static std::string GetValue(const std::string& key_);  // text form, default ""

    // The conversions, for any JSON value; nullopt where the value does not convert.
    static std::optional<int> ToInt(const nlohmann::json& value);
    static std::optional<std::string> ToText(const nlohmann::json& value);

    static void SetLog(Log* log) { _log = log; }
    static void Reset();

  private:
    static bool ReadBool(const char* key, bool fallback);
    static int ReadInt(const char* key, int fallback, Range range);
    static std::optional<int> ReadNumber(const char* key, Range range);
    static const nlohmann::json* Member(const std::string& key);  // nullptr with no config
    static void ReportMember(const std::string& key, const std::string& why = {});

    inline static Log* _log = nullptr;
    inline static std::set<std::string> _reported;  // members already named in the log
};
