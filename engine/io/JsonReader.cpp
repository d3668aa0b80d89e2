/*
 * Walks a parsed JSON document through small read-only views that share one fault string. The
 * document and that string live only as long as the callback in parse, so a reader must not be
 * kept beyond it. Lookups hand out child readers, getters turn a reader into a value, and both
 * report a wrong type through require. An absent value is a null pointer, which they answer
 * without noting a fault, so lookups can be chained unchecked.
 */
#include "engine/io/JsonReader.h"

#include "engine/io/JsonDocument.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace nivaro {
namespace {

constexpr float largestNumber = 1e6f;

} // namespace

std::string JsonReader::parse(std::string_view bytes, const std::function<void(const JsonReader&)>& read) {
    rapidjson::Document document;
    std::string fault = parseJson(bytes, document);
    if (fault.empty())
        read(JsonReader(&document, "the file", &fault));
    return fault;
}

// Only the first failure is written, since later ones may just follow from it. The message names
// this reader's key, as in "size must be a list".
bool JsonReader::require(bool condition, std::string_view expectation) const {
    if (!condition && fault->empty())
        *fault = fmt::format("{} must be {}", key_, expectation);
    return condition;
}

bool JsonReader::isList() const {
    return value && value->IsArray();
}

JsonReader JsonReader::operator[](const char* key) const {
    if (!value || !require(value->IsObject(), "an object"))
        return {nullptr, key, fault};
    const auto found = value->FindMember(key);
    return {found == value->MemberEnd() ? nullptr : &found->value, key, fault};
}

std::vector<JsonReader> JsonReader::items() const {
    std::vector<JsonReader> list;
    if (value && require(value->IsArray(), "a list"))
        for (const auto& item : value->GetArray())
            list.push_back({&item, key_, fault});
    return list;
}

std::vector<JsonReader> JsonReader::oneOrMany() const {
    return !value || isList() ? items() : std::vector{*this};
}

std::vector<JsonReader> JsonReader::members() const {
    std::vector<JsonReader> list;
    if (value && require(value->IsObject(), "an object"))
        for (const auto& member : value->GetObject())
            list.push_back({&member.value, {member.name.GetString(), member.name.GetStringLength()}, fault});
    return list;
}

float JsonReader::number(float fallback) const {
    return number(fallback, -largestNumber, largestNumber);
}

float JsonReader::number(float fallback, float lowest, float highest) const {
    if (!value)
        return fallback;
    // The range is checked as a double, before the cast can round. A number outside it is not
    // clamped but gives the fallback, which is not checked itself.
    if (value->IsNumber() && value->GetDouble() >= lowest && value->GetDouble() <= highest)
        return static_cast<float>(value->GetDouble());
    require(false, fmt::format("a number from {} to {}", lowest, highest));
    return fallback;
}

bool JsonReader::flag(bool fallback) const {
    return value && require(value->IsBool(), "true or false") ? value->GetBool() : fallback;
}

std::string JsonReader::text() const {
    return value && require(value->IsString(), "a text") ? value->GetString() : "";
}

Vec2 JsonReader::pair(Vec2 fallback) const {
    const auto list = items();
    // If the value is no list, items has already noted that, and the size check merely selects the
    // fallback.
    return value && require(list.size() == 2, "two numbers") ? Vec2{list[0].number(), list[1].number()} : fallback;
}

Vec2 JsonReader::numberOrPair(Vec2 fallback) const {
    return !value || isList() ? pair(fallback) : Vec2{number(), number()};
}

Color JsonReader::color(Color fallback) const {
    if (!value)
        return fallback;
    std::vector<int> channels;
    if (isList()) {
        for (const JsonReader& item : items())
            channels.push_back(static_cast<int>(item.number(0, 0, 255)));
    } else if (const std::string hex = text(); hex.starts_with('#') && hex.size() % 2 == 1) {
        // The odd length leaves whole pairs after the '#': "#ff8000" becomes 255, 128, 0.
        for (const char* digits = hex.data() + 1; *digits; digits += 2) {
            unsigned channel = 0;
            // Parsing stops at the first character that is no hex digit, so a pair passes only if
            // both are.
            require(std::from_chars(digits, digits + 2, channel, 16).ptr == digits + 2, "a colour");
            channels.push_back(static_cast<int>(channel));
        }
    }
    if (!require(channels.size() == 3 || channels.size() == 4, "a colour"))
        return fallback;
    // Opaque alpha for three channels; after four it is a fifth entry that the answer leaves out.
    channels.push_back(255);
    return {channels[0], channels[1], channels[2], channels[3]};
}

int JsonReader::choice(std::initializer_list<std::string_view> names) const {
    // An absent value, a wrong type and an unknown name all end as 0, the first name; the last two
    // also note a fault.
    const auto found = std::find(names.begin(), names.end(), text());
    return value && require(found != names.end(), "a known name") ? static_cast<int>(found - names.begin()) : 0;
}

void JsonReader::allowOnly(std::initializer_list<std::string_view> keys) const {
    // Asked of the member, not of this reader, so that the message names the unknown key.
    for (const JsonReader& member : members())
        member.require(std::find(keys.begin(), keys.end(), member.key()) != keys.end(), "a known key");
}

} // namespace nivaro
