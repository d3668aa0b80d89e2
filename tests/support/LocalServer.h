/*
 * Stands in for a web server within the test's own thread. The system queues connections on the
 * listening socket, so a client can connect before `answer` accepts it, replies and collects the
 * request.
 */
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace nivaro {

/// Listens on the loopback interface. Connections wait unanswered until `answer` is called.
class LocalServer {
public:
    // No port is given, so the system picks a free one and `getsockname` reads it back for `host`
    // and `url`.
    LocalServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        url = "http://" + host + "/Network.php";
        // Keeps clients that honour this variable from sending loopback calls through a proxy; it
        // stays set for the process.
        setenv("no_proxy", "127.0.0.1", 1);
    }
    ~LocalServer() { close(listener); }

    /// Answers the next connection and returns all that the client sent.
    std::string answer(int status, const std::string& body) const {
        pollfd waiting{.fd = listener, .events = POLLIN};
        if (poll(&waiting, 1, 10000) != 1)
            return "nobody called";
        const int client = accept(listener, nullptr, nullptr);
        const std::string reply =
            "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        // Replies before reading, because the loop below ends only when the client closes its side
        // or the read fails.
        send(client, (reply + body).data(), reply.size() + body.size(), MSG_NOSIGNAL);
        std::string request;
        for (char byte = 0; recv(client, &byte, 1, 0) == 1;)
            request += byte;
        close(client);
        return request;
    }

    /// With its port.
    std::string host;
    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
};

} // namespace nivaro
