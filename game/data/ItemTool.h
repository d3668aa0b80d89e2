#pragma once

#include "game/data/Records.h"

#include <map>

namespace nivaro {

/// The picture files of every theme, those that the player made included.
class ItemTool {
public:
    static ItemTool& getInstance();

    ItemTool() { refreshItemData(); }

    /// An item of the table, else that of a theme that the player made, else null.
    const tagDataitem* getItemDataById(int id) const;
    /// The item that holds a theme's picture and thumbnail, or null.
    const tagDataitem* backgroundOf(int themeId) const;
    /// Adds the items of the player's themes. Those of deleted themes stay.
    void refreshItemData();

private:
    std::map<int, tagDataitem> customItems;
};

} // namespace nivaro
