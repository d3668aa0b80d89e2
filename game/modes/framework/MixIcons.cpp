/*
 * Builds a centred row of game tiles from the ids in a mix; an unknown mix or one of fewer than
 * two games leaves the node empty.
 */
#include "game/modes/framework/MixIcons.h"

#include "engine/text/Label.h"
#include "game/data/MixerJson.h"
#include "game/data/ModeConfig.h"
#include "game/shell/ModeTile.h"

namespace nivaro {

MixIcons::MixIcons(int mixID, const char* font) {
    constexpr float spacing = 143;
    const MixerData* mix = MixerJson::getInstance().find(mixID);
    if (!mix || mix->gameIDs.size() < 2)
        return;
    // Three games stand at -143, 0 and 143, and two at -71.5 and 71.5.
    float x = -spacing * static_cast<float>(mix->gameIDs.size() - 1) / 2;
    for (const int gameID : mix->gameIDs) {
        if (const MODE_DATA_STRUCT* game = ModeConfig::GetInstance().getdataByID(gameID)) {
            auto& tile = add<ModeTile>({.at = {x, 0}, .scale = 0.764f}, *game, ModeTile::square);
            tile.title().setFont(font);
            tile.setTouchEnabled(false);
        }
        // Also moves on past a game without an entry, which leaves a gap in the row.
        x += spacing;
    }
}

} // namespace nivaro
