/*
 * Sweeps a cloud picture down and up over the scrolling board while the game runs. The first run
 * waits a moment before the cloud sets off, later runs do not, and a halt parks it above the
 * window.
 */
#include "game/modes/tilelane/Mode59.h"

#include "engine/draw/Sprite.h"

#include <utility>

namespace nivaro {
namespace {

/// Seconds of clear view after the first hit.
constexpr float cloudDelay = 1;

} // namespace

void Mode59::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_sandy_2";
    olderBestKey = "bestNumMode59_4";
    board.lanes = modeID > 10 ? 10 : 4;
    scroll = ScrollRules::forLanes(board.lanes, static_cast<float>(24 - 2 * board.lanes));
    if (isChinese)
        setHelpTextSize(50, 32, 34);
}

void Mode59::Wbody() {
    CoinTileMode::Wbody();
    cloud = &add<Sprite>({.z = 7, .visible = false}, "image/ModeSandy59/cloudMask.png");
    cloud->setScaleY(2);
    cloud->setPosition({winSize.width / 2, cloudTop()});
}

void Mode59::onRun() {
    if (std::exchange(isFirstRun, false))
        scheduleOnce(&Mode59::startCloudMove, cloudDelay);
    else
        startCloudMove();
}

void Mode59::cloudMoving() {
    cloud->setVisible(true);
    cloud->shift({0, -cloudSpeed});
    // The step comes before the test, so the next step leads back into range. This also turns a
    // cloud that was parked while rising.
    if (cloud->y() < winSize.height / 4 || cloud->y() > cloudTop())
        cloudSpeed = -cloudSpeed;
}

void Mode59::onHalt() {
    // A halt during the delay must cancel the pending start too, or the cloud would set off in a
    // halted game.
    unschedule(&Mode59::startCloudMove);
    unschedule(&Mode59::cloudMoving);
    cloud->setY(cloudTop());
}

} // namespace nivaro
