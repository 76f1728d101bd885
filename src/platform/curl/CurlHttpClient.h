// HTTPS GET through libcurl's multi interface, driven from the frame loop.
//
//   CurlHttpClient http;                       // system CA bundle
//   http.SetCaFile("/path/ca.pem");            // optional: trust this bundle instead
//   scene.AddFramePoller([&http] { http.Poll(); });
//
// Poll() never blocks: it moves every transfer on and completes the finished
// ones on the calling (frame) thread. The peer certificate and host name are
// always verified; only https is spoken, redirects included. An answer over
// 1 MiB is cut off as a network error. A server that never answers leaves the
// request pending (only connecting has a time limit).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/services/HttpClient.h"

class CurlHttpClient : public IHttpClient {
  public:
    static constexpr long kConnectTimeoutSeconds = 20;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void SetCaFile(std::string caFile) { _caFile = std::move(caFile); }

    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    void Poll() override;
    size_t PendingCount() const { return _transfers.size(); }

  private:
    struct Transfer;
    void Finish(void* easy, int result);

    void* _multi = nullptr;  // CURLM*, kept opaque so no curl header leaks out
    std::string _caFile;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;  // by CURL* handle
};
