/*
 * Runs a game of two mirrored balls that part while `held` is set and close up otherwise, as pairs
 * of tiles fall past them. The first touch starts four scheduled steps, which make pairs, move the
 * balls, move the tiles and judge them. The judging looks at the left half only. A crash stops all
 * four steps and keeps the pair in hitPair, and funcOK hides that pair and starts the steps again.
 * The move chooser at the end reads the same pairs and `held` to decide whether to hold or let go.
 */
#include "game/modes/tilelane/TwoBallMode.h"

#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/LightningMask.h"

#include <fmt/core.h>

#include <algorithm>

namespace nivaro {
namespace {

constexpr float ballScale = 0.8f;
constexpr int ballPictures = 4;
constexpr float groundBottom = 80;
/// A left tile lies this many steps, at most, from the window's edge; there it meets its twin.
constexpr int stepsToMiddle = 20;
constexpr int effectsZ = 10;

} // namespace

void TwoBallMode::Wbody() {
    loadBest(olderBestKey);
    colorManage->getTileColors();
    add<ColorLayer>({.z = 4}, Color{211, 211, 211}, Size{winSize.width, 120});
    add<Sprite>({.at = {winSize.width / 2, groundBottom}, .anchor = anchor::bottom, .z = 4},
                "image/universal/ground.png");
    addBalls();
    helpFinger =
        &add<GestureHint>({.at = winSize.centre(), .z = 9}, isChinese ? "helpFinger2.png" : "helpFinger2e.png");
    ThanksPanel::showOnce(*this, thanks, [this] { setTouchEnabled(true); });
}

void TwoBallMode::addBalls() {
    const auto addBall = [this](int picture) {
        const char* family = isChinese ? "image/ModeFore26/kiss" : "image/universal/sBall";
        return &add<Sprite>({.z = 5, .scale = ballScale}, fmt::format("{}0{}.png", family, picture + 1));
    };
    const int leftPicture = getRandomNumber(0, ballPictures);
    int rightPicture = leftPicture;
    // Draws again until the two balls have different pictures.
    while (rightPicture == leftPicture)
        rightPicture = getRandomNumber(0, ballPictures);

    leftBall = addBall(leftPicture);
    rightBall = addBall(rightPicture);
    rightBall->setFlippedX(true);
    // Both balls must exist by now, as ballRadius() reads the left one's width. They start
    // touching in the middle, with their centres one radius to either side.
    leftBall->setPosition({winSize.width / 2 - ballRadius(), groundSurface + ballRadius()});
    rightBall->setPosition({winSize.width / 2 + ballRadius(), leftBall->y()});
}

float TwoBallMode::ballRadius() const {
    // Uses the constant scale and not the ball's present one, so the radius holds while a ball
    // pops back in.
    return leftBall->width() * ballScale / 2;
}

void TwoBallMode::CreateTiles(float y) {
    const Color color = colorManage->nextTileColor();
    const Size size = winSize * (1.0f / 8);
    const auto addTile = [&](float x, TileState state) {
        Tile& tile = add<Tile>({.at = {x, y}, .z = 2}, color, size, state);
        tile.addSkin(0.5f);
        return &tile;
    };
    const auto steps = static_cast<float>(getRandomNumber(0, stepsToMiddle + 1));
    // In a window 640 wide a tile is 80 wide, so step 0 puts it at the edge, step 10 at 120 and
    // step 20 at 240, where it ends at the middle and touches its twin.
    const float x = (winSize.width / 2 - size.width) * steps / stepsToMiddle;
    // The left tile scores for both.
    pairs_.push_back({addTile(x, tiles::waiting), addTile(winSize.width - x - size.width, tiles::tapped)});
}

bool TwoBallMode::onTouchBegan(const Touch&) {
    Moved();
    return true;
}

void TwoBallMode::Moved() {
    // Set ahead of the check, so every touch parts the balls while only the first one starts the
    // run.
    held = true;
    if (gameStarted)
        return;
    gameRunCount();
    helpFinger->dismiss();
    // Called here and not in beginRun, so that a continue, which also goes through beginRun, does
    // not make this extra call.
    Tiles();
    beginRun();
    onStart();
}

void TwoBallMode::beginRun() {
    schedule(&TwoBallMode::updateBallPos);
    schedule(&TwoBallMode::Tiles, pairInterval);
    schedule(&TwoBallMode::AutoMoved);
    schedule(&TwoBallMode::Score);
    onRun();
}

void TwoBallMode::updateBallPos() {
    // Closing ends exactly here, where the balls touch. Parting stops once the left ball's centre
    // is no more than a radius from the window's edge.
    const float together = winSize.width / 2 - ballRadius();
    float x = leftBall->x();
    if (!held)
        x = x < together ? x + ballStep : together;
    else if (x > ballRadius())
        x -= ballStep;
    leftBall->setX(x);
    rightBall->setX(winSize.width - x);
}

void TwoBallMode::AutoMoved() {
    for (const auto [left, right] : pairs_)
        for (Tile* tile : {left, right})
            tile->shift({0, -fallSpeed});
    // All pairs fall at one speed and stand in the order of their making, so a look at the first
    // is enough. In a window 1136 high it goes at -284, twice a tile's height below the edge.
    if (pairs_.empty() || pairs_.front().left->y() > -winSize.height / 4)
        return;
    pairs_.front().left->remove();
    pairs_.front().right->remove();
    pairs_.erase(pairs_.begin());
}

void TwoBallMode::Score() {
    // Both halves of the window are alike, so only the left one is looked at.
    for (const Pair& pair : pairs_) {
        Tile& tile = *pair.left;
        // The change of state makes a pair count once. It counts when its centre drops below the
        // ball's, and may still be hit after that.
        if (tile.is(tiles::waiting) && tile.centre().y < leftBall->y()) {
            tile.setState(tiles::tapped);
            addScore();
            onPairPassed();
        }
        // A pair that a continue has hidden stays in the list until it has fallen out, and must
        // not crash the balls again.
        if (tile.isVisible() && tile.boundingBox().intersects(leftBall->boundingBox()))
            return crash(pair);
    }
}

void TwoBallMode::crash(const Pair& pair) {
    hitPair = pair;
    // Touches are off from here, so the balls close up after a continue unless a new touch has
    // come by then.
    held = false;
    setTouchEnabled(false);
    for (const auto step :
         {&TwoBallMode::updateBallPos, &TwoBallMode::Tiles, &TwoBallMode::AutoMoved, &TwoBallMode::Score})
        unschedule(step);
    musicManager->overSound();
    flashWhite(*this);
    CameraShockBig(1);
    onHalt();
    scheduleOnce(&TwoBallMode::GameOver2, 0.4f);
}

void TwoBallMode::funcOK() {
    setTouchEnabled(true);
    for (Tile* tile : {hitPair.left, hitPair.right}) {
        tile->setVisible(false);
        monsterDieFunc(*this, tile->centre(), effectsZ, tile->color(), 1);
    }
    roleOut(*leftBall, ballScale, {});
    // The steps wait for the right ball's callback, while touches are on from the top of this
    // function, so a finger may hold before anything moves.
    roleOut(*rightBall, ballScale, [this] { beginRun(); });
    for (const Sprite* ball : {leftBall, rightBall})
        addReliveAct(*this, effectsZ, ball->position(), 0.5f);
}

// What a good player does

bool TwoBallMode::holdsApart(int reactionFrames) const {
    // It may be popping back in, so its present size says nothing.
    const float ballSize = 2 * (leftBall->y() - groundSurface);
    // Allows for a late finger: with 10 frames and a fall of 8 a frame, a tile matters until its
    // top is 80 below the ground's surface.
    const float cleared = groundSurface - static_cast<float>(reactionFrames) * fallSpeed;
    const auto next = std::ranges::find_if(
        pairs_, [&](const Pair& pair) { return pair.left->isVisible() && pair.left->boundingBox().top() >= cleared; });
    if (next == pairs_.end())
        return held;
    const Rect tile = next->left->boundingBox();
    // Balls apart fill the outermost ballSize of the window, balls together the ballSize next to
    // the middle. With a window of 640 and balls of 80, a tile from 120 to 200 is in the way of
    // neither, so the finger stays as it is.
    const bool isInTheWay = held ? tile.x <= ballSize : tile.right() >= winSize.width / 2 - ballSize;
    return held != isInTheWay;
}

Move TwoBallMode::chooseMove() const {
    const Vec2 thumb = winSize.at({0.5f, 0.1f});
    if (!isTouchEnabled())
        return {};
    if (!gameStarted)
        return {{thumb}};
    const bool apart = holdsApart();
    // An answer is needed only for a change; `holds` then tells a press from a release.
    if (apart == held)
        return {};
    return {.points = {thumb}, .holds = apart};
}

} // namespace nivaro
