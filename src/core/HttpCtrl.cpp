/*
 * Fetches two answers over HTTP and passes them on to the game. Each coroutine gets its address,
 * waits for the request, drops a failed one and gives the body to its Take method, which stores
 * what was read before it dispatches an event. The state is static and comes from Configure, which
 * must run first: without a client or a random source the fetches throw.
 */
#include "core/HttpCtrl.h"

#include <stdexcept>

#include "core/GameEvents.h"
#include "core/RemoteAnswers.h"
#include "core/StateData.h"
#include "platform/base/GameRandom.h"
#include "platform/base/Log.h"
#include "platform/services/HttpClient.h"

void HttpCtrl::Configure(IHttpClient* client, Log* log, GameRandom* random, std::string configHost,
                         std::string regionHost) {
    _client = client;
    _log = log;
    _random = random;
    _configHost = std::move(configHost);
    _regionHost = std::move(regionHost);
    StateData::SetLog(log);
}

void HttpCtrl::Reset() {
    _client = nullptr;
    _log = nullptr;
    _random = nullptr;
    _configHost.clear();
    _regionHost.clear();
    // Addresses once made survive another Configure; clearing this flag is what lets new hosts
    // take effect and new numbers be drawn.
    _urlsMade = false;
    _jsonUrl.clear();
    _cityUrl.clear();
    _jsonDic.reset();
}

std::string HttpCtrl::MakeUrl(const std::string& host, const char* path, int j) {
    if (host.empty()) return {};
    // A host that names its scheme keeps it. Trailing slashes are cut next because the path brings
    // its own.
    std::string base = host.find("://") == std::string::npos ? "https://" + host : host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path + "?j=" + std::to_string(j);
}

void HttpCtrl::MakeUrls() {
    if (_urlsMade) return;
    if (!_random) throw std::logic_error("HttpCtrl is not configured");
    // Both numbers are drawn even when a host is empty, and in separate statements, so the count
    // and order of draws from the shared random source stay the same.
    const int jsonJ = _random->Range(1, 10000);  // 1..9999
    const int cityJ = _random->Range(1, 10000);
    _jsonUrl = MakeUrl(_configHost, kJsonPath, jsonJ);
    _cityUrl = MakeUrl(_regionHost, kCityPath, cityJ);
    _urlsMade = true;
}

const std::string& HttpCtrl::jsonUrl() {
    MakeUrls();
    return _jsonUrl;
}

const std::string& HttpCtrl::cityUrl() {
    MakeUrls();
    return _cityUrl;
}

IHttpClient& HttpCtrl::Client() {
    if (!_client) throw std::logic_error("HttpCtrl has no HTTP client");
    return *_client;
}

void HttpCtrl::WriteLog(const std::string& line) {
    if (_log) _log->Write(line);
}

// The reading itself is in core/RemoteAnswers (plain functions, fuzzed with
// coverage); a bad body changes nothing.
bool HttpCtrl::TakeJsonBody(const std::string& body) {
    ConfigAnswer answer = ReadConfigAnswer(body);
    if (!answer.taken) {
        WriteLog("--json--: the configuration is not a JSON object, defaults stay");
        return false;
    }
    // Stored before the event, so a listener can already read it through GetJsonDic.
    _jsonDic = std::move(answer.document);
    EventManager::DispatchEvent(JsonGetEvent);
    return true;
}

bool HttpCtrl::TakeCityBody(const std::string& body) {
    const RegionAnswer answer = ReadRegionAnswer(body);
    if (!answer.taken) return false;
    StateData::cityblock = answer.cityBlock;
    EventManager::DispatchEvent(CityJsonGetEvent);
    return true;
}

Routine HttpCtrl::DoGetJson() {
    // The coroutine holds the shared pointer across the wait, which keeps the request alive until
    // its body has been read.
    const std::shared_ptr<HttpRequest> request = Client().Get(jsonUrl());
    co_await *request;
    const bool failed = request->isNetworkError() || request->isHttpError();
    WriteLog(std::string("--json--:") + (request->isHttpError() ? "True" : "False") + "---------" +
             (failed ? request->error() : request->body()));
    if (failed) co_return;
    TakeJsonBody(request->body());
}

Routine HttpCtrl::DoGetCityInfo() {
    const std::shared_ptr<HttpRequest> request = Client().Get(cityUrl());
    co_await *request;
    // Failures leave here without a log line, so the next line can write False as a constant.
    if (request->isNetworkError() || request->isHttpError()) co_return;
    WriteLog("--city--:False---------" + request->body());
    TakeCityBody(request->body());
}
