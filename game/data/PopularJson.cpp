/*
 * Fills the popular list from the table, letting an id stored in the settings replace a row's
 * default. savePopularID writes to the settings alone, so slots shows a saved id only after the
 * next loadJson.
 */
#include "game/data/PopularJson.h"

#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "game/data/DataConfig.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr const char* versionKey = "version_popular";

std::string slotKey(int index) {
    return fmt::format("popular_mode_{}", index);
}

} // namespace

PopularJson& PopularJson::getInstance() {
    return service<PopularJson>();
}

bool PopularJson::loadJson() {
    int index = 0;
    for (const tagDataPopular& record : DataConfig::getInstance().popularSlots.rows()) {
        // Settings are keyed by place and slots by row id, so reordering the table's rows moves
        // the stored ids to other rows. A stored 0 means that the default applies.
        const int received = settings().getInt(slotKey(index));
        slots[record.id] = {.index = index++, .gameID = received != 0 ? received : record.defaultDataID};
    }
    return true;
}

// Known ids are those in slots, so asking twice about the same new id raises newCount twice.
bool PopularJson::comparePopularID(int gameID, int /*index*/) {
    for (const auto& [id, slot] : slots)
        if (slot.gameID == gameID)
            return false;
    isChanged = true;
    ++newCount;
    return true;
}

void PopularJson::savePopularID(int gameID, int index) {
    settings().setInt(slotKey(index), gameID);
}

void PopularJson::setVersiojn(const std::string& version) {
    if (version == settings().getString(versionKey))
        return;
    settings().setString(versionKey, version);
    isChanged = true;
}

} // namespace nivaro
