/*
 * Indexes the reward rows twice: from a text key of game and sub-mode to a row id, and from that
 * id to an entry with the filled help lines. A caller goes through `dataID` and then `find`. The
 * entries point into DataConfig's rows, which must outlive them.
 */
#include "game/data/Date.h"

#include "engine/core/Services.h"
#include "game/data/DataConfig.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

// Game 10001 with mode 2 gives "GAMEID_10001_MODEID_2".
std::string keyOf(int gameID, int modeID) {
    return fmt::format("GAMEID_{}_MODEID_{}", gameID, modeID);
}

} // namespace

const Date& Date::GetInstance() {
    return service<Date>();
}

void Date::init() {
    for (const tagDataDate& record : DataConfig::getInstance().modeData.rows()) {
        DATA_DATA_STRUCT entry{.dataID = record.id, .record = &record};
        for (const BilingualText& line : record.help)
            if (!line.local().empty())
                entry.helpLines.push_back(line.local());
        // Of two rows for one sub-mode, the later one is found.
        idsByKey[keyOf(record.gameID, record.modeID)] = record.id;
        entries_[record.id] = std::move(entry);
    }
}

int Date::dataID(int gameID, int modeID) const {
    const auto found = idsByKey.find(keyOf(gameID, modeID));
    return found == idsByKey.end() ? 0 : found->second;
}

const DATA_DATA_STRUCT* Date::find(int dataID) const {
    const auto found = entries_.find(dataID);
    return found == entries_.end() ? nullptr : &found->second;
}

} // namespace nivaro
