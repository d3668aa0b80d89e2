/*
 * Shakes the window on a timer whose period and strength come from the sub-mode's Quake. Where the
 * Quake asks for it, a shake is followed by tiles jumping to random lanes, and a second timer
 * drives the dark layer. Wbody makes that layer, so it has to run before onStart and onHalt.
 */
#include "game/modes/tilelane/Mode28.h"

#include "engine/action/Actions.h"
#include "game/modes/framework/LightningMask.h"

namespace nivaro {
namespace {

/// Seconds into a quake.
constexpr float jumpDelay = 0.2f;

// Seconds.
constexpr float lightningPeriod = 4;
constexpr float litSeconds = 2;
constexpr float duskSeconds = 1;

} // namespace

void Mode28::initBaseModeStruct() {
    // The empty middle entry takes the defaults of Quake: four lanes, jumps and no darkness.
    constexpr std::array<Quake, 3> quakes{{{.speedStep = 0.005f, .shakeStrength = 20, .jumpLanes = false},
                                           {},
                                           {.lanes = 6, .speed = 8, .shakeInterval = 1.2f, .darkCycle = true}}};
    quake = forSubMode(quakes, quakes.front());
    // Sub-modes past the third share its board, while the older key keeps the real number.
    scoreBoardId = numbered("com.quillmere.NV4_shake_", std::min(modeID, 3));
    olderBestKey = numbered("bestNumMode28_", modeID);
    board.lanes = quake.lanes;
    scroll = ScrollRules::forLanes(quake.lanes, quake.speed, quake.speedStep);
}

void Mode28::Wbody() {
    ScrollingTileMode::Wbody();
    darkLayer = &add<LightningMask>({.z = 5});
    whileUnderWay(&Mode28::Earthquake, quake.shakeInterval);
    whileUnderWay(&Mode28::lightingAni, lightningPeriod);
}

void Mode28::Earthquake() {
    CameraShockBig(quake.shakeStrength);
    if (quake.jumpLanes)
        scheduleOnce(&Mode28::tileMoveX, jumpDelay);
}

void Mode28::tileMoveX() {
    for (Tile* tile : field.pieces()) {
        // Tiles whose lower edge is outside the window stay put.
        if (tile->y() <= 0 || tile->y() > winSize.height)
            continue;
        tile->setPosition(field.grid.corner(getRandomNumber(0, board.lanes), tile->y()));
        // Starts tiny in the new lane, then overshoots and settles within a quarter of a second.
        tile->setScale(0.1f);
        tile->run(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.15f, 1)));
    }
}

void Mode28::lightingAni() {
    if (quake.darkCycle)
        darkLayer->lightingAni(litSeconds, duskSeconds);
}

void Mode28::onHalt() {
    darkLayer->lift();
}

} // namespace nivaro
