/*
 * Runs HTTPS downloads side by side on one curl multi handle without a thread of its own. Get
 * prepares an easy handle, files it with its Transfer in _transfers and returns a request that is
 * still pending; nothing moves until Poll is called. Poll lets curl work, then passes each
 * finished handle to Finish, which completes the request and frees the handle. A Get that cannot
 * start returns a request already completed with an error.
 */
#include "platform/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

// What one download needs while it runs. Curl holds raw pointers to body and errorText, so a
// Transfer lives on the heap and must outlast its easy handle's use.
struct CurlHttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t bytes = size * count;
    // Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which Finish
    // reports as an oversized answer. A body of exactly kMaxBodyBytes still passes.
    if (body->size() + bytes > IHttpClient::kMaxBodyBytes) return 0;  // aborts the transfer
    body->append(data, bytes);
    return bytes;
}

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    GlobalInitOnce();
    _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("cannot start the HTTP client");
}

CurlHttpClient::~CurlHttpClient() {
    auto* multi = static_cast<CURLM*>(_multi);
    // Each easy handle leaves the multi handle before it is freed, and the multi handle goes last;
    // the Transfers outlive both because the map is destroyed after this body.
    for (auto& [easy, transfer] : _transfers) {
        curl_multi_remove_handle(multi, static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
    }
    curl_multi_cleanup(multi);
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>(url);
    if (url.empty()) {
        request->CompleteWithNetworkError("no host set");
        return request;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        request->CompleteWithNetworkError("cannot start a transfer");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, _caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Keeps curl from using signals for timeouts, which would be unsafe in a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Refuses an answer whose declared length is already too large; WriteBody catches those that
    // declare none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->CompleteWithNetworkError("cannot start a transfer");
        return request;
    }
    // Moving the unique_ptr leaves the Transfer at the same address, so the pointers given to curl
    // above stay valid.
    _transfers.emplace(easy, std::move(transfer));
    return request;
}

void CurlHttpClient::Poll() {
    if (_transfers.empty()) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
    }
}

void CurlHttpClient::Finish(void* handle, int result) {
    auto* easy = static_cast<CURL*>(handle);
    const auto it = _transfers.find(handle);
    // A handle that is not in the map has no request to complete.
    if (it == _transfers.end()) return;
    Transfer& t = *it->second;
    const auto code = static_cast<CURLcode>(result);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        t.request->CompleteWithAnswer(status, std::move(t.body));
    } else if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
        t.request->CompleteWithNetworkError("answer larger than 1 MiB");
    } else {
        // Curl may leave the error buffer empty, so the general text for the code stands in.
        const std::string detail = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        t.request->CompleteWithNetworkError(detail);
    }
    // The handle is detached and freed before the erase, which destroys the buffers it points to
    // and ends the life of t.
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), easy);
    curl_easy_cleanup(easy);
    _transfers.erase(it);
}
