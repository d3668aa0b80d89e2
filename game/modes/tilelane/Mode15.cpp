/*
 * Sets up two ice boards. Mode15 draws its frozen rows first, freezes those tiles as they are
 * made, and thaws one when its guard is tapped. Mode15b gives every tile a block, which markTapped
 * replaces with a shatter effect.
 */
#include "game/modes/tilelane/Mode15.h"

#include "engine/draw/Sprite.h"
#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {

void Mode15::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_frozen";
    olderBestKey = "bestTimeMode15";
    step.buildsWholeTrack = true;
    step.missInset = 40;
    // Has to be filled before the track is built, since onTileMade looks up each row here.
    frozenRows = drawObstacleRows();
}

void Mode15::onTileMade(Tile& tile) {
    if (frozenRows.contains(tile.row))
        ice::freeze(tile);
}

void Mode15::onGuardTapped(Tile& tile) {
    ice::thaw(tile);
    addSkin(tile);
}

void Mode15b::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_frozen_2";
    olderBestKey = "bestNumMode15b";
    board = {.linesZ = 4, .hasSkins = false, .tappedOpacity = 0};
    // Reads board.lanes, so board must be assigned first.
    scroll = ScrollRules::forLanes(board.lanes, 15);
    loss = {.missHidesScore = true, .wrongTapHidesScore = true};
    thanks = {.key = "isThanksMode15b"};
}

void Mode15b::Wbody() {
    add<ColorLayer>({.z = -2}, colors::white, winSize);
    add<Sprite>({.at = winSize.centre(), .z = -1, .opacity = 100}, "image/ModeFrozen15/IceBlockBig.jpg")
        .setSize(winSize);
    ScrollingTileMode::Wbody();
}

void Mode15b::onTileMade(Tile& tile) {
    ice::addBlock(tile);
}

void Mode15b::markTapped(Tile& tile) {
    ScrollingTileMode::markTapped(tile);
    tile.removeChild(ice::blockTag);
    ice::shatter(tile);
}

Tile* Mode15b::prepareResume() {
    // Tiles no longer due are shattered before the base class prepares the resume.
    for (const Tile* piece : field.pieces())
        if (!piece->isDue())
            ice::shatter(*piece);
    return ScrollingTileMode::prepareResume();
}

} // namespace nivaro
