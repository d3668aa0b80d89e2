/*
 * Sends a ball between two bands, moves a coin to the other band each time it is taken, and ends
 * the run when a crossing block touches the ball. Timed actions do the moving, while play reads
 * the resulting positions each frame and tests for a hit before it handles coin, rebound and
 * spawning. Taps and rebounds both turn the ball through diamondMoveAct, which keeps movingDown in
 * step with the flight. Live blocks sit in monsters under their number; the one that hits moves to
 * killer, where it holds its lane until a continue. The bot at the end plays the same rules
 * forward on copies of this state.
 */
#include "game/modes/action/dodge/Mode72.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FadingTrail.h"
#include "game/modes/action/boards/MovingSprite.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ScorePop.h"

#include <algorithm>
#include <fmt/format.h>

namespace nivaro {
namespace {

// Kept in the order of the numbered ball pictures, since colorNumber - 1 is the index here.
constexpr std::array ballColors{Color{255, 41, 77}, Color{255, 112, 0}, Color{0, 203, 31}, Color{2, 124, 255}};
constexpr float ballScale = 0.6f;
constexpr float postScale = 0.8f;
constexpr float coinScale = 0.7f;
/// Points a second.
constexpr float ballSpeed = 700;
constexpr float slowSpeed = 300;
constexpr float fastSpeed = 450;
// Counted in frames, as play raises frameCount once a call.
constexpr int spawnInterval = 45;
constexpr int mostMonsters = 6;
/// Seconds of each step of a block's trail.
constexpr float trailTime = 1;
/// Between a band and what sits on it.
constexpr float padGap = 8;
constexpr float coinBob = 5;
constexpr float reboundSeconds = 0.1f;
constexpr float hitDelay = 0.8f;
constexpr int padZ = 0;
constexpr int tailZ = 7;
constexpr int ballZ = 8;
constexpr int burstZ = 10;

/// Heads or tails, as the game has always drawn them.
bool evenChance() {
    return ModeBase::getRandomNumber(1, 10) <= 5;
}

} // namespace

void Mode72::initBaseModeStruct() {
    // A number outside 1 to 5 shares the nearest board, so 7 reports to board 5, while the older
    // best below keeps the number as it is.
    scoreBoardId = numbered("com.quillmere.NV4_Mode72_", std::clamp(modeID, 1, 5));
    olderBestKey = numbered("bestNumMode72_", modeID);
    playsOnAfterContinue = heroBackSeconds;
}

void Mode72::buildBoard() {
    showHint("helpFinger_basic.png", winSize.at({0.5f, 0.65f}));
    helpLabel = &addTitleText(*helpFinger, {.at = helpFinger->size().centre()}, {"Tap To Change Direction", 34},
                              {"点击屏幕 改变小球方向", 38});
    frameCache().addSheet("image/spriteFrame/xuejian_yuansu01.plist");
    // Both points must be set before createMoveDiamond, which places the bands and the coin by
    // them. In a window 1000 high they lie at 880 and 180.
    topPoint = {winSize.width / 2, winSize.height * 0.85f + 30};
    bottomPoint = {winSize.width / 2, winSize.height * 0.15f + 30};
    createMoveDiamond();
    // Twice the ball's scaled box: the size of a large block, and its height is also the height of
    // a lane. It can only be taken once the ball exists.
    bigSize = ball->boundingBox().size() * 2;
    whileUnderWay(&Mode72::play);
}

void Mode72::createMoveDiamond() {
    // One number picks the colour, the ball's picture and the tail's particles, so the three have
    // to be changed together.
    colorNumber = getRandomNumber(1, 4);
    ballColor = ballColors[static_cast<std::size_t>(colorNumber - 1)];
    const std::string picture = fmt::format("image/universal/sBall0{}.png", colorNumber);
    ball = &add<Sprite>({.at = winSize.centre(), .z = ballZ, .scale = ballScale}, picture);
    ballTail = &add<ParticleSystem>({.at = ball->position() - Vec2{0, ball->height() / 2}, .z = tailZ},
                                    fmt::format("image/universal/ballTailParticle{}.plist", colorNumber),
                                    ParticleOptions{.positions = ParticlePositions::Free});
    addPad(topPad, topPoint, 180, -padGap);
    addPad(bottomPad, bottomPoint, 0, padGap);
    coin = &add<Sprite>({.at = coinPlace(), .z = padZ, .scale = coinScale}, "image/universal/coin.png");
    coin->run(act::forever(act::thereAndBack(act::moveBy(0.5f, {0, coinBob}))));
}

// Puts up a band with a post at either end, in the ball's colour and picture. The top band comes
// turned by 180 degrees with its posts 8 points lower; the bottom one has them 8 higher.
void Mode72::addPad(Sprite*& pad, Vec2 at, float turn, float postRise) {
    pad = &add<Sprite>({.at = at, .z = padZ, .rotation = turn, .color = ballColor}, "pijin0.png");
    const std::string picture = fmt::format("image/universal/sBall0{}.png", colorNumber);
    for (const float side : {-1.0f, 1.0f}) {
        auto& post = add<Sprite>({.z = padZ, .scale = postScale}, picture);
        post.setPosition({at.x + side * (pad->width() / 2 + post.width() / 2 - 10), at.y + postRise});
        // The first post made stands for all of them: laneCount and createMonster need only its
        // height.
        if (!lanePost)
            lanePost = &post;
    }
}

Vec2 Mode72::coinPlace() const {
    // The first call comes while the coin is still being made, so there is no height to read yet
    // and it counts as zero.
    const float half = coin ? coin->height() / 2 : 0;
    return coinAtTop ? topPoint - Vec2{0, half + padGap} : bottomPoint + Vec2{0, half + padGap};
}

// height() leaves the scale out, so it is applied here: a picture 100 high gives a half of 30.
float Mode72::ballHalf() const {
    return ball->height() * ballScale / 2;
}

int Mode72::laneCount() const {
    // The cast drops a part lane. With the points 700 apart, a post 100 high and large blocks of
    // 120, (700 - 80) / 120 gives 5 lanes.
    return static_cast<int>((topPoint.y - bottomPoint.y - lanePost->height() * postScale) / bigSize.height);
}

std::vector<int> Mode72::heldLanes() const {
    std::vector<int> lanes;
    for (const auto& [number, monster] : monsters)
        lanes.push_back(monster.lane);
    if (killer)
        lanes.push_back(killer->lane);
    return lanes;
}

bool Mode72::onTouchBegan(const Touch&) {
    // The first tap only starts the game. movingDown begins as true, so the turn it makes sends
    // the ball up, to where the first coin waits.
    if (!started) {
        gameRunCount();
        helpFinger->dismiss();
        helpLabel->run(act::fadeOut(0.5f));
        diamondMoveAct();
        start();
        return true;
    }
    musicManager->autoPlayMusic();
    diamondMoveAct();
    return true;
}

// Reverses the ball: movingDown still holds the old direction while the target is chosen and flips
// at the end. The time comes from the distance left, so the speed stays the same wherever the turn
// happens: 350 points to go take 0.5 s.
void Mode72::diamondMoveAct() {
    // Without this the former move would go on pulling the ball against the new one.
    ball->stopAllActions();
    const float x = topPoint.x;
    // The speed as a whole number of points a second, as the game has always taken it.
    const float speed = std::trunc(ballSpeed);
    if (movingDown)
        ball->run(act::moveTo((topPoint.y - ball->y()) / speed, topPoint));
    else
        ball->run(act::moveTo((ball->y() - bottomPoint.y) / speed, {x, bottomPoint.y}));
    movingDown = !movingDown;
}

void Mode72::play() {
    if (hitTest())
        return;
    ++frameCount;
    getIntegralAndSetScoreImage();
    // The direction is part of each test below because the ball is still within reach of the band
    // just after a rebound; by height alone it would be turned again on the next frame.
    const float h = ballHalf();
    if (!movingDown && ball->y() + h >= topPoint.y)
        rebound(*topPad);
    else if (movingDown && ball->y() - h <= bottomPoint.y)
        rebound(*bottomPad);
    // With six blocks out the count runs on, so the next comes as soon as one leaves. The reset
    // stands even if createMonster finds no lane, which then costs another 45 frames.
    if (frameCount >= spawnInterval && std::ssize(monsters) < mostMonsters) {
        frameCount = 0;
        createMonster();
    }
    // Set after any rebound, so the tail is already on the side the ball is leaving.
    ballTail->setPosition(ball->position() + Vec2{0, movingDown ? h : -h});
}

bool Mode72::hitTest() {
    const auto hitting = std::ranges::find_if(
        monsters, [&](const auto& entry) { return entry.second.layer->boundingBox().intersects(ball->boundingBox()); });
    if (hitting == monsters.end())
        return false;
    add<ParticleSystem>({.at = ball->position(), .z = ballZ, .scale = 1.3f}, "tileparticleWhite.plist",
                        ParticleOptions{.color = ballColor});
    ball->setVisible(false);
    ballTail->setVisible(false);
    // Copied before the erase, which ends the iterator's life. holdAll walks only monsters, so
    // from here on this block has to be paused by hand.
    killer = hitting->second;
    monsters.erase(hitting);
    killer->layer->setPaused(true);
    killer->trail->hold(true);
    CameraShockBig(3);
    lose(Loss::crash, hitDelay);
    return true;
}

void Mode72::getIntegralAndSetScoreImage() {
    // These reaches use the unscaled heights, so the coin is taken before the drawn pictures
    // touch: a ball picture 100 high reaches 50 here against 30 in ballHalf.
    const float ballReach = ball->height() / 2;
    const float coinReach = coin->height() / 2;
    const bool takes =
        coinAtTop ? ball->y() + ballReach > coin->y() - coinReach : ball->y() - ballReach < coin->y() + coinReach;
    if (!takes)
        return;
    addScore();
    scoreLabel->run(pop::mild());
    // The side flips before coinPlace is asked, as that reads coinAtTop.
    coinAtTop = !coinAtTop;
    coin->setPosition(coinPlace());
    showCoinGain(*this, ball->position(), 1);
    if (isNewBestDue()) {
        const Vec2 from = ball->worldBox().centre();
        beyondBestDiy(from, *this, from + Vec2{-100, from.y > winSize.height / 2 ? -100.0f : 100.0f}, 0);
    }
}

void Mode72::rebound(Sprite& pad) {
    pad.setPicture("pijin1.png");
    musicManager->jumpSmallSound();
    // Drops a picture change still pending from an earlier rebound, which would end this one's
    // stretched look too soon.
    pad.stopAllActions();
    pad.run(
        act::after(reboundSeconds, act::call([](Node& node) { static_cast<Sprite&>(node).setPicture("pijin0.png"); })));
    diamondMoveAct();
    CameraShockBig(0.5f);
}

std::optional<int> Mode72::freeLane() {
    // Includes the lane of the block that hit the ball, as that block stays on the board until
    // prepareResume.
    const std::vector<int> held = heldLanes();
    std::vector<int> free;
    for (int lane = 0; lane < laneCount(); ++lane)
        if (std::ranges::find(held, lane) == held.end())
            free.push_back(lane);
    if (free.empty())
        return {};
    return free[static_cast<std::size_t>(getRandomNumber(0, static_cast<int>(free.size())))];
}

void Mode72::createMonster() {
    const Color color = colorManage->nextTileColor();
    const Size size = evenChance() ? ball->boundingBox().size() : bigSize;
    // Starts just outside the window, on the left by the block's own width or on the right at the
    // window's edge.
    const float x = evenChance() ? -size.width : winSize.width;
    // With every lane held, no block comes.
    const std::optional<int> lane = freeLane();
    if (!lane)
        return;
    // Lanes count up from the bottom band, and small blocks stand at the foot of theirs. With the
    // bottom point at 180, large blocks of 120 and a post 100 high, lane 2 starts at 180 + 240 +
    // 56 = 476.
    const float y = bottomPoint.y + bigSize.height * static_cast<float>(*lane) + lanePost->height() * 0.7f * postScale;
    const int number = monsterCount++;
    auto& layer =
        add<ColorLayer>({.at = {x, y}, .z = padZ, .name = fmt::format("diamondName_{}", number)}, color, size);
    const float speed = std::trunc(evenChance() ? fastSpeed : slowSpeed);
    // Three ball widths beyond the window carry even a large block right out. In a window 640 wide
    // with a ball of 60, a large one goes from -120 to 700, or from 640 to -180.
    const float distance = winSize.width + ball->boundingBox().size().width * 3;
    const float way = x > 0 ? -1.0f : 1.0f;
    // One block width against the flight, so the trail lies behind.
    const Vec2 back{-way * size.width, 0};
    auto& trail = layer.add<FadingTrail>({.z = -1}, color, size, back, trailTime, color.a);
    // The speed is stored with its sign, which lets the bot work out later positions by adding.
    monsters[number] = {&layer, &trail, *lane, way * speed};
    // The call captures the number and not the layer, so removeMonster can look it up and do
    // nothing if the entry has gone.
    layer.run(act::sequence(act::moveBy(distance / speed, {way * distance, 0}),
                            act::call([this, number](Node&) { removeMonster(number); })));
}

void Mode72::removeMonster(int number) {
    const auto found = monsters.find(number);
    if (found == monsters.end())
        return;
    found->second.layer->remove();
    monsters.erase(found);
}

// The trail is held in its own right, next to the pause of its block.
void Mode72::holdAll(bool on) {
    ball->setPaused(on);
    for (const auto& [number, monster] : monsters) {
        monster.layer->setPaused(on);
        monster.trail->hold(on);
    }
}

void Mode72::onHalt() {
    holdAll(true);
}

Node* Mode72::prepareResume() {
    // Clearing killer gives its lane back to freeLane. The burst takes its place and colour from
    // the layer, so it comes before the removal.
    if (killer) {
        ColorLayer& layer = *killer->layer;
        monsterDieFunc(*this, toLocal(layer.worldBox().centre()), burstZ, layer.color(), 1);
        layer.remove();
        killer.reset();
    }
    // Only the ball wakes here; the other blocks wait for onRun.
    ball->setPaused(false);
    addReliveAct(*this, burstZ, toLocal(ball->worldBox().centre()), 0.4f);
    roleOut(*ball, ballScale, {});
    return nullptr;
}

void Mode72::onRun() {
    // hitTest hid the tail, so a continued run has to show it again.
    ballTail->setVisible(true);
    holdAll(false);
}

int Mode72::earnedDiamonds() const {
    // A game that the reward table leaves out still earns one.
    return std::max(1, DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, score, 0, 0, false));
}

// The bot. The ball runs at one speed and the blocks each at their own, so where each will be is known. The bot tries
// every way of turning the ball at its next few chances over the next second and a half, and turns now when the
// course that lasts longest, and of those takes most coins, starts with a turn.

namespace {

// Counted in frames; moveOnBoard goes through them framesPerMove at a time.
constexpr int lookAhead = 120;
/// Points kept between the ball and a block beyond a touch.
constexpr float clearance = 8;

} // namespace

Move Mode72::moveOnBoard() const {
    // Before the start the bot taps the centre to begin; with touch off, or once started but not
    // under way, it makes no move.
    if (!isTouchEnabled() || !isUnderWay())
        return started || !isTouchEnabled() ? Move{} : Move{{winSize.centre()}};
    struct Course {
        float y;
        bool down;
        bool atTop;
        int coins = 0;
        bool turnsFirst = false;
        int lasted = 0;
    };
    const float step = std::trunc(ballSpeed) / framesPerSecond;
    const float h = ballHalf();
    const float half = h + clearance;
    const float ballReach = ball->height() / 2;
    const float coinReach = coin->height() / 2;
    // Where coinPlace puts a coin at either band, leaving out its small bob.
    const float coinTop = topPoint.y - coinReach - padGap;
    const float coinBottom = bottomPoint.y + coinReach + padGap;
    // Shifts each live block to where it will be after that many frames: at -300 points a second
    // and 60 frames a second, 30 frames move it 150 to the left. Blocks yet to spawn are not
    // foreseen.
    const auto meets = [&](float y, int frame) {
        const Rect box{{ball->x() - half, y - half}, {2 * half, 2 * half}};
        for (const auto& [number, monster] : monsters) {
            Rect at = monster.layer->boundingBox();
            at.x += monster.speed * static_cast<float>(frame) / framesPerSecond;
            if (at.intersects(box))
                return true;
        }
        return false;
    };
    // Plays one frame of a course: move, coin, band, then blocks. On a meeting it returns false
    // and lasted keeps the frame before.
    const auto fly = [&](Course& course, int frame) {
        course.y += course.down ? -step : step;
        const bool takes =
            course.atTop ? course.y + ballReach > coinTop - coinReach : course.y - ballReach < coinBottom + coinReach;
        if (takes) {
            ++course.coins;
            course.atTop = !course.atTop;
        }
        if (!course.down && course.y + h >= topPoint.y)
            course.down = true;
        else if (course.down && course.y - h <= bottomPoint.y)
            course.down = false;
        if (meets(course.y, frame))
            return false;
        course.lasted = frame;
        return true;
    };
    std::vector<Course> courses{{ball->y(), movingDown, coinAtTop}};
    std::vector<Course> ended;
    for (int frame = 0; frame < lookAhead && !courses.empty(); frame += framesPerMove) {
        std::vector<Course> next;
        // Each chance doubles the courses, one flying on and one turning; ten chances would make
        // 1024 without the merging below.
        for (const Course& from : courses)
            for (const bool turns : {false, true}) {
                Course course = from;
                if (turns)
                    course.down = !course.down;
                // Only the choice at frame 0 can be acted on now, so it is the one remembered.
                if (frame == 0)
                    course.turnsFirst = turns;
                bool alive = true;
                for (int ahead = 1; ahead <= framesPerMove && alive; ++ahead)
                    alive = fly(course, frame + ahead);
                (alive ? next : ended).push_back(course);
            }
        // Courses at the same height going the same way share their future.
        std::ranges::sort(next, {}, [](const Course& course) {
            // Heights fall into bands of 4 points, so 401 and 403 count as the same. More coins
            // sort first, and the erase below keeps the first of each group, hence the richest.
            return std::tuple{static_cast<int>(course.y / 4), course.down, -course.coins};
        });
        next.erase(std::unique(next.begin(), next.end(),
                               [](const Course& one, const Course& other) {
                                   return static_cast<int>(one.y / 4) == static_cast<int>(other.y / 4) &&
                                          one.down == other.down;
                               }),
                   next.end());
        courses = std::move(next);
    }
    // If no course survives the whole look ahead, the choice falls on the one that holds out
    // longest.
    const std::vector<Course>& pool = courses.empty() ? ended : courses;
    const auto best = std::ranges::max_element(pool, {}, [](const Course& course) {
        // Tuples compare from the left: frames lasted, then coins, then not turning, so the bot
        // leaves the ball alone when a tap gains nothing.
        return std::tuple{course.lasted, course.coins, !course.turnsFirst};
    });
    return best != pool.end() && best->turnsFirst ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
