/*
 * Sends a player ball jumping upwards from ring to ring, with the play in CircleSpinnerLayer and
 * the score, sound and colours in Mode94. The layer's scheduled upData carries the player round a
 * ring or along its flight, scrolls the world, scores rings and replaces those that have left the
 * window. A tap turns circling into flight straight away from the ring's centre, and land turns
 * flight back into circling. Touching a ring used before, leaving the window or staying on a ring
 * for two full turns stops play, and gameOver then hands over to the mode.
 */
#include "game/modes/action/timing/Mode94.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/changeColorLayer.h"
#include "game/shell/Fonts.h"

#include <cmath>
#include <fmt/format.h>

namespace nivaro {
namespace {

constexpr const char* ringPicture = "image/CircleSpinnerRse/SP_QuanQuan_BQ03.png";
constexpr const char* whiteBall = "image/universal/bigBallWhite.png";
constexpr int ringZ = 1;
constexpr int trailZ = 2;
constexpr int playerZ = 3;
constexpr int ballTag = 1;
/// The player sits this far right of straight up on the start ball, and leaves it that way.
constexpr Vec2 startWay{0.57357645f, 0.81915206f};
// Degrees for each call of upData, by kind; the player takes the speed of the ring it lands on. At
// 3, 6 and 4.5 the 720 degrees of spinOutTurn last 240, 120 and 160 calls.
constexpr std::array<float, 3> ringSpeeds{3, 6, 4.5f};
constexpr float spinOutTurn = 720;
constexpr int ringsAhead = 7;
constexpr float ringReachPad = 1;

// Unit vector for an angle clockwise from straight up: 0 gives (0, 1), 90 gives (1, 0). The atan2
// in land, with x first, is its inverse.
Vec2 wayAt(float degrees) {
    const float radians = degrees * pi / 180;
    return {std::sin(radians), std::cos(radians)};
}

} // namespace

// The play layer

CircleSpinnerLayer::CircleSpinnerLayer() {
    settings().setBool(fmt::format("GAME_DISPLAYMODE_{}", 15), false);
    world_ = &add<Node>();
    for (const int side : {0, 1}) {
        walls[side] = &add<Sprite>({.at = {side * winSize.width, winSize.height / 2},
                                    .anchor = side == 0 ? Vec2{0, 0.5f} : Vec2{1, 0.5f},
                                    .z = 1,
                                    .visible = false},
                                   "image/CircleSpinnerRse/SP_QuanQuan_BK.png");
        walls[side]->setFlippedX(side == 1);
    }
    auto& start = world_->add<Sprite>({.at = winSize.at({0.12f, 0.2f}), .z = ringZ, .opacity = 0},
                                      "image/CircleSpinnerRse/SP_QuanQuan_SQ03.png");
    auto& startWhite = world_->add<Sprite>({.at = start.position(), .z = ringZ}, whiteBall);
    startWhite.setScale(start.width() / startWhite.width());

    addRing(winSize.at({0.6f, 0.6f}), 0, 1);
    player_ = &world_->add<Sprite>({.z = playerZ}, "image/CircleSpinnerRse/SP_QuanQuan_Tanchi01.png");
    player_->setPosition(start.position() + startWay * (start.width() / 2 + player_->width() / 2));
    trail = &world_->add<ParticleSystem>({.at = player_->position(), .z = trailZ},
                                         fmt::format("image/universal/ballParticle{}.plist", 2),
                                         ParticleOptions{.positions = ParticlePositions::Relative});
    setTouchEnabled(true);
    schedule(&CircleSpinnerLayer::upData);
    for (int i = 0; i < ringsAhead; ++i)
        refreshRectangular();
}

// The node's own fields carry state: tag 1 turns clockwise and 2 the other way, name "1" means not
// scored yet and "2" scored. Types 1 and 2 show a white ball of the same width in place of the
// ring picture; type 3 keeps the picture and brings the walls.
CircleSpinnerRole& CircleSpinnerLayer::addRing(Vec2 at, int kind, int spin) {
    auto& ring = world_->add<CircleSpinnerRole>({.at = at, .z = ringZ, .tag = spin, .name = "1"}, ringPicture);
    ring.type = kind + 1;
    ring.speed = ringSpeeds[static_cast<std::size_t>(kind)];
    if (ring.type != 3) {
        ring.setOpacity(0);
        auto& ball = ring.add<Sprite>({.at = ring.size().centre(), .tag = ballTag}, whiteBall);
        ball.setScale(ring.width() / ball.width());
    }
    rings_.push_back(&ring);
    return ring;
}

void CircleSpinnerLayer::refreshRectangular() {
    const int kind = rand31() % 3;
    const int spin = rand31() % 2 + 1;
    const CircleSpinnerRole& newest = *rings_.back();
    // Measured between centres, so with rings of one size the clear gap between the rims is the
    // random 150 to 300.
    const float y = newest.y() + newest.height() + static_cast<float>(randomInt(150, 300));
    addRing({winSize.width * 0.2f + winSize.width * 0.6f * randomReal(), y}, kind, spin);
}

Mode94& CircleSpinnerLayer::mode() const {
    return dynamic_cast<Mode94&>(*parent());
}

bool CircleSpinnerLayer::onTouchBegan(const Touch&) {
    if (flying)
        return true;
    if (onStart) {
        velocity = startWay * jumpSpeed;
        mode().gameStart();
    } else {
        velocity = wayAt(angle) * jumpSpeed;
        circling = false;
    }
    mode().autoPlayMusic();
    flying = true;
    return true;
}

// The extra 1 keeps the player just beyond touching distance, so the jump off a ring does not at
// once count as touching it again. Needs `current`, which land sets.
Vec2 CircleSpinnerLayer::rimPoint() const {
    return centre + wayAt(angle) * (player_->width() / 2 + current->width() / 2 + ringReachPad);
}

void CircleSpinnerLayer::upData() {
    const float w = player_->width();
    const float h = player_->height();
    if (circling) {
        angle += clockwise ? angularSpeed : -angularSpeed;
        turned += angularSpeed;
        if (turned >= spinOutTurn)
            return spinOut();
        angle = angle > 360 ? angle - 360 : angle < 0 ? angle + 360 : angle;
        player_->setPosition(rimPoint());
        trail->setPosition(player_->position());
        // Lowers the world just enough to hold the player at half height: 20 above the middle
        // moves the world down by 20. It is not raised again when the player comes down.
        if (const float above = world_->y() + player_->y() - winSize.height / 2; above > 0)
            world_->shift({0, -above});
    } else if (flying) {
        player_->shift(velocity);
        trail->setPosition(player_->position());
        const Vec2 at = world_->position() + player_->position();
        // Between walls a side turns the flight round and a fall below the window is what ends it;
        // without them, going a full width past a side ends the run too.
        if (wallsOn) {
            if (at.x >= winSize.width - w / 2 || at.x <= w / 2)
                velocity.x = -velocity.x;
            if (at.y <= -h)
                return fallOut();
        } else if (at.y <= -h || at.x >= winSize.width + w || at.x <= -w)
            return fallOut();
        if (velocity.y > 0 && !onStart)
            world_->shift({0, -velocity.y});
        for (CircleSpinnerRole* ring : rings_)
            if (ring->position().distanceTo(player_->position()) < ring->width() / 2 + w / 2) {
                if (ring->landed)
                    return fallOut();
                land(*ring);
                break;
            }
    }

    for (auto it = rings_.rbegin(); it != rings_.rend(); ++it) {
        CircleSpinnerRole& ring = **it;
        // A ring scores once, when the player gets above its centre, whether it was landed on or
        // passed by.
        if (ring.name() == "1" && player_->y() > ring.y()) {
            mode().rushScore(*player_);
            mode().getscoreSound();
            ring.setName("2");
        }
        // Same speed and way as land gives the player, so a circling player seems fixed to its
        // ring.
        ring.setRotation(ring.rotation() + (ring.tag() == 1 ? ring.speed : -ring.speed));
        if (world_->y() + ring.y() < -ring.height()) {
            if (current == &ring)
                current = nullptr;
            ring.remove();
            // The reverse iterator is turned into the forward one for the same element. The erase
            // and the push_back for the new ring make `it` unusable, hence the break.
            rings_.erase(std::next(it).base());
            refreshRectangular();
            break;
        }
    }
}

void CircleSpinnerLayer::land(CircleSpinnerRole& ring) {
    ring.landed = true;
    // The walls stand for the stay on a type 3 ring and the flight that leaves it, until the next
    // landing decides anew.
    wallsOn = ring.type == 3;
    for (Sprite* wall : walls)
        wall->setVisible(wallsOn);
    current = &ring;
    circling = true;
    flying = false;
    onStart = false;
    velocity = {};
    turned = 0;
    angularSpeed = ring.speed;
    clockwise = ring.tag() == 1;
    const Vec2 off = player_->position() - ring.position();
    // Clockwise from straight up, brought into 0 to 360: a player level with the ring on its left
    // gives -90 and becomes 270.
    angle = std::atan2(off.x, off.y) * 180 / 3.1415925f;
    if (angle < 0)
        angle += 360;
    centre = ring.position();
    player_->setPosition(rimPoint());
}

// Plays a tap made now through to its end on copies, in upData's order: move, bounce, fall,
// scroll, touch. A change to the flight in upData has to be made here as well. After 300 steps
// without a touch the answer is no.
bool CircleSpinnerLayer::jumpLandsOnANewRing() const {
    if (flying)
        return false;
    const float w = player_->width();
    const float h = player_->height();
    Vec2 at = player_->position();
    Vec2 speed = onStart ? startWay * jumpSpeed : wayAt(angle) * jumpSpeed;
    float worldY = world_->y();
    constexpr int longestFlight = 300;
    for (int frame = 0; frame < longestFlight; ++frame) {
        at += speed;
        const Vec2 shown{at.x, worldY + at.y};
        if (wallsOn && (shown.x >= winSize.width - w / 2 || shown.x <= w / 2))
            speed.x = -speed.x;
        if (shown.y <= -h || (!wallsOn && (shown.x >= winSize.width + w || shown.x <= -w)))
            return false;
        if (speed.y > 0 && !onStart)
            worldY -= speed.y;
        for (const CircleSpinnerRole* ring : rings_)
            if (ring->position().distanceTo(at) < ring->width() / 2 + w / 2)
                return !ring->landed;
    }
    return false;
}

void CircleSpinnerLayer::stopPlay() {
    mode().overSound();
    unschedule(&CircleSpinnerLayer::upData);
    setTouchEnabled(false);
    circling = false;
    flying = false;
}

void CircleSpinnerLayer::spinOut() {
    stopPlay();
    const Vec2 below{player_->x(), -player_->height()};
    player_->run(act::sequence(act::sineOut(act::moveBy(0.2f, {0, 180})), act::sineIn(act::moveTo(0.3f, below)),
                               [this] { gameOver(); }));
    trail->run(act::sequence(act::moveBy(0.2f, {0, 180}), act::moveTo(0.3f, below)));
}

void CircleSpinnerLayer::fallOut() {
    stopPlay();
    shakeScene(2.5f);
    scheduleOnce(&CircleSpinnerLayer::delayGameOver, 0.5f);
}

// Each step goes up and back down by the same amount, so the layer ends where it began. At 2.5 the
// swings shrink from 15 to 5, and the ten moves take 0.4 s, within the 0.5 s that fallOut waits.
void CircleSpinnerLayer::shakeScene(float s) {
    std::vector<Action> moves;
    for (const float step : {6, 5, 4, 3, 2})
        for (const float way : {1, -1})
            moves.push_back(act::moveBy(0.04f, {0, way * step * s}));
    run(act::sequence(std::move(moves)));
}

void CircleSpinnerLayer::delayGameOver() {
    gameOver();
}

void CircleSpinnerLayer::gameOver() {
    for (Node* child : children())
        child->stopAllActions();
    mode().GameOver(0);
}

// The mode

void Mode94::addBackdrop() {
    colourLayer = &add<changeColorLayer>({}, changeColorLayer::Style::withBackdrop);
    colourLayer->changColor();
}

void Mode94::buildBoard() {
    spinner_ = &add<CircleSpinnerLayer>();
    helpFinger = &addFingerHint(*this, {.at = {winSize.width / 2, 450}, .z = 9},
                                {{{"Jump To The Circle", 35}, {"跳到圆上去", 38}, {}}}, fonts::title());
    createCloud();
}

void Mode94::gameStart() {
    start();
    fadeFingerHint(*helpFinger);
}

void Mode94::rushScore(const Node& player) {
    scoreAt(player.worldBox().centre());
    if (score % 5 == 0) {
        colourLayer->tintDuration = 3;
        colourLayer->changColor();
    }
}

void Mode94::autoPlayMusic() {
    musicManager->autoPlayMusic();
}

void Mode94::overSound() {
    musicManager->overSound();
}

void Mode94::getscoreSound() {
    musicManager->getScoreSound();
}

void Mode94::GameOver(float) {
    shieldTouches(true);
    if (helpPanel)
        helpPanel->setVisible(false);
    ActionMode::GameOver();
}

int Mode94::earnedDiamonds() const {
    return scoreShare(score, 0.33, 100, 1);
}

Move Mode94::moveOnBoard() const {
    // Where the tap falls does not matter, as onTouchBegan ignores the position. Once stopPlay has
    // turned touches off, no further tap is offered.
    return spinner_->isTouchEnabled() && spinner_->jumpLandsOnANewRing() ? Move{{winSize.at({0.5f, 0.3f})}} : Move{};
}

} // namespace nivaro
