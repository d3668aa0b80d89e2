#include "game/data/Mode113JsonManager.h"

#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/JsonDocument.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nivaro {
namespace {

constexpr float percent = 0.01f;

/// One row of a table, read field by field. A member of the wrong kind keeps the field's start value and marks
/// the table damaged; an absent member is no fault, since every key but "id" may be left out.
class Row {
public:
    Row(const rapidjson::Value& row, bool& damaged) : row(row), damaged(damaged) {}

    const rapidjson::Value* member(const char* key) const {
        const auto found = row.FindMember(key);
        return found == row.MemberEnd() ? nullptr : &found->value;
    }

    void integer(const char* key, int& field) const {
        if (const rapidjson::Value* value = member(key); value && fits(value->IsNumber()))
            field = whole(*value);
    }

    void channel(const char* key, std::uint8_t& field) const {
        if (const rapidjson::Value* value = member(key); value && fits(value->IsNumber()))
            field = static_cast<std::uint8_t>(whole(*value) & 0xFF);
    }

    /// A text, or a whole number as its decimal text; the text "null" stands for none.
    void text(const char* key, std::string& field) const {
        const rapidjson::Value* value = member(key);
        if (!value)
            return;
        if (value->IsString())
            field = value->GetString();
        else if (fits(value->IsInt()))
            field = std::to_string(value->GetInt());
        if (field == "null")
            field.clear();
    }

    /// Adds the member's share to the threshold before it; an absent share leaves the field at 0.
    void share(const char* key, float& field, float before) const {
        if (const rapidjson::Value* value = member(key); value && fits(value->IsNumber()))
            field = before + static_cast<float>(whole(*value)) * percent;
    }

private:
    bool fits(bool kind) const {
        damaged = damaged || !kind;
        return kind;
    }

    /// Fractions lose their fractional part; numbers beyond an int stop at its ends.
    static int whole(const rapidjson::Value& value) {
        using Limits = std::numeric_limits<int>;
        if (value.IsInt())
            return value.GetInt();
        return static_cast<int>(
            std::clamp(std::trunc(value.GetDouble()), double{Limits::min()}, double{Limits::max()}));
    }

    const rapidjson::Value& row;
    bool& damaged;
};

/// Fills `map` from the rows of the file at `path`, each read by `read(row, record)`. Rows without a numeric "id" are
/// skipped as the tables' way of leaving a row out, not as damage; a later row replaces an earlier one of the same id.
template <class Record, class Read>
void readTable(const std::string& path, std::map<int, Record>& map, Read read) {
    const auto bytes = files().readResource(path);
    if (!bytes)
        return;
    rapidjson::Document document;
    bool damaged = !parseJson(*bytes, document).empty() || !document.IsArray();
    if (!damaged) {
        for (const rapidjson::Value& element : document.GetArray()) {
            if (!element.IsObject()) {
                damaged = true;
                continue;
            }
            const Row row(element, damaged);
            if (const rapidjson::Value* id = row.member("id"); !id || !id->IsNumber())
                continue;
            Record record;
            row.integer("id", record.id);
            read(row, record);
            map[record.id] = std::move(record);
        }
    }
    if (damaged)
        files().reportMissing(path);
}

} // namespace

Mode113JsonManager& Mode113JsonManager::getInstance() {
    return service<Mode113JsonManager>();
}

bool Mode113JsonManager::init(const std::string& folder) {
    readKORVA(folder);
    readKORVARes(folder);
    readKORVABallRes(folder);
    readKORVARate(folder);
    return true;
}

void Mode113JsonManager::readKORVA(const std::string& folder) {
    readTable(folder + "KORVA.json", colorMap, [](const Row& row, DataKORVA& pair) {
        row.channel("red1", pair.color1.r);
        row.channel("green1", pair.color1.g);
        row.channel("blue1", pair.color1.b);
        row.channel("red2", pair.color2.r);
        row.channel("green2", pair.color2.g);
        row.channel("blue2", pair.color2.b);
    });
}

void Mode113JsonManager::readKORVARes(const std::string& folder) {
    readTable(folder + "KORVA_art.json", artMap, [](const Row& row, DataKORVARes& art) {
        row.text("normal", art.normal);
        row.text("special", art.special);
    });
}

void Mode113JsonManager::readKORVABallRes(const std::string& folder) {
    readTable(folder + "KORVA_point.json", ballMap, [](const Row& row, DataKORVABallRes& ball) {
        row.text("name", ball.name);
        row.integer("point", ball.point);
        row.text("tailing", ball.tailing);
    });
}

void Mode113JsonManager::readKORVARate(const std::string& folder) {
    readTable(folder + "KORVA_rate.json", rateMap, [](const Row& row, DataKORVARate& rate) {
        row.integer("min", rate.min);
        row.integer("max", rate.max);
        row.share("empty", rate.empty, 0);
        row.share("coin", rate.coin, rate.empty);
        row.share("triangle", rate.triangle, rate.coin);
        row.share("block", rate.block, rate.triangle);
    });
}

} // namespace nivaro
