#include "engine/io/HttpClient.h"

#include "engine/core/MainThread.h"
#include "engine/core/Services.h"

#include <curl/curl.h>

namespace nivaro {
namespace {

struct Transfer {
    const HttpRequest& request;
    const std::atomic<bool>& cancelled;
    std::string reply;
};

std::size_t onData(char* data, std::size_t, std::size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (transfer.reply.size() + size > transfer.request.maxReplyBytes)
        return 0;
    transfer.reply.append(data, size);
    return size;
}

int onProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->cancelled ? 1 : 0;
}

void configure(CURL* curl, Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Some addresses come from a server's reply, which must not be able to name a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMilliseconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (request.method == HttpMethod::post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
}

} // namespace

HttpResponse sendOverNetwork(const HttpRequest& request, const std::atomic<bool>& cancelled) {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(ready ? curl_easy_init() : nullptr, curl_easy_cleanup);
    if (!curl)
        return {.error = "the HTTP library cannot start"};

    Transfer transfer{request, cancelled};
    configure(curl.get(), transfer);
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK)
        return {.error = result == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    const bool succeeded = status >= 200 && status <= 299;
    return {succeeded, static_cast<int>(status), std::move(transfer.reply),
            succeeded ? "" : "status " + std::to_string(status)};
}

void HttpClient::send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) {
    runOnWorker([request = std::move(request), onResponse = std::move(onResponse), transport = transport,
                 cancelled = cancelled]() mutable {
        HttpResponse response = transport ? transport(request, *cancelled) : HttpResponse{.error = "no network"};
        if (onResponse)
            runOnMainThread(std::bind_front(std::move(onResponse), std::move(response)));
    });
}

void HttpClient::cancelAll() {
    *cancelled = true;
    cancelled = std::make_shared<std::atomic<bool>>();
}

HttpClient& httpClient() {
    return service<HttpClient>();
}

} // namespace nivaro
