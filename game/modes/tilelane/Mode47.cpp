/*
 * Lets tiles scroll in the left half and takes touches in the right one. judgeTouch maps a touch
 * back to the left, so the base class judges it as if it had landed among the tiles. The start
 * hint and the flash of a wrong tap are mapped the other way with onRight.
 */
#include "game/modes/tilelane/Mode47.h"

#include "engine/action/Actions.h"
#include "game/modes/framework/GestureHint.h"

namespace nivaro {
namespace {

struct SubMode {
    int lanes;
    float speed;
    float maxSpeed;
    float forgiveBelow = 0;
    float startHintScale = 1;
    bool mirrored = false;
};

constexpr std::array<SubMode, 4> subModes{{
    {.lanes = 4, .speed = 14, .maxSpeed = 40},
    {.lanes = 6, .speed = 10, .maxSpeed = 34, .forgiveBelow = 10},
    {.lanes = 8, .speed = 6, .maxSpeed = 28, .forgiveBelow = 10, .startHintScale = 0.65f},
    {.lanes = 4, .speed = 14, .maxSpeed = 40, .mirrored = true},
}};

constexpr float dividerWidth = 4;

} // namespace

void Mode47::initBaseModeStruct() {
    const SubMode rules = forSubMode(subModes, subModes.front());
    // Sub-modes above 4 share the fourth score board, though the best result is keyed by modeID.
    scoreBoardId = numbered("com.quillmere.NV4_half_", std::min<int>(modeID, subModes.size()));
    olderBestKey = numbered("bestNumMode47_", modeID);
    mirrored = rules.mirrored;
    startHintScale = rules.startHintScale;
    board = {.lanes = rules.lanes, .resumeHintOverBoard = true};
    scroll = {.speed = rules.speed,
              .speedStep = 0.001f,
              .maxSpeed = rules.maxSpeed,
              .touchMargin = 20,
              .forgiveBelow = rules.forgiveBelow};
    loss = {.delayAfterMiss = 1.3f, .delayAfterWrongTap = 1.3f};
    showAdsAgainSoon();
}

void Mode47::Wbody() {
    // In a window 640 wide the divider runs from 318 to 322.
    add<ColorLayer>({.at = {(winSize.width - dividerWidth) / 2, 0}, .z = aboveLinesZ}, colors::black,
                    Size{dividerWidth, winSize.height});
    ScrollingTileMode::Wbody();
    rightFlash = &add<ColorLayer>({.z = 1, .visible = false}, colors::wrongTap.withAlpha(180), field.grid.cell());
    halfFinger = &add<GestureHint>({.at = winSize.at({0.5f, 0.7f}), .z = 9},
                                   isChinese ? "helpFinger_halfCN.png" : "helpFinger_half.png");
}

Vec2 Mode47::onRight(Vec2 left) const {
    // In a window 640 wide, 100 on the left becomes 420, or 540 when mirrored.
    return {mirrored ? winSize.width - left.x : left.x + winSize.width / 2, left.y};
}

Vec2 Mode47::onLeft(Vec2 right) const {
    // Undoes onRight: 420, or 540 when mirrored, comes back to 100.
    return {mirrored ? winSize.width - right.x : right.x - winSize.width / 2, right.y};
}

void Mode47::showStartHint(Tile& first) {
    createStartTipAni(*this, {.at = onRight(first.centre()), .z = aboveLinesZ, .scale = startHintScale});
}

void Mode47::onStart() {
    halfFinger->dismiss();
}

void Mode47::judgeTouch(Vec2 point) {
    // Touches in the left half, where the tiles are, have no effect.
    if (point.x > winSize.width / 2)
        ScrollingTileMode::judgeTouch(onLeft(point));
}

void Mode47::wrongTap(Vec2 point) {
    ScrollingTileMode::wrongTap(point);
    // Follows the base call because it copies the place of flashTile. Centres are mapped, since
    // mirroring would turn a left edge into a right one.
    rightFlash->setPosition(onRight(flashTile->boundingBox().centre()) - rightFlash->size().centre());
    rightFlash->setVisible(true);
    rightFlash->run(act::blink(loss.wrongTapBlink.seconds, loss.wrongTapBlink.times));
}

void Mode47::funcOK() {
    rightFlash->setVisible(false);
    ScrollingTileMode::funcOK();
}

} // namespace nivaro
