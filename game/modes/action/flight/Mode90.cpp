/*
 * Swings a ball along an endless winding road: a held touch ties it to the anchor of the current
 * corner and circles it there, and a release sends it straight on along `heading`. The road is a
 * map of pieces under growing indices, each with a straight part and the corner after it, and each
 * new piece starts from the size and position that the one before worked out. Every frame of play,
 * `step` takes coins, checks that the ball is on the road, adds a piece for each corner passed,
 * aims the web and `heading`, and moves the board under the ball. `running` and `dead` gate both
 * the touches and `step`.
 */
#include "game/modes/action/flight/Mode90.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/changeColorLayer.h"
#include "game/shell/CircleTo.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace nivaro {
namespace {

// Clockwise from up, so that two steps on, modulo 4, is the opposite way. The values also index
// the table in `SwingCorner::unit`, so the two orders must agree.
enum Way { up = 0, right = 1, down = 2, left = 3 };

constexpr float roadWidth = 256;
/// Points a second, and degrees a second on the web.
constexpr float ballSpeed = 800;
constexpr float swingSpeed = 160;
constexpr float ballScale = 0.9f;
constexpr float webLength = 800;
// How far a released ball flies: 1000 points at 800 a second take 1.25 seconds, after which it
// stops unless it is hooked again.
constexpr float flight = 1000;
constexpr int roadOpacity = 150;
constexpr int dotOpacity = 150;
constexpr int piecesKept = 9;
constexpr float deathToOffer = 0.6f;
constexpr float coinReach = 10;
constexpr float coinSpread = 30;

enum Z { roadZ = 0, coinZ = 1, webZ = 2, ballZ = 4, dotZ = 6, trailZ = 7, burstZ = 8 };

bool isVertical(int way) {
    return way == up || way == down;
}

} // namespace

Vec2 SwingCorner::unit(int way) {
    constexpr std::array ways{Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}};
    return ways[static_cast<std::size_t>(way)];
}

// The corner is a square of `side` set against the piece's end and shifted toward the turn, so
// that its outer edge is flush with the road's. Take a side of 400, a road 256 wide and a piece
// 200 high centred on (0, 0), going up and turning right: `inner` is 144, the centre (72, 300) and
// the anchor (272, 100). A next piece 200 long is centred on (372, 372). The middle line of both
// pieces then lies 272 from the anchor, so one circle joins them.
SwingCorner SwingCorner::of(int direction, int turnTo, Vec2 position, Size size, float side, float roadWidth,
                            float length) {
    const Vec2 along = unit(direction);
    const Vec2 turn = unit(turnTo);
    const float inner = side - roadWidth;
    const float pieceLength = isVertical(direction) ? size.height : size.width;
    SwingCorner corner;
    corner.centre = position + along * (pieceLength / 2 + side / 2) + turn * (inner / 2);
    // The picture's ring is centred on its lower left corner; the flips carry that corner inside the turn.
    const Vec2 toAnchor = turn - along;
    corner.flipX = toAnchor.x > 0;
    corner.flipY = toAnchor.y > 0;
    corner.anchor = corner.centre + toAnchor * (side / 2);
    corner.turnLeft = along.cross(turn) > 0;
    corner.nextSize = isVertical(turnTo) ? Size{roadWidth, length} : Size{length, roadWidth};
    corner.nextPosition = corner.centre + along * (inner / 2) + turn * (side / 2 + length / 2);
    return corner;
}

void Mode90::initBaseModeStruct() {
    constexpr std::array boards{"com.quillmere.NV4_Mode90_1", "com.quillmere.NV4_Mode90_2",
                                "com.quillmere.NV4_Mode90_3"};
    scoreBoardId = forSubMode(boards);
    // The touch after a continue already swings the ball.
    firstTouchOnlyResumes = false;
}

void Mode90::addBackdrop() {
    colorLayer = &add<changeColorLayer>({});
    colorLayer->changColor();
    rushColours = {.backdrop = colorLayer, .every = 10, .seconds = 3};
}

void Mode90::buildBoard() {
    centre = winSize.centre();
    board = &add<Node>({.at = centre, .anchor = anchor::centre});
    board->setSize(winSize);
    const int look = randomInt(1, 4);
    ball = &board->add<Sprite>({.at = {winSize.width / 2, 200}, .z = ballZ, .scale = ballScale},
                               fmt::format("image/universal/sBall0{}.png", look));
    ballColour = getColorRandom(look);
    trail = &board->add<ParticleSystem>({.at = ball->position(), .z = trailZ, .visible = false},
                                        fmt::format("image/universal/ballParticle{}.plist", look),
                                        ParticleOptions{.positions = ParticlePositions::Relative});
    // Must be known before the first `createRoad`, which lays out corners by it. Four pieces now
    // and one more for each corner passed keep three ahead of the current one.
    side = Sprite("image/ModeSlingRush90/cornerBasic.png").width();
    for (int piece = 0; piece < 4; ++piece)
        createRoad(nextIndex++);
    web = &board->add<DrawNode>({.z = webZ, .visible = false});
    web->drawLine({0, 0}, {webLength, 0}, ballColour, 2);

    showWrittenHint({winSize.width / 2, winSize.height / 2 + 120});
    addTitleText(*helpFinger, {.at = helpFinger->size().centre(), .tag = 101}, {"Tap to shoot, release to go.", 29},
                 {"点击发射蛛丝 松手浪起", 32});
    whileUnderWay(&Mode90::step);
    // The backdrop runs from pale to dark and the road crosses behind the score, which must read on all of them.
    scoreLabel->setTextColor(colors::white);
    scoreLabel->setOutline({35, 27, 51}, 3);
}

void Mode90::createRoad(int index) {
    Monster90Data data;
    data.piece =
        &board->add<Sprite>({.anchor = anchor::centre, .z = roadZ, .opacity = roadOpacity}, "image/universal/pix1.png");
    data.corner = &board->add<Sprite>({.z = roadZ, .opacity = roadOpacity}, "image/ModeSlingRush90/cornerBasic.png");
    const auto reverseOf = [](int way) { return (way + 2) % 4; };
    if (index == 0) {
        data.direction = up;
        data.size = {roadWidth, winSize.height * 0.65f};
        data.piece->setPosition({winSize.width / 2, data.size.height / 2});
        data.turnTo = randomInt(0, 1) == 1 ? right : left;
    } else {
        const Monster90Data& before = pieces.at(index - 1);
        data.direction = before.turnTo;
        data.size = before.nextSize;
        data.piece->setPosition(before.nextPosition);
        if (index == 1)
            data.turnTo = randomInt(0, 1) == 1 ? down : up;
        else if (const Monster90Data& twoBefore = pieces.at(index - 2); reverseOf(twoBefore.direction) == before.turnTo)
            // After a bend back the road goes on as it came, so that it never folds onto itself.
            data.turnTo = twoBefore.turnTo;
        else if (isVertical(data.direction))
            data.turnTo = randomInt(0, 1) == 1 ? left : right;
        else
            data.turnTo = randomInt(0, 1) == 1 ? down : up;
    }
    // Size, position, direction and turn must all be set before `setImageDirection`, which works
    // out from them the anchor that the dot needs and where the next piece goes.
    data.piece->setSize(data.size);
    setImageDirection(data);
    data.anchorDot = &board->add<Sprite>({.at = data.anchor, .z = dotZ, .scale = 0.5f, .opacity = dotOpacity},
                                         "image/universal/ball63.png");
    if (index > 0)
        addCoins(data);
    // A map keeps references to its elements valid when others are added; `step` relies on this,
    // as it still uses its current piece after making a new one.
    pieces.emplace(index, std::move(data));
}

void Mode90::setImageDirection(Monster90Data& data) {
    const SwingCorner corner = SwingCorner::of(data.direction, data.turnTo, data.piece->position(), data.size, side,
                                               roadWidth, static_cast<float>(randomInt(100, 280)));
    data.corner->setPosition(corner.centre);
    data.corner->setFlippedX(corner.flipX);
    data.corner->setFlippedY(corner.flipY);
    data.anchor = corner.anchor;
    data.turnLeft = corner.turnLeft ? 1 : 0;
    data.nextSize = corner.nextSize;
    data.nextPosition = corner.nextPosition;
}

void Mode90::addCoins(Monster90Data& data) {
    if (randomInt(0, 10) >= 3)
        return;
    const Vec2 middle = data.piece->position();
    const Vec2 along = SwingCorner::unit(isVertical(data.direction) ? up : right) * coinSpread;
    const std::vector<Vec2> places =
        randomInt(0, 1) == 1 ? std::vector{middle} : std::vector{middle - along, middle + along};
    for (const Vec2 at : places) {
        auto& coin = board->add<Sprite>({.at = at, .z = coinZ, .scale = 0.8f}, "image/universal/coin.png");
        coin.run(act::forever(act::sequence(act::moveBy(0.5f, {0, 25}), act::moveBy(0.5f, {0, -25}))));
        data.coins.push_back(&coin);
    }
}

Vec2 Mode90::ballPosition() const {
    return ball->position();
}

float Mode90::ballRadius() const {
    return ball->width() * ball->scale() / 2;
}

// The first touch only sends the ball to the middle of the screen, at its normal speed; `running`
// stays false until it arrives, so touches on the way do nothing. Later ones hook the ball.
bool Mode90::onTouchBegan(const Touch&) {
    if (!touched) {
        musicManager->autoPlayMusic();
        gameRunCount();
        start();
        touched = true;
        helpFinger->dismiss();
        ball->run(act::sequence(act::moveTo(ball->position().distanceTo(centre) / ballSpeed, centre),
                                [this] { gameStart(); }));
        trail->setVisible(true);
        return true;
    }
    if (running && !dead) {
        resumeOnTouch();
        hook();
    }
    return true;
}

// `hookIndex` is kept apart from `currentIndex` because `step` moves the latter on while the ball
// still hangs from the corner it has just passed. A full circle takes 360 / 160 = 2.25 seconds.
void Mode90::hook() {
    trail->setVisible(true);
    musicManager->autoPlayMusic();
    hookIndex = currentIndex;
    hooked = true;
    ball->stopAllActions();
    Monster90Data& data = pieces.at(hookIndex);
    lightDot(data, true);
    ball->run(CircleTo::create(360 / swingSpeed, data.anchor, data.turnLeft == 1 ? -360 : 360));
}

void Mode90::onTouchEnded(const Touch&) {
    if (!running || dead)
        return;
    hooked = false;
    // The index may name a piece that `dropOldPiece` has already erased, hence the search instead
    // of `at`.
    if (const auto held = pieces.find(hookIndex); held != pieces.end())
        lightDot(held->second, false);
    ballMoveByDirection(heading.normalized());
}

void Mode90::lightDot(Monster90Data& data, bool lit) {
    data.anchorDot->setColor(lit ? ballColour : colors::white);
    data.anchorDot->setOpacity(lit ? 255 : dotOpacity);
}

void Mode90::gameStart() {
    running = true;
    ballMoveByDirection(heading.normalized());
}

void Mode90::ballMoveByDirection(Vec2 direction) {
    ball->stopAllActions();
    const Vec2 way = direction * flight;
    ball->run(act::moveBy(way.length() / ballSpeed, way));
}

void Mode90::step() {
    trail->run(act::moveTo(0.016f, ball->position()));
    if (!running || dead)
        return;
    const float radius = ballRadius();
    Monster90Data& current = pieces.at(currentIndex);
    takeCoins(current, radius);
    if (isInside(current, radius)) {
        if (!hooked)
            lightDot(current, true);
    } else {
        // Off the straight part, the ball is either past the anchor in the direction of the turn,
        // where the next piece begins, or still in the corner. There its whole width must stay
        // within the ring: with a side of 400 and a radius of 30, between 174 and 370 from the
        // anchor.
        if ((ball->position() - current.anchor).dot(SwingCorner::unit(current.turnTo)) > 0) {
            if (!current.passed) {
                current.passed = true;
                ++currentIndex;
                createRoad(nextIndex++);
                lightDot(current, false);
                rushScore(-1, ball->worldBox().centre());
            }
        } else if (const float e = ball->position().distanceTo(current.anchor);
                   e < side - roadWidth + radius || e > side - radius) {
            return leaveRoad();
        }
    }
    showWeb();
    followBall();
    dropOldPiece();
}

bool Mode90::takeCoins(Monster90Data& data, float radius) {
    const auto taken = std::remove_if(data.coins.begin(), data.coins.end(), [&](Sprite* coin) {
        if (coin->position().distanceTo(ball->position()) >= radius + coinReach)
            return false;
        musicManager->coinSound();
        rushScore(-1, ball->worldBox().centre());
        coin->remove();
        return true;
    });
    const bool any = taken != data.coins.end();
    data.coins.erase(taken, data.coins.end());
    return any;
}

// Across the road the whole ball must fit, along it only the centre counts: with a radius of 30
// the centre may stray less than 128 - 30 = 98 sideways, but may go right up to the end, where the
// corner's test takes over.
bool Mode90::isInside(const Monster90Data& data, float radius) const {
    const Vec2 offset = ball->position() - data.piece->position();
    const float half = roadWidth / 2;
    if (isVertical(data.direction))
        return radius - half < offset.x && offset.x < half - radius && std::abs(offset.y) <= data.size.height / 2;
    return radius - half < offset.y && offset.y < half - radius && std::abs(offset.x) <= data.size.width / 2;
}

void Mode90::showWeb() {
    if (!hooked)
        return web->setVisible(false);
    const Monster90Data& held = pieces.at(hookIndex);
    const Vec2 v = ball->position() - held.anchor;
    web->setPosition(held.anchor);
    web->setRotation(-std::atan2(v.y, v.x) * 57.29578f);
    web->setScaleX(v.length() / webLength);
    web->setVisible(true);
    heading = held.turnLeft == 1 ? Vec2{-v.y, v.x} : Vec2{v.y, -v.x};
}

// The board is anchored at its centre and is as large as the screen, so this position puts the
// ball at the middle of the screen.
void Mode90::followBall() {
    board->setPosition({winSize.width - ball->x(), winSize.height - ball->y()});
}

void Mode90::dropOldPiece() {
    if (static_cast<int>(pieces.size()) <= piecesKept)
        return;
    Monster90Data& oldest = pieces.begin()->second;
    for (Node* node :
         {static_cast<Node*>(oldest.piece), static_cast<Node*>(oldest.corner), static_cast<Node*>(oldest.anchorDot)})
        node->remove();
    for (Sprite* coin : oldest.coins)
        coin->remove();
    pieces.erase(pieces.begin());
}

void Mode90::leaveRoad() {
    dead = true;
    // No web hangs on after a continue.
    hooked = false;
    web->setVisible(false);
    CameraShockBig(2.5f);
    trail->setVisible(false);
    ball->setVisible(false);
    ball->stopAllActions();
    monsterDieFunc(*board, ball->position(), burstZ, ballColour, 1);
    lose(Loss::crash, deathToOffer);
}

void Mode90::onHalt() {
    web->setVisible(false);
}

Node* Mode90::prepareResume() {
    const Monster90Data& current = pieces.at(currentIndex);
    ball->setPosition(score == 0 ? current.corner->position() : current.piece->position());
    ball->setRotation(0);
    // `step` does not move the board while `dead` is set, so it has to be brought to the ball's
    // new place here.
    followBall();
    // The touch that resumes hooks the ball; a quick tap lets it fly on along its piece.
    heading = SwingCorner::unit(current.direction);
    return ball;
}

void Mode90::funcOK() {
    ActionMode::funcOK();
    web->setVisible(false);
    addReliveAct(*this, 10, ball->worldBox().centre(), 0.5f);
    // Touches and `step` stay blocked until the ball has finished appearing.
    roleOut(*ball, ballScale, [this] { dead = false; });
}

// Rounded down and held between 1 and 100: a score of 0 gives 1, 10 gives 4 and 300 gives 100.
int Mode90::earnedDiamonds() const {
    return std::clamp(static_cast<int>(score / 2.1), 1, 100);
}

Move Mode90::moveOnBoard() const {
    const Vec2 thumb = winSize.at({0.5f, 0.25f});
    if (!touched)
        return isTouchEnabled() ? Move{{thumb}} : Move{};
    if (!running || dead || !isTouchEnabled())
        return {};
    // Swing from where the straight piece ends until the corner is passed.
    const Monster90Data& current = pieces.at(currentIndex);
    const Vec2 along = SwingCorner::unit(current.direction);
    const float pieceLength = isVertical(current.direction) ? current.size.height : current.size.width;
    // True once the ball is beyond the end of its straight part. Passing the corner makes the next
    // piece current, which turns this false and ends the hold just as the ball's path points down
    // the new piece.
    const bool swing = (ball->position() - current.piece->position()).dot(along) > pieceLength / 2;
    if (swing)
        return hooked ? Move{} : Move{.points = {thumb}, .holds = true};
    return hooked ? Move{.points = {thumb}, .slides = true} : Move{};
}

} // namespace nivaro
