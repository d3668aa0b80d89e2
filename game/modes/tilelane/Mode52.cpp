/*
 * Hides tiles as they come down and shows them again after a miss or on a continue. onTileMade
 * gives the first board fixed opacities and starts a fade on later tiles.
 */
#include "game/modes/tilelane/Mode52.h"

#include "engine/action/Actions.h"

namespace nivaro {
namespace {

/// These rows do not fade any further.
constexpr std::array firstRowOpacities{255, 150, 80, 50, 40, 30};
constexpr float fadeSeconds = 0.95f;
constexpr int fadeTag = 1;

} // namespace

void Mode52::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_hidden";
    olderBestKey = "bestNumMode52";
    board.tappedOpacity = 5;
    scroll = {.speed = 18, .speedStep = 0};
    loss.delayAfterMiss = 1.6f;
}

void Mode52::onTileMade(Tile& tile) {
    // Tile and skin are separate nodes, so both are dimmed. The table has six entries counted from
    // row 1, so a first board must not be taller.
    for (Node* part : {static_cast<Node*>(&tile), tile.skin()})
        if (isOfFirstBoard(tile))
            part->setOpacity(firstRowOpacities[tile.row - 1]);
        else
            part->run(act::fadeOut(fadeSeconds), fadeTag);
}

void Mode52::markTapped(Tile& tile) {
    // A fade still running would overwrite the opacity of a tapped tile.
    tile.stopAction(fadeTag);
    ScrollingTileMode::markTapped(tile);
}

void Mode52::missTile(Tile& tile) {
    tile.setOpacity(255);
    ScrollingTileMode::missTile(tile);
}

Tile* Mode52::prepareResume() {
    Tile* next = ScrollingTileMode::prepareResume();
    for (Tile* piece : field.pieces())
        piece->setOpacity(piece->isDue() ? 255 : 0);
    return next;
}

} // namespace nivaro
