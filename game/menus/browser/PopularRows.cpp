/*
 * Turns a list of popular entries into six rows, filling each place from the list, or from that
 * place's default when the entry cannot be resolved. A shorter list leaves the last rows
 * value-initialized, and a longer one is cut.
 */
#include "game/menus/browser/PopularRows.h"

#include "game/bridge/Http.h"
#include "game/data/DataConfig.h"
#include "game/data/Date.h"
#include "game/data/ModeConfig.h"

#include <optional>

namespace nivaro {

namespace {

std::optional<maxGameTimes> rowFor(int dataID, bool isNew) {
    const DATA_DATA_STRUCT* entry = Date::GetInstance().find(dataID);
    if (!entry || !ModeConfig::GetInstance().regularEntries().contains(entry->record->gameID))
        return std::nullopt;
    return maxGameTimes{.gameID = entry->record->gameID, .modeID = entry->record->modeID, .isUpdate = isNew};
}

// Gives an empty row when the place lies beyond the table or its default cannot be resolved
// either.
maxGameTimes defaultRow(std::size_t place) {
    const auto& slots = DataConfig::getInstance().popularSlots.rows();
    return place < slots.size() ? rowFor(slots[place].defaultDataID, false).value_or(maxGameTimes{}) : maxGameTimes{};
}

} // namespace

PopularRows initPopularData() {
    const Http& server = Http::getInstance();
    const auto& list = server.isPopularReceived() ? server.popularEntries() : PopularJson::getInstance().slots;
    PopularRows rows{};
    std::size_t place = 0;
    for (const auto& [id, entry] : list) {
        if (place == rows.size())
            break;
        // The entry's gameID is looked up as a data ID here; the row gets the gameID of the record
        // found.
        rows[place] = rowFor(entry.gameID, entry.isNew != 0).value_or(defaultRow(place));
        ++place;
    }
    return rows;
}

} // namespace nivaro
