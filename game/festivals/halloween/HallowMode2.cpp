/*
 * Puts the arcade board into a Halloween night. The board itself is left to ArcadeBoard: the
 * overrides here set its names, lay the night behind it and give its tiles pictures, then add bats
 * once the base has dealt with a touch.
 */
#include "game/festivals/halloween/HallowMode2.h"

#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

std::unique_ptr<Scene> HallowMode2::scene(int gameID, int modeID) {
    return ModeBase::scene(makeMode<HallowMode2>, gameID, modeID);
}

void HallowMode2::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_Halloween_arcade";
    olderBestKey = "bestNumHallowMode2";
    ArcadeBoard::initBaseModeStruct();
}

void HallowMode2::Wbody() {
    createHallowBg();
    ArcadeBoard::Wbody();
}

void HallowMode2::addSkin(Tile& tile) {
    createTitle(tile).setTag(Tile::skinTag);
}

void HallowMode2::markTapped(Tile& tile) {
    tile.setState(tiles::tapped);
    tile.removeSkin();
    tile.setOpacity(0);
    tile.setVisible(false);
}

Tap HallowMode2::onPieceTouched(Tile& piece, Vec2 point) {
    // The hit and its place are read before the base handles the touch: once the tile is marked as
    // tapped, this test would turn down a real hit.
    const bool isHit = piece.role() == TileRole::target && !piece.is(tiles::tapped);
    const Vec2 centre = toLocal(piece.worldBox().centre());
    // The note first: the bats may have to be read from their file.
    const Tap tap = ArcadeBoard::onPieceTouched(piece, point);
    if (isHit)
        PlayPartical(*this, centre);
    return tap;
}

void HallowMode2::onAgainGame() {
    settings().setBool("isAgain", true);
    HallowModeBase::onAgainGame();
}

} // namespace nivaro
