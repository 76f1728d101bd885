// An HTTP client that answers only when told to: headless runs and tests.
//
//   FakeHttpClient http;
//   auto request = http.Get("https://cfg.example/Verdanta/...");
//   http.Respond("config", 200, "{\"inAudit\":false}");   // or "region", or a URL prefix
//   http.Respond("region", 0, "offline");                 // status 0: network error
//
// Respond answers the oldest pending request that matches and returns false
// when none does. "config" and "region" match the paths of the two fetches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/HttpClient.h"

class FakeHttpClient : public IHttpClient {
  public:
    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    void Poll() override {}

    bool Respond(const std::string& urlPrefixOrKind, long status, const std::string& body);
    size_t PendingCount() const;
    const std::vector<std::string>& requestedUrls() const { return _requestedUrls; }
    // Whether `url` is a request that Respond(urlPrefixOrKind, ...) answers.
    static bool Matches(const std::string& url, const std::string& urlPrefixOrKind);

  private:
    std::vector<std::shared_ptr<HttpRequest>> _pending;  // oldest first
    std::vector<std::string> _requestedUrls;             // every Get, in order
};
