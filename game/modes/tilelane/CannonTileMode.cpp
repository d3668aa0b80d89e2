#include "game/modes/tilelane/CannonTileMode.h"

#include "engine/action/Actions.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/tilelane/Cannon.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

/// Of the cannon's own scale.
constexpr float ballScale = 0.85f;
constexpr int ballPictures = 4;
constexpr int ballZ = 9;
constexpr int cannonZ = 10;
constexpr int hairlineOpacity = 150;

} // namespace

void CannonTileMode::initBaseModeStruct() {
    scoreBoardId = numbered("com.quillmere.NV4_fire_", rules.number);
    olderBestKey = rules.olderBestKey;
    relivesLeft = 0;
    board = {.lanes = rules.lanes,
             .startBandRow = 2,

             .hintScale = hintScaleFor(rules.lanes)};
    scroll = {.speed = rules.speed, .speedStep = rules.speedStep, .maxSpeed = rules.maxSpeed};
}

void CannonTileMode::Wbody() {
    ScrollingTileMode::Wbody();
    addCannon({.at = {winSize.width / 2, Shot::cannonHeight}, .z = cannonZ, .scale = rules.cannonScale});
    helpFinger = &add<GestureHint>({.at = winSize.at({0.5f, 0.7f}), .z = 9}, rules.hint);
    whileUnderWay(&CannonTileMode::bulletUpdate);
}

void CannonTileMode::CreateTiles() {
    ScrollingTileMode::CreateTiles();
    // The empty rows below the start band have no tile to carry their lines.
    for (int row = 1; row <= board.startBandRow; ++row)
        field.addBand(field.grid.rowDistance(row), colors::black.withAlpha(hairlineOpacity))
            .setSize({winSize.width, 1});
}

void CannonTileMode::addCannon(const Place& place) {
    cannon = &add<Cannon>(place);
}

void CannonTileMode::judgeTouch(Vec2 point) {
    Moved();
    Fire(Shot::towards(point, winSize));
}

void CannonTileMode::onStart() {
    helpFinger->dismiss();
}

void CannonTileMode::Fire(const Shot& shot) {
    cannon->recoil();
    cannon->setRotation(shot.degrees);
    addBall(cannon->position(), shot);
}

void CannonTileMode::addBall(Vec2 from, const Shot& shot) {
    Node& ball = add<Sprite>({.at = from, .z = ballZ, .scale = ballScale * rules.cannonScale, .rotation = shot.degrees},
                             fmt::format("image/universal/sBall0{}.png", getRandomNumber(0, ballPictures) + 1));
    balls_.push_back(&ball);
    if (shot.flies)
        ball.run(act::sequence(act::moveTo(shot.seconds, shot.target), [this, &ball] { RemoveBullet(ball); }));
}

void CannonTileMode::RemoveBullet(Node& ball) {
    std::erase(balls_, &ball);
    ball.remove();
}

Tile* CannonTileMode::tileMetBy(const Node& ball) const {
    const Rect box = ball.boundingBox();
    for (Tile* tile : field.pieces()) {
        const bool isSolid = tile->role() == TileRole::target || tile->role() == TileRole::trap;
        const bool isInView = tile->y() >= 0 && tile->centre().y <= winSize.height;
        if (isSolid && (isInView || !rules.hitsOnlyInView) && tile->boundingBox().intersects(box))
            return tile;
    }
    return nullptr;
}

void CannonTileMode::loseOnBomb(Tile& bomb) {
    hideScore();
    loseOnTrap(bomb, loss.delayAfterWrongTap);
    pinnedLine->setOpacity(hairlineOpacity);
    pinnedLine->setSize({pinnedLine->width(), 1});
}

void CannonTileMode::bulletUpdate() {
    for (Node* ball : std::vector(balls_)) {
        Tile* tile = tileMetBy(*ball);
        if (!tile)
            continue;
        if (tile->role() == TileRole::trap)
            return loseOnBomb(*tile);
        markTapped(*tile);
        addScore();
        markNewBestOn(*tile);
        RemoveBullet(*ball);
    }
}

} // namespace nivaro
