#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace nivaro {

struct HttpResponse;

/// The JSON envelope that the servers answer with. A failed, damaged or oddly typed reply just lacks things.
struct ServerReply {
    /// An element of "msg". One that is not an object has no members.
    struct Entry {
        bool has(const std::string& key) const { return members.contains(key); }
        /// Present only for a member of that type.
        std::optional<std::string> text(const std::string& key) const;
        std::optional<std::int64_t> integer(const std::string& key) const;
        /// An integer, or the one that a text starts with.
        std::optional<int> number(const std::string& key) const;

        std::map<std::string, std::variant<std::monostate, std::string, std::int64_t>> members;
    };

    explicit ServerReply(const HttpResponse& response);

    /// Whether "ret", if it is there, is 0.
    bool isSuccess() const { return isObject && (!root.has("ret") || root.integer("ret") == 0); }
    /// Whether it is a success that answers this request and has a "msg" array.
    bool answers(int requestId) const { return isSuccess() && root.number("id") == requestId && hasMessages; }

    bool isObject = false;
    bool hasMessages = false;
    Entry root;
    std::vector<Entry> messages;
};

} // namespace nivaro
