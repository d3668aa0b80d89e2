/*
 * Streams one JSON object straight into a string buffer, so keys appear in the order of the calls
 * and nothing can be taken back. put() writes a key and then picks a write() overload by the
 * value's type; variants and lists come back to the same overloads for what they hold. finish()
 * closes the object and has to be the last call.
 */
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <concepts>
#include <ranges>
#include <string>
#include <variant>

namespace nivaro {

/// One line of JSON, written as it goes: an object that opens with "ok".
class Answer {
public:
    explicit Answer(bool ok) {
        writer.StartObject();
        put("ok", ok);
    }

    /// Takes flags, numbers, texts, null, variants and lists of these.
    template <class Value>
    void put(const char* key, const Value& value) {
        writer.Key(key);
        write(value);
    }

    /// A list of objects, whose members `describe` puts.
    template <class Items, class Describe>
    void putObjects(const char* key, const Items& items, Describe describe) {
        // The describer gets the item alone and must put through this same Answer, whose keys land
        // in the object now open.
        writer.Key(key);
        writer.StartArray();
        for (const auto& item : items) {
            writer.StartObject();
            describe(item);
            writer.EndObject();
        }
        writer.EndArray();
    }

    std::string finish() {
        writer.EndObject();
        return buffer.GetString();
    }

private:
    void write(std::nullptr_t) { writer.Null(); }
    void write(bool value) { writer.Bool(value); }
    void write(std::integral auto value) { writer.Int64(static_cast<std::int64_t>(value)); }
    void write(float value);
    void write(const char* text) { writer.String(text); }
    void write(const std::string& text) { writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size())); }

    template <class... Kinds>
    void write(const std::variant<Kinds...>& value) {
        std::visit([this](const auto& held) { this->write(held); }, value);
    }

    // A std::string is a range too, but its plain overload is preferred to this template.
    void write(const std::ranges::range auto& items) {
        writer.StartArray();
        for (const auto& item : items)
            write(item);
        writer.EndArray();
    }

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

} // namespace nivaro
