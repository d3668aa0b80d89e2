/*
 * Loads the classic game's tables from one language's folder into maps and lists while the object
 * is being built. Each `read` method names a file and the key that its rows must have as a number,
 * `readTable` walks the array, and `Row` turns loosely typed members into ints and texts. Rows
 * without that number are skipped. In the maps a repeated key replaces the earlier row.
 */
#include "game/classic/JsonManager.h"

#include "engine/core/Services.h"
#include "engine/io/JsonDocument.h"
#include "engine/io/Language.h"
#include "game/data/AESFile.h"

#include <algorithm>
#include <limits>

namespace nivaro {

namespace {

/// One element of a table. A missing value, or one of the wrong type, reads as 0 or as an empty text.
class Row {
public:
    // Keeps a reference into the document that `readTable` owns, so a row must not outlive the
    // `store` call it is passed to.
    Row(const rapidjson::Value& element, int position) : position(position), element(element) {}

    bool hasNumber(const char* key) const { return find(key) && find(key)->IsNumber(); }

    /// A fraction is cut towards zero, and a number too large for an int becomes the nearest one.
    int number(const char* key) const {
        using Limits = std::numeric_limits<int>;
        // Casting a double that an int cannot hold is undefined, hence the clamp first: 3e9 gives
        // 2147483647, and -2.9 gives -2.
        return hasNumber(key)
                   ? static_cast<int>(std::clamp<double>(find(key)->GetDouble(), Limits::min(), Limits::max()))
                   : 0;
    }

    std::string text(const char* key) const {
        const rapidjson::Value* value = find(key);
        // Tables may write a text as a bare number, so 7 reads as "7". A fraction, or an integer
        // beyond 32 bits, reads as empty, and so does the literal text "null".
        if (value && value->IsInt())
            return std::to_string(value->GetInt());
        return value && value->IsString() && *value != "null" ? value->GetString() : "";
    }

    const int position;

private:
    const rapidjson::Value* find(const char* key) const {
        // `FindMember` may only be called on an object, and an array element can be anything.
        if (!element.IsObject())
            return nullptr;
        const auto member = element.FindMember(key);
        return member == element.MemberEnd() ? nullptr : &member->value;
    }

    const rapidjson::Value& element;
};

/// Hands `store` every element of the file's array that has a number under `key`.
template <class Store>
void readTable(const std::string& path, const char* key, Store store) {
    rapidjson::Document document;
    // A file that cannot be read is parsed as empty text, which yields no array, so the table
    // stays as it was.
    parseJson(AESFile::getFileData(path).value_or(""), document);
    if (!document.IsArray())
        return;
    int position = 0;
    for (const rapidjson::Value& element : document.GetArray()) {
        // The position advances for skipped elements too. If the middle one of three lacks the
        // number, the others keep positions 0 and 2.
        if (const Row row(element, position++); row.hasNumber(key))
            store(row);
    }
}

} // namespace

const JsonManager& JsonManager::getInstance() {
    return service<JsonManager>();
}

JsonManager::JsonManager() : JsonManager(localized("Duskpad2Res/English_Json/", "Duskpad2Res/Chinese_Json/")) {}

// Here the folder is the caller's choice, but `isChinese` still follows the device, so the two can
// differ.
JsonManager::JsonManager(std::string tableFolder) : folder(std::move(tableFolder)), isChinese(nivaro::isChinese()) {
    readConfigure();
    readExchange();
    readGrade();
    readInit();
    readMusic();
    readShopHp();
    readText();
    readClick();
}

void JsonManager::readConfigure() {
    readTable(folder + "Configure.json", "ID", [this](const Row& row) {
        const DataConfigure stage{.ID = row.number("ID"),
                                  .MusicID = row.number("MusicID"),
                                  .Num = row.number("Num"),
                                  .Limit = row.number("Limit"),
                                  .Exp = row.number("Exp"),
                                  .ExtraExp = row.number("ExtraExp"),
                                  .Gold = row.number("Gold"),
                                  .ExtraGold = row.number("ExtraGold"),
                                  .MaxPoint = row.number("MaxPoint"),
                                  .Type = row.number("Type"),
                                  .New = row.number("New")};
        // A missing `Type` reads as 0 and so lands in this list as well.
        if (stage.Type != 1)
            secondStages.push_back(stage);
        // The lists keep the file's order and any repeated ID, while `stageMap` keeps just the
        // last stage of an ID.
        stages.push_back(stage);
        stageMap[stage.ID] = stage;
    });
}

void JsonManager::readExchange() {
    readTable(folder + "Exchange.json", "id", [this](const Row& row) {
        // Filled by position, in the order in which `DataExchange` declares its fields.
        exchanges[row.number("id")] = {row.number("id"), row.number("gold"), row.number("gem")};
    });
}

void JsonManager::readGrade() {
    readTable(folder + "Grade.json", "Level", [this](const Row& row) {
        grades[row.number("Level")] = {.Level = row.number("Level"),
                                       .Icon = row.text("Icon"),
                                       .Res = row.text("Res"),
                                       .Exp = row.number("Exp"),
                                       .HP = row.number("HP"),
                                       .Reward_type = row.number("Reward_type"),
                                       .Reward = row.number("Reward")};
    });
}

void JsonManager::readInit() {
    readTable(folder + "Initialize.json", "ID", [this](const Row& row) {
        // `DataManager` looks its two starting values up by this ID.
        initialValues[row.number("ID")] = {row.number("ID"), row.text("name"), row.number("Value")};
    });
}

void JsonManager::readMusic() {
    readTable(folder + "Music.json", "MusicID", [this](const Row& row) {
        songs[row.number("MusicID")] = {.MusicID = row.number("MusicID"),
                                        .Name = row.text("Name"),
                                        .Author = row.text("Author"),
                                        .Difficulty = row.number("Difficulty"),
                                        .PianoSpectrum = row.text("PianoSpectrum"),
                                        .Speed = row.number("Speed"),
                                        .NoteNum = row.number("NoteNum"),
                                        .NormalNum = row.number("NormalNum"),
                                        .stars = {row.number("Star_1"), row.number("Star_2"), row.number("Star_3"),
                                                  row.number("Star_4"), row.number("Star_5"), row.number("Star_6")},
                                        .Loop_up = row.number("Loop_up")};
    });
}

void JsonManager::readShopHp() {
    readTable(folder + "Shop_Hp.json", "Hp", [this](const Row& row) {
        // Keyed by position and not by `Hp`, so two offers of the same size both stay.
        heartShop[row.position] = {row.position, row.number("Hp"), row.number("Price")};
    });
}

void JsonManager::readText() {
    readTable(folder + "Text.json", "ID", [this](const Row& row) {
        texts[row.number("ID")] = {row.number("ID"), row.text("Text")};
    });
}

void JsonManager::readClick() {
    // A list, so the file's order and repeated sounds are kept.
    readTable(folder + "Click.json", "sound_id", [this](const Row& row) { clicks.push_back(row.number("sound_id")); });
}

} // namespace nivaro
