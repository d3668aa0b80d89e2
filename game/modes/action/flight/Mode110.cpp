/*
 * Runs a ball over scrolling platforms, with the physics kept apart from the nodes that are drawn.
 * Each frame play() trims and extends the row of platform nodes, copies it into the RunnerWorld,
 * lets advance() move that world and writes the result back. The two lists share their indexes, so
 * within a frame platforms may be added or removed only before syncPlatforms(). The bot searches
 * copies of the same world, so a change to advance() or jump() also alters what it foresees.
 */
#include "game/modes/action/flight/Mode110.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/SpikeRow.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace nivaro {
namespace {

// Narrower than a step of 45, which leaves 4 points between squares. The ball cannot drop through,
// because advance() meets a platform as one box of whole steps.
constexpr float squareWidth = 41;
/// Points a frame.
constexpr float scrollSpeed = 3.6f;
constexpr float jumpSpeed = 8;
/// Beyond its sides a platform still holds the ball up.
constexpr float margin = 4;
constexpr int platformCount = 25;
constexpr int highestLevel = 8;
constexpr float ballScale = 0.65f;
/// A square falls once the ball is this far past it.
constexpr float fallBehind = 20;
constexpr int fallTag = 110;
constexpr float fallSeconds = 0.5f;
constexpr float fallDepth = 200;
constexpr Color floorColour{50, 50, 50};
constexpr float spikeScale = 0.5f;
constexpr float lossDelay = 0.1f;
constexpr int burstZ = 10;
constexpr float reliveScale = 0.3f;
/// The bot weighs a tap at each of its looks this many frames ahead.
constexpr int botHorizon = 96;

} // namespace

// A platform

Mode110Square::Mode110Square(int count) : count_(count) {
    setSize({containerWidth(), step});
    container_ = &add<Node>();
    container_->setSize({containerWidth(), step});
    // Added from left to right, since land() takes a child's index as its place in the row.
    for (int i = 0; i < count; ++i)
        container_->add<ColorLayer>({.at = {step * static_cast<float>(i) + (step - squareWidth) / 2, 0}}, colors::black,
                                    Size{squareWidth, step});
}

std::unique_ptr<Mode110Square> Mode110Square::createSquare(int count) {
    return std::make_unique<Mode110Square>(count == -1 ? randomInt(1, most) : count);
}

// The world

void RunnerWorld::jump() {
    // Running off an edge uses up no jump, so both are still there in that fall.
    if (jumps >= 2)
        return;
    ++jumps;
    // A tap in a fall wipes out the downward speed and lifts the ball as far as one from a
    // platform: 7.6 + 7.2 + ... comes to about 76 points in 20 frames. In a rise it adds up, 5
    // becoming 13, so an early second tap climbs higher than one at the top.
    v = v < 0 ? jumpSpeed : v + jumpSpeed;
    g = 0.4f;
}

std::optional<std::size_t> RunnerWorld::advance() {
    std::optional<std::size_t> landed;
    bool falls = true;
    // Once a side is met, any rise is cut off and no platform moves or catches the ball again.
    if (collided) {
        v = std::min(v, 0.0f);
    } else {
        for (Platform& platform : platforms)
            platform.x -= scrollSpeed;
        // The platforms are in order from left to right, so the first one beyond the window ends
        // the loop.
        for (std::size_t i = 0; i < platforms.size() && platforms[i].x <= windowWidth; ++i) {
            const Platform& platform = platforms[i];
            const Rect box{platform.x - margin, platform.y, platform.width, Mode110Square::step};
            if (!box.intersectsCircle(ball, radius))
                continue;
            collided = true;
            // Height is compared with the platform's lower edge, not its top: with the platform at
            // y 400, a ball at 401 within its sides is lifted onto it, while one at 399 counts as
            // a collision.
            const bool isOver =
                ball.y > platform.y && ball.x >= platform.x - margin && ball.x <= platform.x + platform.width + margin;
            if (isOver) {
                ball.y = platform.y + Mode110Square::step + radius;
                collided = false;
                // Set in each frame that the ball rests here, not just the first, so the caller
                // has to tell a new landing itself.
                landed = i;
                // Unless the ball has just jumped, it stands.
                if (v <= 0) {
                    jumps = 0;
                    v = 0;
                    falls = false;
                }
            }
            break;
        }
    }
    if (falls) {
        v -= g;
        ball.y += v;
    }
    return landed;
}

// Searches depth first, each branch on its own copy of the world, and stops at the first way
// through. The first frames run without a jump, so the answer is about not tapping now.
bool RunnerWorld::canKeepClear(int horizon, int every) const {
    // The states from which the ball was found lost, by frame, height, speed and jumps.
    std::set<std::tuple<int, int, int, int>> lost;
    const auto keepsClear = [&](auto& self, RunnerWorld world, int frame) -> bool {
        for (int i = 0; i < every; ++i) {
            world.advance();
            if (world.collided || world.hasFallen())
                return false;
        }
        frame += every;
        // In the air it might still be falling past a platform's edge: the search goes on until it stands.
        const bool stands = world.jumps == 0 && world.v == 0;
        if (frame >= horizon && stands)
            return true;
        if (frame >= 2 * horizon)
            return false;
        // The platforms' places need no part in the key, as they follow from the frame alone.
        // Heights are cut to eighths of a point, so 500.30 and 500.37 both give 4002 and count as
        // one state.
        const auto key =
            std::tuple{frame, static_cast<int>(world.ball.y * 8), static_cast<int>(world.v * 40), world.jumps};
        if (lost.contains(key))
            return false;
        if (self(self, world, frame))
            return true;
        // With both jumps spent, jump() would change nothing and the same branch would be searched
        // again.
        if (world.jumps < 2) {
            world.jump();
            if (self(self, world, frame))
                return true;
        }
        lost.insert(key);
        return false;
    };
    return keepsClear(keepsClear, *this, 0);
}

// The game

void Mode110::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode110_1";
    playsOnAfterContinue = heroBackSeconds;
}

void Mode110::buildBoard() {
    board = &add<Node>();
    addSpikes();
    add<ColorLayer>({}, floorColour, Size{winSize.width, RunnerWorld::floorLine});
    world_.windowWidth = winSize.width;
    ball = &board->add<Sprite>({.scale = ballScale, .color = colors::black}, "image/universal/ball67.png");
    world_.radius = ball->width() * 0.5f * ballScale;
    const float baseHeight = 0.35f * winSize.height;
    // The ball's middle starts right above the first platform's left edge, resting on its top.
    world_.ball = {0.3f * winSize.width, baseHeight + Mode110Square::step + ball->height() * ballScale / 2};
    ball->setPosition(world_.ball);
    for (int i = 0; i < platformCount; ++i)
        createMonster();
    syncPlatforms();
    GestureHint& hint = showWrittenHint(winSize.centre());
    addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Tap to jump", 30}, {"点击跳跃", 34});
    whileUnderWay(&Mode110::play);
}

void Mode110::addSpikes() {
    // From the middle outwards, enough to pass both edges, pointing down from the top and up from the floor.
    const float spacing = SpikeRow::pictureSize().height * spikeScale;
    // Counts one half of the row with the middle spike: a width of 640 gives 6, hence 11 spikes, 5
    // on either side of the middle one.
    const int each = static_cast<int>(std::ceil(winSize.width / 160 + 2));
    const float from = winSize.width / 2 - spacing * static_cast<float>(each - 1);
    for (const auto& [y, turn] : {std::pair{winSize.height, 90.0f}, std::pair{RunnerWorld::floorLine, -90.0f}})
        SpikeRow{.first = {from, y}, .step = {spacing, 0}, .count = 2 * each - 1, .scale = spikeScale, .rotation = turn}
            .addTo(*this);
}

void Mode110::createMonster() {
    const float baseHeight = 0.35f * winSize.height;
    if (platforms.empty()) {
        auto& first = board->add<Mode110Square>({.at = {0.3f * winSize.width, baseHeight}}, Mode110Square::most);
        // The ball starts on this platform, so it must not earn a point.
        first.scored = true;
        platforms.push_back(&first);
        return;
    }
    const Mode110Square& last = *platforms.back();
    // After a single square the next platform has at least two, so singles never follow each
    // other.
    const int count = last.count() == 1 ? randomInt(2, Mode110Square::most) : randomInt(1, Mode110Square::most);
    const int level = std::clamp(last.level + randomInt(-4, 4), 0, highestLevel);
    const int steps = randomInt(1, 3);
    // After a single square a draw of 1 is widened to two steps, so the gap there is 90 or 135
    // points and never 45.
    const float gap = steps == 1 && last.count() == 1 ? 2 * Mode110Square::step : Mode110Square::step * steps;
    auto& next = board->add(
        {.at = {last.x() + last.containerWidth() + gap, baseHeight + Mode110Square::step * static_cast<float>(level)}},
        Mode110Square::createSquare(count));
    next.level = level;
    platforms.push_back(&next);
}

void Mode110::syncPlatforms() {
    world_.platforms.clear();
    for (const Mode110Square* platform : platforms)
        world_.platforms.push_back({platform->x(), platform->y(), platform->containerWidth()});
}

bool Mode110::onTouchBegan(const Touch&) {
    // The first tap only starts the run; the ball does not jump.
    if (!started) {
        start();
        helpFinger->dismiss();
        return true;
    }
    world_.jump();
    return true;
}

void Mode110::play() {
    if (!platforms.empty() && platforms.front()->x() + platforms.front()->containerWidth() < -20) {
        platforms.front()->remove();
        platforms.pop_front();
    }
    if (platforms.size() < platformCount)
        createMonster();
    syncPlatforms();
    const std::optional<std::size_t> landed = world_.advance();
    // Heights are not written back, since advance() moves platforms only sideways.
    for (std::size_t i = 0; i < platforms.size(); ++i)
        platforms[i]->setX(world_.platforms[i].x);
    ball->setPosition(world_.ball);
    if (landed)
        land(*platforms[*landed]);
    // Meeting a side does not end the run by itself: the ball drops in the halted world and is
    // lost here, once its middle is below the floor line.
    if (world_.hasFallen()) {
        ball->setVisible(false);
        monsterDieFunc(*this, ball->position(), burstZ, ball->color(), 1);
        lose(Loss::fall, lossDelay);
    }
}

void Mode110::land(Mode110Square& platform) {
    if (!platform.scored) {
        platform.scored = true;
        musicManager->getScoreSound();
        rushScore(-1, ball->worldBox().centre());
    }
    // The squares that the ball has run over drop away behind it.
    const std::vector<Node*> squares = platform.container().children();
    for (std::size_t i = 0; i < squares.size(); ++i) {
        Node& square = *squares[i];
        // With the platform at x 100, the first square drops once the ball is past 165. The last
        // one never does: its mark lies 20 points beyond the platform's end, and the ball is held
        // only up to 4.
        const float passedAt = platform.x() + Mode110Square::step * static_cast<float>(i + 1) + fallBehind;
        if (square.hasAction(fallTag) || square.opacity() <= 200 || world_.ball.x <= passedAt)
            continue;
        square.run(act::moveBy(fallSeconds, {0, -fallDepth}));
        square.run(act::fadeOut(fallSeconds), fallTag);
    }
}

void Mode110::onLoss(Loss cause) {
    ActionMode::onLoss(cause);
    CameraShockBig(2.5f);
}

Node* Mode110::prepareResume() {
    // Onto the first platform that the ball stands over or that is still to come; one to come is brought to it.
    const auto next = std::ranges::find_if(platforms, [&](const Mode110Square* platform) {
        return world_.ball.x < platform->x() + platform->containerWidth();
    });
    if (next != platforms.end()) {
        const Mode110Square& platform = **next;
        world_.ball.y = platform.y() + Mode110Square::step + world_.radius;
        if (platform.x() > world_.ball.x) {
            // The 3 extra points put the ball just inside the left edge. All platforms move by the
            // same amount, which keeps the gaps between them.
            const float shift = platform.x() - world_.ball.x + 3;
            for (Mode110Square* each : platforms)
                each->shift({-shift, 0});
        }
    }
    syncPlatforms();
    // Left set, this would keep the platforms still and let the ball drop through them.
    world_.collided = false;
    ball->setPosition(world_.ball);
    addReliveAct(*this, burstZ, ball->position(), reliveScale);
    roleOut(*ball, ballScale, {});
    return nullptr;
}

int Mode110::earnedDiamonds() const {
    return scoreShare(score, 0.3, 300);
}

Move Mode110::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    if (!started)
        return {{winSize.centre()}};
    if (!isUnderWay())
        return {};
    if (world_.canKeepClear(botHorizon, framesPerMove))
        return {};
    // The jump is tried on a copy to see whether it would count; with both jumps spent a tap is
    // pointless.
    RunnerWorld jumped = world_;
    jumped.jump();
    return jumped.jumps > world_.jumps ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
