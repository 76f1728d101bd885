// An HTTP client in front of another that reports every request once it has
// completed, so the session's journal can write the answers down and a replay
// can give them back through the fake client.
//
//   ObservedHttpClient http(std::make_unique<CurlHttpClient>(),
//                           [&](const HttpRequest& r) { journal.Answer(r); });
//   auto request = http.Get(url);   // a request done at once is reported here
//   http.Poll();                    // the others after the inner Poll, as they complete
//
// A request that completes between two polls (the fake's Respond) is reported
// by the next Poll, which is where the frame loop first sees it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/HttpClient.h"

class ObservedHttpClient final : public IHttpClient {
  public:
    using Observer = std::function<void(const HttpRequest&)>;

    ObservedHttpClient(std::unique_ptr<IHttpClient> inner, Observer observer)
        : _inner(std::move(inner)), _observer(std::move(observer)) {}

    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    void Poll() override;

    IHttpClient& inner() { return *_inner; }

  private:
    std::unique_ptr<IHttpClient> _inner;
    Observer _observer;
    std::vector<std::shared_ptr<HttpRequest>> _open;  // not done yet, oldest first
};
