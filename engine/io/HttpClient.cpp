/*
 * Runs HTTP requests on worker threads and brings each response back to the main thread.
 * `HttpClient` hands the request to a replaceable transport, together with a flag that all
 * requests sent since the last cancelling share. The transport here drives libcurl, whose
 * callbacks gather the reply and watch that flag through one `Transfer`.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/LoadedLibrary.h"
#include "engine/core/MainThread.h"
#include "engine/core/Services.h"

#include <curl/curl.h>

namespace nivaro {
namespace {

/// libcurl, loaded at the first request: it brings thirty libraries with it, which would otherwise cost every launch
/// 7 ms and 6 MB.
class Curl {
    // Must stay the first member: members are initialized in order, and the pointers below are
    // looked up in it.
    const LoadedLibrary library{"libcurl.so.4"};

public:
    decltype(&curl_global_init) start = library.find<decltype(curl_global_init)>("curl_global_init");
    decltype(&curl_easy_init) open = library.find<decltype(curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) close = library.find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) set = library.find<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) get = library.find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_perform) perform = library.find<decltype(curl_easy_perform)>("curl_easy_perform");
    decltype(&curl_easy_strerror) describe = library.find<decltype(curl_easy_strerror)>("curl_easy_strerror");
    // Comes last because it calls `start`, and tests it first in case the lookup gave null.
    const bool isReady = start && start(CURL_GLOBAL_DEFAULT) == CURLE_OK;
};

// Borrows the request and the flag, so both must outlive the transfer.
struct Transfer {
    const HttpRequest& request;
    const std::atomic<bool>& cancelled;
    std::string reply;
};

std::size_t onData(char* data, std::size_t, std::size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // Returning less than `size` makes libcurl stop with a write error. At the default limit of
    // 8388608 bytes, a reply of 8388600 can take 8 more but not 9.
    if (transfer.reply.size() + size > transfer.request.maxReplyBytes)
        return 0;
    transfer.reply.append(data, size);
    return size;
}

// A result other than 0 makes libcurl abandon the transfer.
int onProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->cancelled ? 1 : 0;
}

void configure(const Curl& curl, CURL* handle, Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    curl.set(handle, CURLOPT_URL, request.url.c_str());
    // Some addresses come from a server's reply, which must not be able to name a local file.
    curl.set(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.set(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.set(handle, CURLOPT_MAXREDIRS, 5L);
    // Requests run on worker threads, where timeouts by signal would disturb the whole process.
    curl.set(handle, CURLOPT_NOSIGNAL, 1L);
    curl.set(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMilliseconds));
    curl.set(handle, CURLOPT_WRITEFUNCTION, onData);
    curl.set(handle, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl would not call `onProgress`, and cancelling would go unnoticed.
    curl.set(handle, CURLOPT_NOPROGRESS, 0L);
    curl.set(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl.set(handle, CURLOPT_XFERINFODATA, &transfer);
    if (request.method == HttpMethod::post) {
        // libcurl does not copy the body, which must last until `perform` returns. The explicit
        // size lets it contain zero bytes.
        curl.set(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl.set(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
}

} // namespace

HttpResponse sendOverNetwork(const HttpRequest& request, const std::atomic<bool>& cancelled) {
    // Made once, at the first call; a failed start is kept as well.
    static const Curl curl;
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl.isReady ? curl.open() : nullptr, curl.close);
    if (!handle)
        return {.error = "the HTTP library cannot start"};

    Transfer transfer{request, cancelled};
    configure(curl, handle.get(), transfer);
    if (const CURLcode result = curl.perform(handle.get()); result != CURLE_OK)
        return {.error = result == CURLE_WRITE_ERROR ? "the reply is too long" : curl.describe(result)};

    long status = 0;
    curl.get(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // A status such as 404 is no libcurl error: the body is kept, `succeeded` is false and the
    // error is "status 404".
    const bool succeeded = status >= 200 && status <= 299;
    return {succeeded, static_cast<int>(status), std::move(transfer.reply),
            succeeded ? "" : "status " + std::to_string(status)};
}

void HttpClient::send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) {
    // The worker has its own copy of the transport and shares the flag, so it does not touch the
    // client, which may be gone by then. A cancelled request still gets its callback.
    runOnWorker([request = std::move(request), onResponse = std::move(onResponse), transport = transport,
                 cancelled = cancelled]() mutable {
        HttpResponse response = transport ? transport(request, *cancelled) : HttpResponse{.error = "no network"};
        if (onResponse)
            runOnMainThread(std::bind_front(std::move(onResponse), std::move(response)));
    });
}

void HttpClient::cancelAll() {
    *cancelled = true;
    // Requests under way keep the old flag, which stays true; later ones get a new one. Resetting
    // the old flag could let a cancelled request carry on.
    cancelled = std::make_shared<std::atomic<bool>>();
}

HttpClient& httpClient() {
    return service<HttpClient>();
}

} // namespace nivaro
