/*
 * Sets tiles in view on fire at a fixed interval and ends the run when one of them is tapped.
 * Freeze drops the flames, SetNewTag turns the struck tiles into traps, and onPieceTouched sends a
 * direct tap on a trap to getBurnt, which blows the flames up over the window.
 */
#include "game/modes/tilelane/Mode45.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/WarningLabel.h"
#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {
namespace {

constexpr TileState burning{9, TileRole::trap};
constexpr float secondsPerFire = 3;

} // namespace

void Mode45::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_burning_1";
    olderBestKey = numbered("bestNumMode45_", modeID);
    board = {.linesZ = 4, .scoreDisplay = ScoreDisplay::popping, .startHint = StartHint::fingerOverBoard};
    scroll = ScrollRules::forLanes(board.lanes, 12, 0.002f);
    thanks = {.key = "isThanksMode45",
              .picture = "image/thanks/thanks_burning.png",
              .praise = "amazing",
              .englishSize = 35,
              .chineseSize = 35};
    if (isChinese)
        setHelpTextSize(50, 32, 34);
    whileUnderWay(&Mode45::Freeze, secondsPerFire);
    showAdsAgainSoon();
}

void Mode45::onStart() {
    showWarning(*this, {"Warning: Tiles will burning!.", 43}, {"警告：小心火球袭击！", 48}, {.delay = 1.5f});
}

void Mode45::Freeze() {
    // strikeTilesInView yields the struck tiles and takes the callback that makes them traps, and
    // the loop gives them their falling flames.
    for (Tile* tile : strikeTilesInView(*this, field, [this](Tile& struck) { SetNewTag(struck); })) {
        Node& flame = tile->add<Node>({.at = tile->size().centre(), .z = 1});
        flame.add<ParticleSystem>({.scale = 2.8f}, "particle_fire2.plist");
        crashDown(flame);
    }
}

void Mode45::SetNewTag(Tile& tile) {
    tile.setState(burning);
    tile.setColor({204, 53, 23});
    tile.add<ParticleSystem>({.at = tile.size().centre(), .scale = 1.6f}, "dragonParticle.plist");
    playSound();
}

Tap Mode45::onPieceTouched(Tile& piece, Vec2 point) {
    // The base class handles the rest, including a touch near a burning tile but not on it.
    if (!piece.is(burning) || !piece.covers(point))
        return ScrollingTileMode::onPieceTouched(piece, point);
    getBurnt(piece);
    // A tile within reach of the same touch still scores.
    return Tap::passesOn;
}

void Mode45::getBurnt(Tile& tile) {
    endRun(1.2f);
    musicManager->burningSound();
    // Only its flames are left, and they fill the window.
    field.pinRowLine(tile);
    tile.removeSkin();
    tile.setOpacity(0);
    tile.setZ(9);
    // Half the tile's size is taken off because a position names the corner and not the centre.
    const Vec2 middle = winSize.centre() - tile.size().centre();
    // The flames are children of the tile, so moving and scaling the tile carries them along. This
    // takes 0.45 seconds, well inside the 1.2 given to endRun.
    tile.run(act::sequence(act::spawn(act::scaleTo(0.15f, 13), act::moveTo(0.15f, middle)), act::scaleTo(0.3f, 6)));
}

int Mode45::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, playSeconds(), 0, score, 0, false);
}

} // namespace nivaro
