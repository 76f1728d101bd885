/*
 * Get either reports a finished request or parks it in _open, which Poll goes through after the
 * inner client's own Poll.
 */
#include "platform/services/ObservedHttpClient.h"

std::shared_ptr<HttpRequest> ObservedHttpClient::Get(const std::string& url) {
    std::shared_ptr<HttpRequest> request = _inner->Get(url);
    if (request->isDone())
        _observer(*request);
    else
        _open.push_back(request);
    return request;
}

void ObservedHttpClient::Poll() {
    _inner->Poll();
    for (auto it = _open.begin(); it != _open.end();) {
        if ((*it)->isDone()) {
            _observer(**it);
            // erase yields the next element, so only the other branch advances.
            it = _open.erase(it);
        } else {
            ++it;
        }
    }
}
