#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace nivaro {

enum class HttpMethod { get, post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::get;
    /// Posted as a form.
    std::string body;
    int timeoutMilliseconds = 15000;
    std::size_t maxReplyBytes = std::size_t{8} << 20;
};

struct HttpResponse {
    /// The whole reply arrived, with a status from 200 to 299.
    bool succeeded = false;
    int status = 0;
    std::string body;
    std::string error;
};

/// Carries out one request, on a worker thread, and gives up soon after `cancelled` turns true.
using HttpTransport = std::function<HttpResponse(const HttpRequest& request, const std::atomic<bool>& cancelled)>;

/// The transport that really goes out, by http or https.
HttpResponse sendOverNetwork(const HttpRequest& request, const std::atomic<bool>& cancelled);

/// Sends requests without holding up the game. Until it is given a transport, every request fails as if offline.
class HttpClient {
public:
    ~HttpClient() { cancelAll(); }

    void setTransport(HttpTransport replacement) { transport = std::move(replacement); }

    /// `onResponse` is called exactly once, on the engine's thread, and never inside this call.
    void send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse);

    /// Makes the requests under way fail early.
    void cancelAll();

private:
    HttpTransport transport;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>();
};

HttpClient& httpClient();

} // namespace nivaro
