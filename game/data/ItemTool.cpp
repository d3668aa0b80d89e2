/*
 * Leads from a theme to the item with its pictures: the theme gives a background item id, which is
 * sought in the fixed table and then among the items built from the player's themes. A newly made
 * theme has no item here until `refreshItemData` runs again.
 */
#include "game/data/ItemTool.h"

#include "engine/core/Services.h"
#include "game/data/CollectJson.h"
#include "game/data/DataConfig.h"
#include "game/themes/ThemeDataManager.h"

namespace nivaro {

ItemTool& ItemTool::getInstance() {
    return service<ItemTool>();
}

const tagDataitem* ItemTool::getItemDataById(int id) const {
    if (const tagDataitem* item = DataConfig::getInstance().items.find(id))
        return item;
    const auto found = customItems.find(id);
    return found == customItems.end() ? nullptr : &found->second;
}

const tagDataitem* ItemTool::backgroundOf(int themeId) const {
    const tagDataCollect* theme = CollectJson::getInstance().getdataByID(themeId);
    return theme ? getItemDataById(theme->backgroundItemId) : nullptr;
}

void ItemTool::refreshItemData() {
    const std::string folder = ThemeDataManager::folder();
    for (const auto& [id, theme] : ThemeDataManager::getInstance().themes()) {
        // The item is filed under the theme's background item id, whereas its file names derive
        // from the theme's own id.
        const tagDataitem item{.id = theme->backgroundItemId,
                               .name = theme->name,
                               .type = ItemType::customBackground,
                               .smallPicture = folder + ThemeDataManager::getThumbPicFileName(id),
                               .picture = folder + ThemeDataManager::getBigPicFileName(id)};
        // An id already present keeps its old item, and map nodes do not move, so pointers handed
        // out earlier stay valid.
        customItems.emplace(item.id, item);
    }
}

} // namespace nivaro
