/*
 * Reads the levels of one JSON file into a map by id. The text comes from AESFile, must parse to
 * an array of objects, and each object becomes a level with a limit chosen by its type and a list
 * of points. Repeated loads add to the same map, where a later level replaces an earlier one of
 * the same id.
 */
#include "game/data/Mode103Json.h"

#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/JsonDocument.h"
#include "game/data/AESFile.h"
#include "game/data/Fields.h"

#include <algorithm>
#include <limits>

namespace nivaro {
namespace {

constexpr int pointKeys = 30;
// Pairs of level type and limit; a type that is not listed gets `otherLimit`.
constexpr std::pair<int, int> limitsByType[] = {{5, 20}, {6, 30}, {7, 50}, {8, 100}, {9, 150}, {10, 200}};
constexpr int otherLimit = 240;

int intMember(const rapidjson::Value& level, const char* name) {
    using Limits = std::numeric_limits<int>;
    const auto member = level.FindMember(name);
    if (member == level.MemberEnd() || !member->value.IsNumber())
        return 0;
    // Clamping comes before the cast because converting a double outside the int range is
    // undefined. Fractions are cut off, so 3.9 gives 3.
    return static_cast<int>(std::clamp<double>(member->value.GetDouble(), Limits::min(), Limits::max()));
}

// The view points into the JSON document and must not outlive it.
std::string_view textMember(const rapidjson::Value& level, const std::string& name) {
    const auto member = level.FindMember(name.c_str());
    return member != level.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

structMode103Data readLevel(const rapidjson::Value& source) {
    structMode103Data level{.id = intMember(source, "id"),
                            .type = intMember(source, "type"),
                            .score = intMember(source, "score"),
                            .limit = otherLimit};
    for (const auto& [type, limit] : limitsByType)
        if (type == level.type)
            level.limit = limit;

    // Points are numbered in twos: "point1" and "point2" get pair 0, "point3" and "point4" pair 1.
    // The number advances after an even key that holds a point.
    int pair = 0;
    for (int key = 1; key <= pointKeys; ++key) {
        const auto numbers = splitList(textMember(source, "point" + std::to_string(key)));
        if (numbers.empty())
            continue;
        // "3|7" gives the point (3, 7), and a lone "3" gives (3, 0).
        level.points.emplace_back(leadingInt(numbers[0]), numbers.size() > 1 ? leadingInt(numbers[1]) : 0);
        level.pairIndex.push_back(pair);
        if (key % 2 == 0)
            ++pair;
    }
    return level;
}

} // namespace

Mode103Json& Mode103Json::getInstance() {
    return service<Mode103Json>();
}

bool Mode103Json::loadJson(const std::string& folder) {
    const std::string path = folder + "Mode103.json";
    const auto text = AESFile::getFileData(path);
    if (!text)
        return false;
    // Only a file that was read but has the wrong shape is reported here; an unreadable one has
    // already returned false.
    if (!readLevels(*text)) {
        files().reportMissing(path);
        return false;
    }
    return true;
}

bool Mode103Json::readLevels(const std::string& text) {
    rapidjson::Document document;
    parseJson(text, document);
    if (!document.IsArray())
        return false;
    for (const rapidjson::Value& source : document.GetArray()) {
        // Levels stored before the bad element stay in the map, although the result is false.
        if (!source.IsObject() || !source.HasMember("id"))
            return false;
        const structMode103Data level = readLevel(source);
        levels_[level.id] = level;
    }
    return true;
}

} // namespace nivaro
