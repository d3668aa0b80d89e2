#include "engine/io/HttpClient.h"

#include "engine/core/MainThread.h"
#include "engine/core/Services.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <utility>

namespace nivaro {
namespace {

using testing::HasSubstr;

/// Listens on the loopback interface. Connections wait unanswered until `answer` is called.
class LocalServer {
public:
    LocalServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/Network.php";
    }
    ~LocalServer() { close(listener); }

    /// Answers the next connection and returns all that the client sent.
    std::string answer(int status, const std::string& body) const {
        const int client = accept(listener, nullptr, nullptr);
        const std::string reply =
            "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        send(client, (reply + body).data(), reply.size() + body.size(), MSG_NOSIGNAL);
        std::string request;
        for (char byte = 0; recv(client, &byte, 1, 0) == 1;)
            request += byte;
        close(client);
        return request;
    }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
};

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        setenv("no_proxy", "127.0.0.1", 1);
        httpClient().setTransport(sendOverNetwork);
    }

    void send(HttpRequest request) {
        httpClient().send(std::move(request), [this](const HttpResponse& response) { responses.push_back(response); });
    }

    HttpResponse onlyResponse() {
        waitForWorkers();
        EXPECT_TRUE(responses.empty()) << "called back off the engine's thread";
        runQueuedFunctions();
        EXPECT_EQ(responses.size(), 1u);
        return std::exchange(responses, {}).at(0);
    }

    ServiceScope scope;
    LocalServer server;
    std::vector<HttpResponse> responses;
};

TEST_F(HttpClientTest, PostsAFormAndDeliversTheReply) {
    send({.url = server.url, .method = HttpMethod::post, .body = "id=1&sign=ab"});
    const std::string request = server.answer(200, "{}");
    EXPECT_THAT(request, testing::StartsWith("POST /Network.php"));
    EXPECT_THAT(request, testing::EndsWith("\r\n\r\nid=1&sign=ab"));
    const HttpResponse response = onlyResponse();
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, "{}");
}

TEST_F(HttpClientTest, EveryKindOfFailureGivesOneFailedResponse) {
    send({.url = server.url});
    server.answer(500, "oops");
    EXPECT_FALSE(onlyResponse().succeeded);

    send({.url = server.url, .maxReplyBytes = 10});
    server.answer(200, std::string(11, 'x'));
    EXPECT_THAT(onlyResponse().error, HasSubstr("too long"));

    send({.url = "file:///etc/passwd"});
    EXPECT_THAT(onlyResponse().error, HasSubstr("protocol"));

    send({.url = server.url, .timeoutMilliseconds = 50});
    EXPECT_THAT(onlyResponse().error, HasSubstr("Timeout"));

    send({.url = server.url});
    httpClient().cancelAll();
    EXPECT_THAT(onlyResponse().error, HasSubstr("aborted"));

    httpClient().setTransport(nullptr);
    send({.url = server.url});
    EXPECT_EQ(onlyResponse().error, "no network");
}

} // namespace
} // namespace nivaro
