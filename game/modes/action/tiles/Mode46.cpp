/*
 * Counts taps on one large tile against a falling clock. A touch inside the tile goes to press,
 * which shows it, and Moved, which counts it and starts the game on the first tap; a touch outside
 * goes to miss, which loses at once. updateTime lowers timeLeft and hands over to gameLogic, which
 * ends the game at 0. The frame's score label is turned into the clock, so the count has a label
 * of its own.
 */
#include "game/modes/action/tiles/Mode46.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Clock.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/FlashColors.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/TimeText.h"
#include "game/modes/tilelane/TileField.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

/// From the tile to its shadow, onto which a tap presses it.
constexpr Vec2 shadowOffset{12, -20};
// Time between either ending and what follows it, leaving room for the blinking.
constexpr float endDelay = 1.2f;

constexpr std::array pressColors = flashColors({{{255, 0, 125}, {0, 125, 255}, {125, 255, 0}}});
constexpr std::array bursts{"tileparticle.plist", "tileparticle2.plist", "tileparticle3.plist"};

Action countBounce() {
    // The steps add up to 0.4 seconds and end at scale 1, so the label is left at its normal size.
    return act::sequence(act::scaleTo(0.05f, 1.1f), act::scaleTo(0.15f, 0.8f), act::scaleTo(0.05f, 1.05f),
                         act::scaleTo(0.05f, 0.9f), act::scaleTo(0.05f, 1.02f), act::scaleTo(0.05f, 1));
}

} // namespace

void Mode46::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_crazyclick_1";
    olderBestKey = numbered("bestNumMode46_", modeID == 1 ? 4 : 6);
    thanks = {.key = "isThanksMode46", .font = fonts::body};
    keepsTileColor = true;
}

void Mode46::buildBoard() {
    CreateTiles();
    addClock();
    whileUnderWay(&Mode46::updateTime);
}

void Mode46::CreateTiles() {
    // A third of the screen each way. Positions here are lower left corners, hence the half size
    // taken off the middle: on a 600 by 900 screen the tile is 200 by 300 with its corner at (200,
    // 300).
    const Size size = winSize * (1.0f / 3);
    const Vec2 middle = winSize.centre();
    restPosition = middle - size.centre();
    add<ColorLayer>({.at = restPosition + shadowOffset, .z = 1}, Color{100, 100, 100, 150}, size);
    clickTile = &add<Tile>({.at = restPosition, .z = 2}, colorManage->nextTileColor(), size, tiles::waiting);
    invitations = {
        &addInvitation(*this, {.at = middle + Vec2{0, 40}, .z = 10, .tag = 22}, {"Click Me", 43}, {"戳我", 46}),
        &addInvitation(*this, {.at = middle - Vec2{0, 40}, .z = 10, .tag = 23}, {"Can u get 500?", 28},
                       {"过500,才任性!", 30})};
}

void Mode46::addClock() {
    // Must come before the lines below, which change the size and place it copies from the score
    // label.
    countLabel = &addScoreText(*this, {.at = scoreLabel->position(), .z = 8}, "0", scoreLabel->fontSize());
    scoreLabel->setText(" " + countdownText(timeLeft));
    scoreLabel->setFontSize(50);
    scoreLabel->setPosition({80, winSize.height - 50});
}

bool Mode46::onTouchBegan(const Touch& touch) {
    gameRunCount();
    const Vec2 point = toLocal(touch.location);
    if (clickTile->boundingBox().contains(point)) {
        musicManager->autoPlayMusic();
        press();
        Moved();
    } else
        miss(point);
    return true;
}

void Mode46::press() {
    clickTile->setColor(anyOf(pressColors));
    // Only the release brings the tile back, by setting restPosition rather than shifting the
    // other way.
    clickTile->shift(shadowOffset);
    // The burst changes with the second, not with the tap.
    const char* burst = bursts[static_cast<std::size_t>(wallClock().seconds()) % bursts.size()];
    // Centred on the tile after its shift, and one layer below it, so the burst shows round the
    // edges.
    add<ParticleSystem>({.at = clickTile->boundingBox().centre(), .z = 1, .scale = 2}, burst);
}

void Mode46::Moved() {
    countLabel->setNumber(++score);
    countLabel->run(countBounce());
    markNewBest(winSize.centre() + Vec2{-50, 130});
    // What follows belongs to the first counted tap only: the game starts and the invitations
    // fade.
    if (score > 1)
        return;
    start();
    for (Node* invitation : invitations)
        invitation->run(act::fadeOut(0.5f));
}

void Mode46::miss(Vec2 point) {
    const Size size = winSize * (1.0f / 7);
    // Centred on the touch, and blinking for as long as the end is delayed.
    add<ColorLayer>({.at = point - size.centre()}, colors::wrongTap, size).run(act::blink(1.2f, 8));
    lose(Loss::wrongTap, endDelay);
}

void Mode46::updateTime(float seconds) {
    // Stopping at 0 keeps the clock from showing a negative time.
    timeLeft = std::max(timeLeft - seconds, 0.0f);
    scoreLabel->setText(countdownText(timeLeft));
    gameLogic();
}

void Mode46::gameLogic() {
    if (timeLeft > 0)
        return;
    // Overwrites the countdown that updateTime wrote just before.
    scoreLabel->setText("Time out!!!");
    scoreLabel->setTextColor(colors::red);
    scoreLabel->setFontSize(100);
    scoreLabel->setPosition(winSize.centre());
    scoreLabel->run(act::blink(1.5f, 5));
    halt();
    scheduleOnce(&Mode46::GameOver, endDelay);
}

Move Mode46::moveOnBoard() const {
    return isTouchEnabled() ? Move{{clickTile->worldBox().centre()}} : Move{};
}

} // namespace nivaro
