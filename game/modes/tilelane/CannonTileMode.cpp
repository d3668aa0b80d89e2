/*
 * Turns touches into cannon balls on the scrolling board and judges the hits when a ball meets a
 * tile, not when the finger lands. A touch becomes a Shot, the shot a ball with an entry in balls_
 * and, if it flies, one in flights. bulletUpdate then checks each ball against the tiles while the
 * game is under way. The second half plays the game by itself: chooseMove picks a tile, searches
 * for an angle and holds its fire if a bomb is in the way. It reads flights to see when it last
 * fired and which tiles are already taken care of.
 */
#include "game/modes/tilelane/CannonTileMode.h"

#include "engine/action/Actions.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/Director.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/tilelane/Cannon.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace nivaro {
namespace {

/// Of the cannon's own scale.
constexpr float ballScale = 0.85f;
constexpr int ballPictures = 4;
// Below cannonZ, so that a new ball, which starts at the cannon's own position, comes out from
// under it.
constexpr int ballZ = 9;
constexpr int cannonZ = 10;
constexpr int hairlineOpacity = 150;

// How a good player shoots.
/// Frames between two shots, as fast as a person fires.
constexpr int framesPerBotShot = 10;
/// Frames of a flight that the aim looks at.
constexpr float framesBotLooksAhead = 90;
/// Of the window's height: higher tiles are left for later.
constexpr float botReachHeight = 0.8f;
/// From the cannon, where the thumb touches to aim.
constexpr float thumbReach = 120;
/// Either side of straight up, tried a degree apart.
constexpr float widestAim = 80;
/// Half of the box of the largest ball at its most slanted, and a little more.
constexpr float ballReach = 50;

// Gives the place in the track and not just the point, so that passesBomb can cut the track there.
// Of equally near points the earliest wins. An empty track gives its end, which must not be
// dereferenced.
std::vector<Vec2>::const_iterator nearestTo(const std::vector<Vec2>& track, const Tile& tile) {
    return std::ranges::min_element(track, {}, [&](Vec2 point) { return point.distanceTo(tile.centre()); });
}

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
    // The upper end of getRandomNumber is left out, so the pictures run from sBall01 to sBall04.
    Node& ball = add<Sprite>({.at = from, .z = ballZ, .scale = ballScale * rules.cannonScale, .rotation = shot.degrees},
                             fmt::format("image/universal/sBall0{}.png", getRandomNumber(0, ballPictures) + 1));
    balls_.push_back(&ball);
    // A ball that does not fly still joins balls_, so it stays where it is and hits the first tile
    // that scrolls into it. Without a flight it neither delays the bot's next shot nor counts as
    // on its way.
    if (shot.flies) {
        const float frames = shot.seconds * framesPerSecond;
        const std::int64_t now = director().frame();
        flights.push_back({&ball, (shot.target - from) / frames, now, now + static_cast<std::int64_t>(frames)});
        ball.run(act::sequence(act::moveTo(shot.seconds, shot.target), [this, &ball] { RemoveBullet(ball); }));
    }
}

void CannonTileMode::RemoveBullet(Node& ball) {
    // Both lists hold bare pointers to the ball, so they must let go of it before the node is
    // removed.
    std::erase(balls_, &ball);
    std::erase_if(flights, [&](const Flight& flight) { return flight.ball == &ball; });
    ball.remove();
}

Tile* CannonTileMode::tileMetBy(const Node& ball) const {
    const Rect box = ball.boundingBox();
    for (Tile* tile : field.pieces()) {
        // Only targets and traps stop a ball; it passes through every other piece.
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
    // Gives the pinned line the same height and opacity as the hairlines that CreateTiles draws.
    pinnedLine->setOpacity(hairlineOpacity);
    pinnedLine->setSize({pinnedLine->width(), 1});
}

void CannonTileMode::bulletUpdate() {
    // Walks a copy, because RemoveBullet erases from balls_ during the loop. A ball takes at most
    // one tile a frame, as it is gone after its hit.
    for (Node* ball : std::vector(balls_)) {
        Tile* tile = tileMetBy(*ball);
        if (!tile)
            continue;
        // A bomb ends the check at once, so the balls after this one score nothing more in this
        // frame.
        if (tile->role() == TileRole::trap)
            return loseOnBomb(*tile);
        markTapped(*tile);
        // countHit is empty in this mode, so the point is added here, once the ball has arrived.
        addScore();
        markNewBestOn(*tile);
        RemoveBullet(*ball);
    }
}

// Playing

Move CannonTileMode::chooseMove() const {
    if (!isTouchEnabled() || director().frame() < nextShotFrame())
        return {};
    const Tile* tile = field.lowest([&](const Tile& piece) {
        return piece.isDue() && piece.y() < botReachHeight * winSize.height && !isOnItsWay(piece);
    });
    if (!tile)
        return {};
    const Vec2 touch = aimAt(*tile);
    // No second tile or angle is tried when a bomb is in the way. The bot waits, and a later call
    // looks again at a board that has moved on.
    if (passesBomb(trackOf(touch), *tile))
        return {};
    return {{touch}};
}

std::int64_t CannonTileMode::nextShotFrame() const {
    // With no ball in flight this leaves a frame far in the past, so the bot may fire at once. A
    // shot fired on frame 100 allows the next on frame 110, or earlier if its ball is removed
    // before then.
    std::int64_t last = std::numeric_limits<std::int64_t>::min() / 2;
    for (const Flight& flight : flights)
        last = std::max(last, flight.firedOn);
    return last + framesPerBotShot;
}

// Follows each ball frame by frame while the tile is held still. The board's downward travel is
// added to the ball's upward travel instead: with a step of 12 points and a speed of 8, five
// frames put the ball 60 + 40 = 100 points higher against the tile. Half the ball's box serves as
// the margin.
bool CannonTileMode::isOnItsWay(const Tile& tile) const {
    const std::int64_t now = director().frame();
    return std::ranges::any_of(flights, [&](const Flight& flight) {
        const Vec2 at = flight.ball->position();
        const Size reach = flight.ball->boundingBox().size() * 0.5f;
        for (std::int64_t frame = 1; frame <= std::min<std::int64_t>(flight.arrivesOn - now, framesBotLooksAhead);
             ++frame) {
            const auto ahead = static_cast<float>(frame);
            if (tile.covers(at + flight.step * ahead + Vec2{0, ahead * speed()}, reach))
                return true;
        }
        return false;
    });
}

// Tries every whole degree from -80 to 80 and keeps the one whose track passes closest to the
// tile's middle. Even at 80 degrees the touch lies about 20 points above the cannon (120 times the
// cosine), so each shot tried does fly.
Vec2 CannonTileMode::aimAt(const Tile& tile) const {
    const Vec2 cannonAt{winSize.width / 2, Shot::cannonHeight};
    Vec2 best;
    float bestError = std::numeric_limits<float>::infinity();
    for (float degrees = -widestAim; degrees <= widestAim; ++degrees) {
        const Vec2 touch = cannonAt + Vec2{0, thumbReach}.rotated(toRadians(degrees));
        const std::vector<Vec2> track = trackOf(touch);
        const float error = nearestTo(track, tile)->distanceTo(tile.centre());
        if (error < bestError) {
            bestError = error;
            best = touch;
        }
    }
    return best;
}

// Uses the same moving frame as isOnItsWay, with the present speed for the whole flight. In a
// flight of 60 frames, point 30 is halfway to the target, raised by 30 times the speed. The track
// stops short of the arrival and looks no more than 90 frames ahead.
std::vector<Vec2> CannonTileMode::trackOf(Vec2 touch) const {
    const Shot shot = Shot::towards(touch, winSize);
    const Vec2 cannonAt{winSize.width / 2, Shot::cannonHeight};
    const float frames = shot.seconds * framesPerSecond;
    std::vector<Vec2> track;
    for (float frame = 1; frame < std::min(frames, framesBotLooksAhead); ++frame)
        track.push_back(cannonAt + (shot.target - cannonAt) * (frame / frames) + Vec2{0, frame * speed()});
    return track;
}

bool CannonTileMode::passesBomb(const std::vector<Vec2>& track, const Tile& aim) const {
    const auto reached = nearestTo(track, aim);
    // Only points before the one nearest to the tile count, so a bomb behind the tile does not
    // hold the shot back.
    return std::ranges::any_of(field.pieces(), [&](const Tile* piece) {
        return piece->role() == TileRole::trap && std::any_of(track.begin(), reached, [&](Vec2 point) {
                   return piece->covers(point, {ballReach, ballReach});
               });
    });
}

} // namespace nivaro
