// The two start-up fetches: the game configuration and the region lookup.
//
//   HttpCtrl::Configure(&http, &scene.log(), &scene.random(), configHost, regionHost);
//   StartCoroutine(HttpCtrl::DoGetJson());      // GameStartCtrl does this at Awake
//   StartCoroutine(HttpCtrl::DoGetCityInfo());
//
// A host is "name[:port]" (https is implied) or a base such as
// "https://name:port"; the fetch path and the cache-busting "j" query follow
// it. An empty host means no request: the fetch ends at once as a network error
// and the built-in defaults stay. The "j" numbers (1..9999) are drawn once per
// address at first use, configuration first. The configuration is kept in
// memory for the run; StateData reads it. Reset() forgets everything.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/scene/Routine.h"

class GameRandom;
class IHttpClient;
class Log;

class HttpCtrl {
  public:
    static constexpr const char* kJsonPath = "/Verdanta/20220420_2/varoru.json";
    static constexpr const char* kCityPath = "/ip2Region";

    static void Configure(IHttpClient* client, Log* log, GameRandom* random, std::string configHost,
                          std::string regionHost);
    static void Reset();

    static Routine DoGetJson();
    static Routine DoGetCityInfo();

    // The held configuration (a JSON object), or nullopt before a good answer.
    static const std::optional<nlohmann::json>& GetJsonDic() { return _jsonDic; }
    static const std::string& jsonUrl();
    static const std::string& cityUrl();

    // The answer handling of the two fetches, apart from the waiting. Each
    // returns whether it took the answer (and dispatched its event).
    static bool TakeJsonBody(const std::string& body);
    static bool TakeCityBody(const std::string& body);

  private:
    static void MakeUrls();
    static std::string MakeUrl(const std::string& host, const char* path, int j);
    static IHttpClient& Client();
    static void WriteLog(const std::string& line);

    inline static IHttpClient* _client = nullptr;
    inline static Log* _log = nullptr;
    inline static GameRandom* _random = nullptr;
    inline static std::string _configHost, _regionHost;
    inline static bool _urlsMade = false;
    inline static std::string _jsonUrl, _cityUrl;
    inline static std::optional<nlohmann::json> _jsonDic;
};
