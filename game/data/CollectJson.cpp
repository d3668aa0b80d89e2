/*
 * Sorts pointers to the table's themes once, when the object is built, and finds a theme by id.
 * The pointers lead into the rows that DataConfig owns, so they hold only while that table is
 * neither replaced nor destroyed.
 */
#include "game/data/CollectJson.h"

#include "engine/core/Services.h"
#include "game/data/DataConfig.h"
#include "game/themes/ThemeDataManager.h"

#include <algorithm>

namespace nivaro {

const CollectJson& CollectJson::getInstance() {
    return service<CollectJson>();
}

void CollectJson::init() {
    // Among equal sort values the later row comes first.
    for (const tagDataCollect& theme : DataConfig::getInstance().themes.rows())
        ordered_.insert(std::ranges::lower_bound(ordered_, theme.sortValue, {}, &tagDataCollect::sortValue), &theme);
}

const tagDataCollect* CollectJson::getdataByID(int id) const {
    if (const tagDataCollect* theme = DataConfig::getInstance().themes.find(id))
        return theme;
    return ThemeDataManager::getInstance().find(id);
}

} // namespace nivaro
