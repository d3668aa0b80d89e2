/*
 * Runs an endless climb in which rows of five bricks rise on one board node while the ball, a
 * child of that board, drops through them. Touches merely store a target; update turns it into a
 * lane, breaks the front row, tops up the rows and scrolls the board. A broken row stays at the
 * front of `rows`, marked as hit, until the ball's drop ends and erases it. A colour change
 * likewise finishes in an action callback, and in between the ball has a colour that matches
 * nothing.
 */
#include "game/modes/action/physics/Mode153.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimationFiles.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr int lanes = 5;
/// The ball's colour while it changes, which matches no brick.
constexpr int changingColor = 99;
constexpr Color backColour{32, 33, 39, 255};
constexpr float frameTime = 1.0f / 60;
// Slightly longer than the 0.05 seconds of a lane slide, so the ball has arrived before it may
// break what lies under it.
constexpr float laneSettle = 0.06f;
/// Seconds after a break before a wrong brick may change the ball's colour.
constexpr float colorWait = 0.2f;
/// More breaks than this since the last change let a wrong brick change the colour.
constexpr int breaksBeforeChange = 5;
constexpr float startSpeed = 150;
constexpr const char* burstFile = "image/Mode153/Brk_p.plist";
constexpr const char* burstPicture = "image/Mode153/Brk_shard.png";
constexpr float topSpeed = 400;
constexpr float speedGainPerFrame = 1.0f / 30;
/// The board keeps the ball's foot at least this high.
constexpr float lowestBall = 300;
constexpr int startRows = 4;
constexpr int laneMoveTag = 1;
constexpr int dropTag = 2;
constexpr int ballPictureTag = 10;
constexpr int effectZ = 9;
constexpr int praiseSize = 60;

} // namespace

// A row

Sprite& Node153::addBrick(Node& parent, const Place& place) {
    const Size window = windowSize();
    auto& brick = parent.add<Sprite>(place, window.width == 768 ? "image/Mode153/bricks_square_ipad.png"
                                                                : "image/Mode153/bricks_square.png");
    brick.setSize({window.width / lanes, window.width / lanes});
    return brick;
}

Node153::Node153() {
    setCascadeOpacity(true);
    // Shuffled before the bricks are made, so that `colors[i]` is the brick drawn in lane i, which
    // breakUnderBall and the bot rely on.
    classicShuffle(colors);
    const float lane = windowSize().width / lanes;
    for (int i = 0; i < lanes; ++i)
        addBrick(*this, {.at = {(static_cast<float>(i) + 0.5f) * lane, lane / 2}, .color = palette[colors[i]]});
}

// The rules

void BrickCharge::matched() {
    charge = std::min(1.0f, charge + perBreak);
    // Own-colour breaks count only while a run is going. After one charged break `run` is 1; two
    // matches take it to 2 and 3, and the second ends the run and wipes even the charge just
    // added.
    if (run != 0 && ++run > 2)
        run = 0, charge = 0;
}

bool BrickCharge::charged() {
    // Three charged breaks in turn take `run` to 1, 2 and 3, and the third answers true. A run
    // that ends in matched() instead bursts nothing.
    if (++run <= 2)
        return false;
    run = 0;
    charge = 0;
    return true;
}

void BrickCharge::drain() {
    if (run == 0)
        charge = std::max(0.0f, charge - drainPerFrame);
}

int Mode153::getBallPos(float x, float windowWidth) {
    // In a window 640 wide a lane is 128: x 300 gives 2.34, cut to lane 2, and x 640 gives 5,
    // clamped to lane 4.
    return std::clamp(static_cast<int>(x / (windowWidth / lanes)), 0, lanes - 1);
}

int Mode153::praiseStep(int hitCount) {
    return std::clamp(hitCount - 6, 0, 3);
}

int Mode153::nextBallColor(int ballColor, int under) {
    int k = randomInt(0, lanes - 1);
    // A first draw that differs from the ball's colour stands, even if it equals `under`. With
    // ball 2 and under 4, a first draw of 2 is repeated until it gives 0, 1 or 3. Five colours
    // against two barred ones leave the loops a way out.
    while (k == ballColor)
        do
            k = randomInt(0, lanes - 1);
        while (k == under);
    return k;
}

int Mode153::ballLane() const {
    return ball->tag();
}

Vec2 Mode153::ballFoot() const {
    return ball->toWorld({});
}

// Building

void Mode153::initBaseModeStruct() {
    playsOnAfterContinue = 0.5f;
    frame.world = {.exists = false, .startsAfter = std::nullopt, .pausesWhileAsking = true};
    frame.song.fromSetUp = false;
    // The frame's update sets `isOver` before the board slides back and the loss follows.
    frame.ending = {.setsOver = false, .reliveGlowZ = 99};
    frame.back = {.below = 6, .opacity = 153, .onPress = false, .guarded = true};
}

void Mode153::infoData() {
    charge = {};
    hitCount = 0;
    isOver = continueTaken = isPaused = false;
    speed = startSpeed;
    colorTimer = colorWait;
    // The window's middle falls in lane 2, the tag createBall gives the ball, so without a touch
    // the first update starts no slide.
    target = {winSize.width / 2, 0};
    laneTimer = 0;
}

void Mode153::buildGame() {
    lane = winSize.width / lanes;
    infoData();
    board = &add<Node>();
    infoScene();
    createBall();
    addOwnScoreLabel(10, colors::white);
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                                {{{"Slide to find bricks with same color", 23}, {"滑动屏幕 寻找相同颜色的块", 27}, {}}},
                                fonts::title());
    keepBelowHelp(*helpFinger);
    addColourBackdrop(backColour);
    // Read now, so that the note of the touch whose break bursts need not wait.
    animationFiles().particles(burstFile);
    textureCache().load(burstPicture);
    board->run(act::sineOut(act::moveBy(0.5f, {0, 3 * lane})));
    // The first row's top edge is at the board's y 0, which is where the ball lands before its
    // bounce of 10 points.
    ball->run(
        act::sequence(act::moveTo(0.4f, {ball->x(), 0}), act::moveBy(0.05f, {0, 10}), act::moveBy(0.05f, {0, -10})));
}

void Mode153::infoScene() {
    rows.clear();
    for (int k = 1; k <= startRows; ++k)
        addRow(-lane * static_cast<float>(k));
}

void Mode153::addRow(float y) {
    rows.push_back(&board->add<Node153>({.at = {0, y}}));
}

void Mode153::createBall() {
    // This colour lies in lane 0 while the ball starts in lane 2, so the player has to slide
    // before the first match.
    ballColorIndex = rows.front()->colors[0];
    ball = &board->add<ColorLayer>({.at = {winSize.width / 2 - lane / 2, winSize.height - lane}, .z = -1, .tag = 2},
                                   colors::white, Size{lane, lane});
    ball->setOpacity(0);
    ball->setCascadeOpacity(false);
    Node153::addBrick(*ball, {.at = {lane / 2, lane / 2}, .tag = ballPictureTag});
    setBallColor(ballColorIndex);
    chargeBar = &ball->add<ColorLayer>({.at = {0, lane - 19.5f}, .anchor = {0, 0.5f}, .z = 2},
                                       Color{255, 255, 255, 150}, Size{lane, 15});
    chargeBar->setScale(charge.charge, 1);
}

void Mode153::setBallColor(int c) {
    // Changes the picture alone; `ballColorIndex` is the caller's to set. `changingColor` must not
    // be passed, since it lies far outside the palette.
    ball->child(ballPictureTag)->setColor(Node153::palette[c]);
}

// Playing

bool Mode153::onTouchBegan(const Touch& touch) {
    if (isOver || isPaused)
        return false;
    start();
    target = touch.location;
    return true;
}

void Mode153::onTouchMoved(const Touch& touch) {
    target = touch.location;
}

// Counts in fixed steps of a sixtieth and ignores the time passed in, so the pace follows the
// number of updates.
void Mode153::update(float) {
    colorTimer -= frameTime;
    if (const int next = getBallPos(target.x, winSize.width); next != ballLane()) {
        laneTimer = laneSettle;
        ball->setTag(next);
        ball->stopAction(laneMoveTag);
        ball->run(act::sineOut(act::moveTo(0.05f, {lane * static_cast<float>(next), ball->y()})), laneMoveTag);
    } else if ((laneTimer -= frameTime) < 0) {
        breakUnderBall();
    }
    // After a drop this lifts the board, not the ball alone, so the lower rows come up into view.
    if (const float foot = ball->toWorld({}).y; foot < lowestBall)
        board->shift({0, lowestBall - foot});
    if (board->toWorld(rows.back()->position()).y > -winSize.width)
        addRow(rows.back()->y() - lane);
    // At sixty updates a second the speed grows by 2 a second, so it goes from 150 to 400 in 125
    // seconds.
    speed = std::min(topSpeed, speed + speedGainPerFrame);
    board->shift({0, speed * frameTime});
    charge.drain();
    chargeBar->setScale(charge.charge, 1);
    if (ball->toWorld({}).y > winSize.height)
        loseOffTheTop();
}

void Mode153::breakUnderBall() {
    Node153& row = *rows.front();
    const int under = row.colors[ballLane()];
    const bool matches = under == ballColorIndex;
    if (!matches && !charge.breaksAnyColour()) {
        // A break rearms `colorTimer` for 0.2 seconds and its row is erased after about 0.17, so
        // the wrong brick tested here belongs to the next row, not to the one just broken.
        if (hitCount > breaksBeforeChange && colorTimer < 0)
            changeColor(under);
        return;
    }
    // The row stays in front for the whole drop, and update calls this again in the meantime; the
    // mark keeps it from scoring twice.
    if (row.isHit)
        return;
    row.isHit = true;
    ++hitCount;
    colorTimer = colorWait;
    bool bursts = false;
    if (matches) {
        charge.matched();
    } else {
        bursts = charge.charged();
        ++chargedBreakCount;
    }
    scoreAt(ball->worldBox().centre());
    breakRow(row, bursts);
}

void Mode153::breakRow(Node153& row, bool bursts) {
    auto& flash = board->add<ColorLayer>({.at = ball->position() - Vec2{0, 32}, .z = -2}, Color{255, 255, 255, 100},
                                         Size{lane, lane});
    flash.run(act::sequence(act::delay(0.05f), act::fadeOut(0.05f), act::removeSelf()));
    row.run(act::fadeOut(0.1f));
    const auto removeRow = [this, bursts, held = Handle<Node153>(&row)](Node&) {
        if (!held)
            return;
        Node153& gone = *held;
        if (bursts) {
            for (int i = 0; i < lanes; ++i)
                add<ParticleSystem>(
                    {.at = toLocal(gone.toWorld({(static_cast<float>(i) + 0.5f) * lane, lane / 2})), .z = effectZ},
                    burstFile, ParticleOptions{.color = Node153::palette[gone.colors[i]].withAlpha(255)});
            auto& band = board->add<ColorLayer>({.at = gone.position() - Vec2{0, lane}}, Color{255, 255, 255, 150},
                                                Size{winSize.width, lane});
            band.run(act::sequence(act::fadeOut(0.3f), act::removeSelf()));
        }
        // `rows` holds plain pointers, so the entry goes before its node does.
        std::erase(rows, &gone);
        gone.remove();
    };
    // The broken row's own y is the top edge of the row below it, so the ball ends up standing on
    // that one.
    ball->run(act::sequence(act::moveTo(0.15f, {ball->x(), row.y()}), act::delay(0.02f), act::call(removeRow)),
              dropTag);
}

void Mode153::changeColor(int under) {
    const int k = nextBallColor(ballColorIndex, under);
    if (const int step = praiseStep(hitCount); step > 0) {
        auto& praise = add<Label>({.at = {-winSize.width / 2, 2 * winSize.height / 3}, .z = effectZ},
                                  streakPraise(step), fonts::title(), praiseSize);
        praise.run(act::sequence(act::moveBy(0.5f, {winSize.width, 0}), act::fadeOut(0.4f), act::removeSelf()));
    }
    // Until the callback sets the new colour, a quarter of a second later, no brick matches; and
    // with `hitCount` back at 0 no second change can start.
    ballColorIndex = changingColor;
    hitCount = 0;
    ++colorChangeCount;
    ball->run(act::sequence(act::blink(0.25f, 2), act::show(), act::call([this, k](Node&) {
                                setBallColor(k);
                                ballColorIndex = k;
                            }),
                            act::blink(0.25f, 2)));
}

// Losing and continuing

void Mode153::loseOffTheTop() {
    isOver = true;
    ball->run(act::blink(1, 6));
    const float y = ball->toWorld({}).y;
    // Brings the ball's foot to two lanes under the window's top; the loss is reported after the
    // slide.
    board->run(act::sequence(act::moveBy(0.3f, {0, -(y - (winSize.height - 2 * lane))}),
                             act::call([this](Node&) { gameOver(); })));
}

Node* Mode153::restore() {
    const float b = ball->toWorld({}).y;
    ball->setVisible(true);
    hitCount = 0;
    charge.charge = 0;
    const bool narrow = winSize.width == 640;
    const float y = narrow ? 3 * lane : winSize.width / 2;
    const float glowY = narrow ? 4 * lane : 3 * lane;
    board->run(
        act::sequence(act::sineOut(act::moveBy(0.5f, {0, y - b})), act::call([this, glowY](Node&) {
                          addReliveAct(*this, frame.ending.reliveGlowZ, {ball->toWorld({}).x + lane / 2, glowY}, 0.5f);
                          if (resumePending)
                              showResumeHint(*ball);
                      })));
    return nullptr;
}

// The bot

Move Mode153::moveOnBoard() const {
    if (!isTouchEnabled() || isOver || rows.empty())
        return {};
    const Node153& row = *rows.front();
    int wanted = ballLane();
    if (ballColorIndex != changingColor && !row.isHit && !charge.breaksAnyColour()) {
        // The condition above keeps `changingColor` out of this search; a row holds each colour
        // once, so a match is found.
        const int match = static_cast<int>(std::ranges::find(row.colors, ballColorIndex) - row.colors.begin());
        // After six to nine breaks in turn it stands on a wrong brick, for a new colour and each kind of praise.
        if (hitCount <= breaksBeforeChange + colorChangeCount % 4)
            wanted = match;
        else if (wanted == match)
            wanted = match == lanes - 1 ? match - 1 : match + 1;
    }
    return Move{
        .points = {{lane * (static_cast<float>(wanted) + 0.5f), winSize.height * 0.2f}}, .holds = true, .slides = true};
}

} // namespace nivaro
