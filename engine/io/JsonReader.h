#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <rapidjson/fwd.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace nivaro {

/// One value of a JSON file that is being checked as it is read. Reading it as what it is not notes the fault and
/// gives a harmless answer, so a parser reads on and asks once at the end. An absent value gives the fallback.
class JsonReader {
public:
    /// Hands `read` the root. The answer is the first fault, or empty.
    static std::string parse(std::string_view bytes, const std::function<void(const JsonReader&)>& read);

    explicit operator bool() const { return value != nullptr; }
    bool isList() const;
    JsonReader operator[](const char* key) const;
    std::vector<JsonReader> items() const;
    /// The items of a list, or else the value by itself.
    std::vector<JsonReader> oneOrMany() const;
    std::vector<JsonReader> members() const;
    /// The key that it, or the list that it is in, stands under.
    std::string_view key() const { return key_; }

    /// No larger than a million either way.
    float number(float fallback = 0) const;
    float number(float fallback, float lowest, float highest) const;
    bool flag(bool fallback = false) const;
    std::string text() const;
    Vec2 pair(Vec2 fallback = {}) const;
    /// A single number stands for both.
    Vec2 numberOrPair(Vec2 fallback = {}) const;
    /// "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
    Color color(Color fallback = colors::white) const;
    /// The index of the name that it is; 0 when absent.
    int choice(std::initializer_list<std::string_view> names) const;

    void allowOnly(std::initializer_list<std::string_view> keys) const;
    /// Notes the fault unless the condition holds, and answers the condition.
    bool require(bool condition, std::string_view expectation) const;

private:
    JsonReader(const rapidjson::Value* value, std::string_view key, std::string* fault)
        : value(value), key_(key), fault(fault) {}

    const rapidjson::Value* value;
    std::string_view key_;
    std::string* fault;
};

/// What a parser made of a file, or why it is damaged.
template <class Data>
struct Parsed {
    Data data;
    std::string fault;

    explicit operator bool() const { return fault.empty(); }
};

} // namespace nivaro
