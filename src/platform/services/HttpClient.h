// HTTP GET for the start-up fetches, behind an interface so that the game runs
// with libcurl, with a fake that answers on command, or with no network.
//
//   std::shared_ptr<HttpRequest> request = client.Get(url);
//   co_await *request;                    // inside a timed sequence
//   if (request->isNetworkError() || request->isHttpError()) ... request->error()
//
// Requests complete on the frame thread: the scene calls Poll() once per frame
// (Scene::AddFramePoller), so a sequence resumes in the same frame stage. An
// empty URL completes at once as a network error ("no host set").
#pragma once

#include <memory>
#include <string>
#include <utility>

class HttpRequest {
  public:
    explicit HttpRequest(std::string url) : _url(std::move(url)) {}

    const std::string& url() const { return _url; }
    bool isDone() const { return _done; }
    bool isNetworkError() const { return _networkError; }
    bool isHttpError() const { return _httpError; }  // the server answered with 400 or more
    long status() const { return _status; }          // 0 until an answer came
    const std::string& body() const { return _body; }
    const std::string& error() const { return _error; }  // empty on success

    // For clients: finish the request once.
    void CompleteWithAnswer(long status, std::string body) {
        if (_done) return;
        _status = status;
        _body = std::move(body);
        _httpError = status >= 400;
        if (_httpError) _error = "HTTP error " + std::to_string(status);
        _done = true;
    }
    void CompleteWithNetworkError(std::string message) {
        if (_done) return;
        _networkError = true;
        _error = std::move(message);
        _done = true;
    }

  private:
    std::string _url;
    bool _done = false;
    bool _networkError = false;
    bool _httpError = false;
    long _status = 0;
    std::string _body;
    std::string _error;
};

class IHttpClient {
  public:
    static constexpr size_t kMaxBodyBytes = 1024 * 1024;  // a larger answer is a network error

    virtual ~IHttpClient() = default;
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url) = 0;
    virtual void Poll() = 0;
};
