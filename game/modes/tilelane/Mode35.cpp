/*
 * Covers the tiles of some rows with stone that comes off in two taps. The rows are drawn during
 * setup, onTileMade lays the stone, and onGuardTapped takes it from intact to cracked to a plain
 * waiting tile.
 */
#include "game/modes/tilelane/Mode35.h"

#include "game/audio/MusicManager.h"
#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {
namespace {

constexpr TileState intact{9, TileRole::guarded};
constexpr TileState cracked{99, TileRole::guarded};
constexpr int stoneTag = 88;

} // namespace

void Mode35::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_stoney";
    olderBestKey = "bestTimeMode35";
    step.buildsWholeTrack = true;
    step.missInset = 40;
    if (!isChinese)
        setHelpTextSize(50, 28, 34);
    // onTileMade looks rows up in this set, so it must be filled before the track is built.
    stoneRows = drawObstacleRows();
}

void Mode35::onTileMade(Tile& tile) {
    if (!stoneRows.contains(tile.row))
        return;
    tile.setState(intact);
    tile.setZ(aboveLinesZ);
    addTileCover(tile, "image/ModeStoney35/stoneBlock.jpg", stoneTag);
}

void Mode35::onGuardTapped(Tile& stone) {
    // Both covers share one tag, so the old one goes before the cracked one is added.
    stone.removeChild(stoneTag);
    stone.setState(stone.is(intact) ? cracked : tiles::waiting);
    if (stone.is(cracked))
        addTileCover(stone, "image/ModeStoney35/stoneBlock2.png", stoneTag);
    burstAt(stone, "image/ModeStoney35/bombParticleStone.plist");
    musicManager->brokenSound();
}

} // namespace nivaro
