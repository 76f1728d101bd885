/*
 * Get keeps a shared request in a list and hands the same object to the caller; Respond later
 * takes it out and completes it, so the result shows through the caller's own pointer.
 */
#include "platform/services/FakeHttpClient.h"

#include <algorithm>

std::shared_ptr<HttpRequest> FakeHttpClient::Get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>(url);
    _requestedUrls.push_back(url);
    // A request with an empty URL is recorded but never becomes pending, so no Respond can reach
    // it.
    if (url.empty())
        request->CompleteWithNetworkError("no host set");
    else
        _pending.push_back(request);
    return request;
}

bool FakeHttpClient::Matches(const std::string& url, const std::string& urlPrefixOrKind) {
    if (urlPrefixOrKind == "config") return url.find("/Verdanta/") != std::string::npos;
    if (urlPrefixOrKind == "region") return url.find("/ip2Region") != std::string::npos;
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    return url.rfind(urlPrefixOrKind, 0) == 0;
}

bool FakeHttpClient::Respond(const std::string& urlPrefixOrKind, long status,
                             const std::string& body) {
    const auto it = std::find_if(_pending.begin(), _pending.end(),
                                 [&](const auto& r) { return Matches(r->url(), urlPrefixOrKind); });
    if (it == _pending.end()) return false;
    // This copy keeps the request alive once erase drops the list's reference and invalidates the
    // iterator.
    const std::shared_ptr<HttpRequest> request = *it;
    _pending.erase(it);
    if (status == 0)
        request->CompleteWithNetworkError(body.empty() ? "network error" : body);
    else if (body.size() > kMaxBodyBytes)
        request->CompleteWithNetworkError("answer larger than 1 MiB");
    else
        request->CompleteWithAnswer(status, body);
    return true;
}

size_t FakeHttpClient::PendingCount() const {
    return _pending.size();
}
