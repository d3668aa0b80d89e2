/*
 * Runs a dodging game in which the player drags a ball through the upper part of the window, from
 * a pad in the lower half, among boxes that bounce off the edges. The first touch on the pad
 * starts play; after that each step holds the ball inside the arena, moves the boxes, and tests
 * first for the coin and then for a hit. Sub-modes 1 to 4 choose the boxes and score by time,
 * while coins are counted apart for the diamonds. After a continue the ball can't be hit for a
 * while. The bot runs the boxes' own bounce rule ahead to choose its drag.
 */
#include "game/modes/action/dodge/Mode60.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/FrameCache.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/HelpPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr int bobTag = 7;
constexpr float bobHeight = 25;
constexpr float ballScale = 0.85f;
/// The ball follows the finger this much further than the finger goes.
constexpr float dragGain = 1.5f;
/// Around the ball's position, whatever its size.
constexpr float hitHalf = 23;
/// How near the ball must come to a coin, and how far in from the arena's edges coins lie.
constexpr float coinReach = 50;
constexpr float coinInset = 80;
// The coin fades in over 0.8 seconds and can be taken only above this opacity, so one that appears
// under the ball isn't taken at once.
constexpr int solidCoin = 200;
// Outside 1 to this number a sub-mode has no boxes and no score by time.
constexpr int lastScoringMode = 4;

constexpr std::array padColors{Color{244, 164, 96}, Color{138, 123, 194}, Color{0, 198, 234}};

struct BoxStart {
    Size size;
    Vec2 velocity;
    Vec2 at;
};

/// The boxes of each sub-mode; each later one adds to the one before.
std::vector<BoxStart> boxesFor(int modeID, Size window) {
    const float w = window.width;
    const float h = window.height;
    const float m = h / 2;
    // Sub-mode 1 has a set of its own: three boxes, at 260 along each axis where the others have
    // 200. Sub-modes 2, 3 and 4 have four, six and eight. Places are centres, mostly chosen so
    // that a box starts against an edge: 130 wide at w - 65 touches the right side.
    if (modeID == 1)
        return {{{80, 120}, {260, -260}, {40, h - 60}},
                {{80, 80}, {-260, -260}, {w - 40, h - 40}},
                {{130, 80}, {-260, 260}, {w - 65, m + 40}}};
    if (modeID < 1 || modeID > lastScoringMode)
        return {};
    std::vector<BoxStart> boxes{{{80, 80}, {200, -200}, {40, h - 40}},
                                {{80, 80}, {-200, -200}, {w - 40, h - 40}},
                                {{110, 80}, {-200, 200}, {w - 55, m + 40}},
                                {{160, 60}, {200, 200}, {80, m + 30}}};
    if (modeID == 2)
        return boxes;
    // The second box gets 10 points lower here, and its centre goes up by 5 to keep its top at the
    // window's edge.
    boxes[1] = {{80, 70}, {-200, -200}, {w - 40, h - 35}};
    boxes.push_back({{60, 80}, {200, -200}, {30, h * 0.75f}});
    boxes.push_back({{60, 60}, {-200, -200}, {w - 30, h * 0.75f}});
    if (modeID == 3)
        return boxes;
    boxes.push_back({{40, 40}, {-200, -200}, {w / 2, h - 20}});
    boxes.push_back({{30, 30}, {200, 200}, {w / 2, m + 15}});
    return boxes;
}

} // namespace

// The boxes

Box60::Box60(Size size, Vec2 velocity, Color color) : MovingSprite("image/universal/pix1.png"), size(size) {
    setScale(size.width, size.height);
    setColor(color);
    setOpacity(220);
    this->velocity = velocity;
}

// Works on the caller's centre and velocity, so that step can move real boxes and the bot can try
// copies by the same rule. In an arena from 0 to 640 a box 80 wide keeps its centre from 40 to
// 600: at 603 it is put back to 600 and its speed turned. Without putting it back, a box still
// outside in the next frame would turn again. The arena must be at least as large as the box.
void Box60::bounce(Vec2& centre, Vec2& velocity, Size size, const Rect& arena) {
    const auto keepIn = [](float& at, float& speed, float low, float high) {
        if (at > high || at < low) {
            at = std::clamp(at, low, high);
            speed = -speed;
        }
    };
    keepIn(centre.x, velocity.x, arena.x + size.width / 2, arena.right() - size.width / 2);
    keepIn(centre.y, velocity.y, arena.y + size.height / 2, arena.top() - size.height / 2);
}

// Building

void Mode60::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    scores = modeID >= 1 && modeID <= lastScoringMode;
    // Sub-modes outside 1 to 4 share the nearest board, but the best score is kept under the
    // sub-mode's own number.
    scoreBoardId = fmt::format("com.quillmere.NV4_dodge_{}", std::clamp(modeID, 1, 4));
    olderBestKey = numbered("bestNumMode60_", modeID);
}

void Mode60::addBackdrop() {
    createCloud();
    addClouds(-2, 60);
}

void Mode60::buildBoard() {
    bigScore = &add<Label>({.at = winSize.at({0.5f, 0.25f}), .z = 12, .opacity = 0, .visible = false}, "0",
                           "Arial-BoldMT", 300);
    placeHelp();
    createBall();
    drawGraphical();
    GameMode();
    whileUnderWay(&Mode60::step);
    // The score comes from lasting, with a call each half second; coins don't add to it here.
    if (scores)
        whileUnderWay(&Mode60::rushScore, 0.5f);
}

void Mode60::placeHelp() {
    helpPanel->setPosition({0, winSize.height / 4 - 50});
    helpPanel->setOpacity(0);
    for (const char* name : {"tutTTF1", "tutTTF2"})
        if (auto* line = helpPanel->child<Label>(name)) {
            // White on the pad, which needs no plate behind it.
            line->removeChild("plate");
            line->setTextColor(colors::white);
        }
}

void Mode60::createBall() {
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    // Kept for the burst in ballCollosion, whose files are numbered one higher than the ball's
    // frames.
    look = getRandomNumber(0, 4);
    ball_ =
        &add<Sprite>({.at = winSize.at({0.5f, 0.75f}), .z = 8, .scale = ballScale}, fmt::format("sBall_{}.png", look));
    // The tag lets startPlay stop the bob alone; left running, it would go on moving the ball
    // under the player's drag.
    ball_->run(act::forever(act::sequence(act::moveBy(0.5f, {0, bobHeight}), act::moveBy(0.5f, {0, -bobHeight}))),
               bobTag);
}

void Mode60::drawGraphical() {
    add<ColorLayer>({.z = 10}, anyOf(padColors), Size{winSize.width, winSize.height / 2});
}

void Mode60::GameMode() {
    const Color color = colorManage->currentTileColor;
    for (const BoxStart& start : boxesFor(modeID, winSize))
        boxes_.push_back(&add<Box60>({.at = start.at, .z = 3}, start.size, start.velocity, color));
}

// Playing

bool Mode60::onTouchBegan(const Touch& touch) {
    gameRunCount();
    helpPanel->setVisible(true);
    // Only a touch on the lower half, where the pad lies, can start the game. Once it is under way
    // a drag may begin anywhere.
    if (waiting && toLocal(touch.location).y > winSize.height / 2)
        return false;
    if (waiting)
        startPlay();
    waiting = false;
    return true;
}

void Mode60::startPlay() {
    ball_->stopAction(bobTag);
    start();
    addCoin();
    for (const char* name : {"tutTTF1", "tutTTF2"})
        if (auto* line = helpPanel->child<Label>(name))
            line->run(act::fadeOut(0.5f));
    bigScore->setVisible(true);
    // The large number waits for the half second in which the help lines fade, then takes their
    // place on the pad.
    bigScore->run(act::after(0.5f, act::fadeTo(0.5f, 80)));
}

void Mode60::onTouchMoved(const Touch& touch) {
    // The ball follows the finger's movement, not its place: 40 points of finger move it 60.
    // Nothing holds it in the arena here; the next step does that before any hit is tested.
    if (!waiting && !halted)
        ball_->shift(touch.delta() * dragGain);
}

void Mode60::step(float seconds) {
    const float r = ball_->size().width / 2;
    const Rect field = arena();
    ball_->setPosition({std::clamp(ball_->x(), r, winSize.width - r),
                        std::clamp(ball_->y(), field.y + 0.9f * r, field.top() - 0.9f * r)});
    for (Box60* box : boxes_) {
        box->move(seconds);
        Vec2 centre = box->position();
        Box60::bounce(centre, box->velocity, box->size, field);
        box->setPosition(centre);
    }
    // The coin comes before the hit, so a coin reached in the same frame as a box still counts.
    coinCollosion();
    ballCollosion();
}

void Mode60::rushScore() {
    scoreAt(ball_->worldBox().centre());
    bigScore->setNumber(score);
}

// Puts a new coin in place of the present one, at least coinInset inside the arena: from 80 to 560
// across when that is 640 wide. The x is counted from 0, so it relies on the arena starting at the
// window's left edge.
void Mode60::addCoin() {
    coin_.discard();
    const Rect field = arena();
    const float x = coinInset + static_cast<float>(getRandomNumber(0, static_cast<int>(field.width - 2 * coinInset)));
    const float y = std::trunc(field.y + coinInset +
                               static_cast<float>(getRandomNumber(0, static_cast<int>(field.height - 2 * coinInset))));
    auto& coin = add<Sprite>({.at = {x, y}, .z = 0, .tag = 1, .opacity = 0}, "image/universal/coin.png");
    // The move that takes it sounds these, and another game may have let them go: a note must not wait for a file.
    audio().preloadEffect("music/musicOther/getScore.mp3");
    audio().preloadEffect("music/musicOther/merge.wav");
    coin.run(act::fadeIn(0.8f));
    coin.run(act::forever(act::sequence(act::moveBy(0.5f, {0, bobHeight}), act::moveBy(0.5f, {0, -bobHeight}))));
    coin_ = coin;
}

void Mode60::coinCollosion() {
    // There may be no coin at all: in sub-mode 1 the next one comes two seconds after the last was
    // taken.
    if (!coin_ || coin_->opacity() <= solidCoin || coin_->position().distanceTo(ball_->position()) > coinReach)
        return;
    musicManager->getScoreSound();
    ++coinsCollected;
    showCoinGain(*this, coin_->position(), 1);
    musicManager->mergeSound();
    coin_.discard();
    if (modeID == 1)
        scheduleOnce("coin", 2, [this] { addCoin(); });
    else
        addCoin();
}

void Mode60::ballCollosion() {
    // The ball counts as a square of 46 points around its position, whatever its picture or scale.
    const Rect square{ball_->position() - Vec2{hitHalf, hitHalf}, Size{2 * hitHalf, 2 * hitHalf}};
    const auto hits = [&](const Box60* box) { return box->boundingBox().intersects(square); };
    if (untouchable || std::ranges::none_of(boxes_, hits))
        return;
    CameraShockBig(2.5f);
    ball_->setVisible(false);
    // Taken from the middle of the picture, because after a continue the ball's position is its
    // foot.
    add<ParticleSystem>({.at = toLocal(ball_->worldBox().centre()), .z = 12, .scale = -2.2f},
                        fmt::format("image/universal/ballBomb{}.plist", look + 1));
    lose(Loss::crash, 0.3f);
}

// The continue and the end

Node* Mode60::prepareResume() {
    addCoin();
    untouchable = true;
    // Measured before roleOut changes the scale, and used for both shifts so that they cancel.
    // With a half of 40, a position at height 700 goes to 740 while the ball grows about its
    // centre, then back to 700 as the anchor moves to the foot, and the picture doesn't jump.
    const float half = ball_->boundingBox().height / 2;
    ball_->setAnchor(anchor::centre);
    ball_->shift({0, half});
    roleOut(*ball_, ballScale, [this, half] {
        // From here on the ball is held, and hit, by the middle of its foot.
        ball_->setAnchor(anchor::bottom);
        ball_->shift({0, -half});
        ball_->setOpacity(100);
        // The ball stays faint for two seconds and clears in 0.3 more; only then can a box hit it
        // again.
        ball_->run(act::sequence(act::delay(2), act::fadeTo(0.3f, 255), [this] {
            untouchable = false;
            ball_->setOpacity(255);
        }));
    });
    addReliveAct(*this, 10, toLocal(ball_->worldBox().centre()), 0.5f);
    return ball_;
}

int Mode60::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, 0, coinsCollected, score, false);
}

void Mode60::onAgainGame() {
    // Nothing reads it; earlier versions kept it.
    settings().setBool("isAgain", true);
    restart();
}

Move Mode60::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    const Vec2 thumb = winSize.at({0.5f, 0.25f});
    if (waiting)
        return Move{{thumb}};
    // Looks a fifth of a second ahead at each place that a short drag reaches, and takes the one furthest from every
    // box; among safe ones, the one nearest the coin.
    constexpr int horizon = 12;
    constexpr float safe = 40;
    constexpr float reachStep = 25;
    const Rect field = arena();
    const float r = ball_->size().width / 2;
    // The smallest gap between the ball's square at `at` and any box over the next 12 frames, as
    // if the ball were there already. A box 80 wide with its centre 100 to the side leaves 100 -
    // 40 - 23 = 37, short of safe. Gaps count up to 80 at most, so distant boxes make no
    // difference.
    const auto clearance = [&](Vec2 at) {
        float least = safe * 2;
        for (const Box60* box : boxes_) {
            Vec2 centre = box->position();
            Vec2 velocity = box->velocity;
            for (int frame = 1; frame <= horizon; ++frame) {
                centre += velocity / framesPerSecond;
                Box60::bounce(centre, velocity, box->size, field);
                const float dx = std::max(std::abs(centre.x - at.x) - box->size.width / 2 - hitHalf, 0.0f);
                const float dy = std::max(std::abs(centre.y - at.y) - box->size.height / 2 - hitHalf, 0.0f);
                least = std::min(least, std::hypot(dx, dy));
            }
        }
        return least;
    };
    Vec2 bestShift;
    float bestValue = -1e9f;
    // Tries staying put and 16 directions at 25, 50 and 75 points, 49 places in all.
    for (int ring = 0; ring <= 3; ++ring)
        for (int way = 0; way < (ring == 0 ? 1 : 16); ++way) {
            const Vec2 shift = Vec2{1, 0}.rotated(static_cast<float>(way) * pi / 8) * (reachStep * ring);
            const Vec2 at{std::clamp(ball_->x() + shift.x, r, winSize.width - r),
                          std::clamp(ball_->y() + shift.y, field.y + 0.9f * r, field.top() - 0.9f * r)};
            const float clear = clearance(at);
            // The pull to the arena's centre is slight and mainly settles ties between equally
            // clear places.
            float value = clear - 0.02f * at.distanceTo(field.centre());
            if (clear >= safe && coin_)
                value += safe - 0.1f * at.distanceTo(coin_->position());
            if (value > bestValue) {
                bestValue = value;
                // Measured after the place is held inside the arena, so at an edge the drag is no
                // longer than the ball can follow.
                bestShift = at - ball_->position();
            }
        }
    // Divided by dragGain because onTouchMoved multiplies by it: to move the ball 75 points the
    // finger goes 50.
    return Move{{thumb}, bestShift / dragGain};
}

} // namespace nivaro
