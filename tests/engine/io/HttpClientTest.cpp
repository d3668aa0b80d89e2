/*
 * Drives the shared HTTP client against a local server and checks what reaches the callback.
 * send() appends each response to a vector; onlyResponse() waits for the workers, checks that
 * nothing was delivered yet, runs the queued functions and takes out the one response. A test
 * therefore sends first, lets the server answer if it should, and collects last.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/MainThread.h"
#include "engine/core/Services.h"
#include "tests/support/LocalServer.h"

#include <gmock/gmock.h>

#include <utility>

namespace nivaro {
namespace {

using testing::HasSubstr;

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() { httpClient().setTransport(sendOverNetwork); }

    void send(HttpRequest request) {
        httpClient().send(std::move(request), [this](const HttpResponse& response) { responses.push_back(response); });
    }

    HttpResponse onlyResponse() {
        waitForWorkers();
        EXPECT_TRUE(responses.empty()) << "called back off the engine's thread";
        runQueuedFunctions();
        EXPECT_EQ(responses.size(), 1u);
        // Emptying the vector lets one test send several requests in turn. If nothing arrived,
        // at(0) throws instead of reading past the end.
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

    // Eleven bytes against a limit of ten: a single byte too many fails the request.
    send({.url = server.url, .maxReplyBytes = 10});
    server.answer(200, std::string(11, 'x'));
    EXPECT_THAT(onlyResponse().error, HasSubstr("too long"));

    send({.url = "file:///etc/passwd"});
    EXPECT_THAT(onlyResponse().error, HasSubstr("protocol"));

    // The server is given no answer here, so only the 50 ms limit ends the request.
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
