/*
 * Copies an HTTP response's JSON into plain maps, so that nothing refers to the parsed document
 * afterwards. The constructor fills `root` and `messages`, and the typed getters answer nothing
 * for a missing or differently typed member.
 */
#include "game/bridge/ServerReply.h"

#include "engine/io/HttpClient.h"
#include "engine/io/JsonDocument.h"
#include "game/data/Fields.h"

#include <utility>

namespace nivaro {
namespace {

std::string textOf(const rapidjson::Value& value) {
    // The explicit length keeps text that contains a NUL whole.
    return {value.GetString(), value.GetStringLength()};
}

ServerReply::Entry entryOf(const rapidjson::Value& element) {
    ServerReply::Entry entry;
    if (!element.IsObject())
        return entry;
    for (const auto& [name, value] : element.GetObject()) {
        // Created before the type is known, so a null, a fraction or an array is present but holds
        // no value. A "ret" of null or "0" therefore counts as there but not 0, and `isSuccess` is
        // false.
        auto& member = entry.members[textOf(name)];
        if (value.IsString())
            member = textOf(value);
        else if (value.IsInt64())
            member = value.GetInt64();
    }
    return entry;
}

template <class Type>
std::optional<Type> memberAs(const ServerReply::Entry& entry, const std::string& key) {
    const auto found = entry.members.find(key);
    if (found == entry.members.end() || !std::holds_alternative<Type>(found->second))
        return {};
    return std::get<Type>(found->second);
}

} // namespace

std::optional<std::string> ServerReply::Entry::text(const std::string& key) const {
    return memberAs<std::string>(*this, key);
}

std::optional<std::int64_t> ServerReply::Entry::integer(const std::string& key) const {
    return memberAs<std::int64_t>(*this, key);
}

std::optional<int> ServerReply::Entry::number(const std::string& key) const {
    // A text decides the result alone. An integer that does not fit an int, such as 3000000000,
    // gives nothing rather than a wrapped value.
    if (const auto digits = text(key))
        return leadingInt(*digits);
    if (const auto value = integer(key); value && std::in_range<int>(*value))
        return static_cast<int>(*value);
    return {};
}

ServerReply::ServerReply(const HttpResponse& response) {
    // Leaving early keeps `isObject` and `hasMessages` false, so `isSuccess` and `answers` are
    // false too.
    if (!response.succeeded)
        return;
    rapidjson::Document document;
    parseJson(response.body, document);
    isObject = document.IsObject();
    if (!isObject)
        return;
    root = entryOf(document);
    // The member has to be looked for first, since RapidJSON's `[]` asserts on a missing name.
    hasMessages = document.HasMember("msg") && document["msg"].IsArray();
    if (hasMessages)
        for (const auto& element : document["msg"].GetArray())
            messages.push_back(entryOf(element));
}

} // namespace nivaro
