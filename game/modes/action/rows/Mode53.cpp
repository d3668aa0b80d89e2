/*
 * Runs a dodging game: a square beside a central road hops outward or crosses over to get past
 * falling rows of stones. After the first tap three repeated steps share the work: one adds score,
 * one makes a row above the window, and one moves the rows and tests them against the runner. A
 * hit is kept in stoneThatHit, which the continue needs to clear that stone before play resumes.
 * The runner's side is not stored but read from its x, so code that moves it must keep it on the
 * proper side of the middle. The bot reads the same rows and answers with taps.
 */
#include "game/modes/action/rows/Mode53.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr float roadHalf = 8;
constexpr float runnerSide = 30;
// Enough to clear a large stone: the hop takes the runner's near edge to 158 points from the
// middle, and the stone ends at 68.
constexpr float hopDistance = 150;
constexpr float hopOut = 0.25f;
constexpr float hopBack = 0.3f;
constexpr float hopTurn = 540;
constexpr float hopSeconds = 0.5f;
/// Points a frame.
constexpr float fallStep = 7;
constexpr float largeStone = 60;
constexpr float smallStone = 40;
constexpr float barHeight = 30;
/// Below this a stone has left the window.
constexpr float goneBelow = -60;
constexpr float tickSeconds = 0.05f;
constexpr float stoneSeconds = 0.6f;
constexpr float hitShake = 2.5f;
constexpr float offerDelay = 0.5f;
constexpr float underOffer = 0.15f;
constexpr int mostDiamonds = 100;
constexpr std::array runnerColours{Color{255, 0, 0}, Color{0, 220, 10}, Color{255, 156, 0}};
constexpr std::array bursts{"tileparticle.plist", "tileparticle2.plist", "tileparticle3.plist"};

} // namespace

void Mode53::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_swap";
    olderBestKey = "bestNumMode53";
    unitText = "m";
    // The road takes the tile colour as the menu left it, and the stones draw it anew.
    keepsTileColor = true;
    // Play goes on by itself once the runner is back.
    firstTouchOnlyResumes = false;
    whileUnderWay(&Mode53::Timed, tickSeconds);
    whileUnderWay(&Mode53::createStone, stoneSeconds);
    whileUnderWay(&Mode53::AutoMoved);
}

// Building

void Mode53::buildBoard() {
    // The colour is picked first because createBasic() paints the runner with it. The road is laid
    // before getTileColors() so that it still reads the colour the menu left.
    runnerColour = 1 + getRandomNumber(0, 3);
    createBasic();
    colorManage->getTileColors();
    stones_ = {*this, 6};
    createStone();
    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    const float y = runner_->y() + 100;
    hints = {&add<Sprite>({.at = {winSize.width / 4, y}, .z = 9}, "helpFinger_swapL.png"),
             &add<Sprite>({.at = {winSize.width * 3 / 4, y}, .z = 9}, "helpFinger_swapR.png")};
}

void Mode53::createBasic() {
    const float middle = winSize.width / 2;
    add<ColorLayer>({.at = {middle - roadHalf, 0}, .z = 8}, colorManage->currentTileColor,
                    Size{2 * roadHalf, 2 * winSize.height});
    runner_ = &add<ColorLayer>({.at = {placeOf(true), winSize.height * 0.4f}, .z = 7}, runnerColours[runnerColour - 1],
                               Size{runnerSide, runnerSide});
}

// Gives the runner's left edge, so the left side also takes off its width: in a window 640 wide
// the places are 328 and 282.
float Mode53::placeOf(bool right) const {
    // Against the road on either side.
    const float middle = winSize.width / 2;
    return right ? middle + roadHalf : middle - roadHalf - runnerSide;
}

// Holds during a hop too, since a hop only leads away from the road and back.
bool Mode53::isOnTheRight() const {
    return runner_->x() > winSize.width / 2;
}

// Touches

bool Mode53::onTouchBegan(const Touch& touch) {
    const bool right = toLocal(touch.location).x >= winSize.width / 2;
    if (right == isOnTheRight())
        touch1_callback(right);
    else
        crossTo(right);
    if (!started) {
        start();
        for (Node* hint : hints)
            hint->run(act::fadeOut(0.5f));
        gameRunCount();
    }
    return true;
}

void Mode53::crossTo(bool right) {
    // Also out of a hop, at once.
    runner_->stopAllActions();
    // A hop cut short leaves the square partly turned and away from the road, so both are set
    // outright.
    runner_->setRotation(0);
    runner_->setX(placeOf(right));
}

// While jumping is set, further taps on the runner's own half start no new hop.
void Mode53::touch1_callback(bool right) {
    if (!jumping) {
        jumping = true;
        kidsJump(*runner_, hopDistance, right);
    }
    scheduleOnce("setKid1JumpFalse", hopSeconds, [this] { jumping = false; });
}

void Mode53::kidsJump(ColorLayer& runner, float distance, bool right) {
    musicManager->autoPlayMusic();
    runner.setRotation(0);
    const float way = right ? distance : -distance;
    // The two moves cancel out, so the runner lands where it took off. The turn lasts as long as
    // both together, and one and a half turns leave a square looking upright.
    runner.run(act::spawn(
        act::sequence(act::sineOut(act::moveBy(hopOut, {way, 0})), act::sineIn(act::moveBy(hopBack, {-way, 0}))),
        act::rotateBy(hopOut + hopBack, right ? -hopTurn : hopTurn)));
}

// While running

void Mode53::Timed() {
    addScore();
    markNewBest({winSize.width / 2, runner_->boundingBox().centre().y});
}

// Each row leaves a way through. A bar, one row in four, reaches from the road to the window's
// edge, so only crossing helps. A pair, three in eight, blocks both places beside the road, but a
// hop goes round it. A lone stone, also three in eight, leaves the other side free. The upper
// bound of getRandomNumber() is not drawn.
void Mode53::createStone() {
    const Color colour = colorManage->nextTileColor();
    const float middle = winSize.width / 2;
    Node& row = *stones_.add(winSize.height * 1.2f).node;
    const auto stone = [&](float x, float side) { row.add<ColorLayer>({.at = {x, 0}}, colour, Size{side, side}); };
    if (getRandomNumber(0, 4) == 0) {
        // A bar over one whole half.
        const float x = getRandomNumber(0, 2) == 1 ? middle + roadHalf : 0;
        row.add<ColorLayer>({.at = {x, 0}}, colour, Size{middle - roadHalf, barHeight});
    } else if (getRandomNumber(0, 2) == 0) {
        const float left = getRandomNumber(0, 2) == 1 ? smallStone : largeStone;
        const float right = getRandomNumber(0, 2) == 1 ? smallStone : largeStone;
        // x is a left edge, so the stone's own size is taken off to make it touch the road: with
        // the middle at 320 a small one spans 272 to 312.
        stone(middle - roadHalf - left, left);
        stone(middle + roadHalf, right);
    } else {
        stone(getRandomNumber(0, 2) == 1 ? middle + roadHalf : middle - roadHalf - largeStone, largeStone);
    }
}

void Mode53::AutoMoved() {
    const Rect body = runner_->worldBox();
    for (ScrolledRow& row : stones_.rows) {
        // Each row is tested before it moves, and a hit returns at once, so only one stone is
        // reported. Hidden stones do not count, which lets the runner through one that a continue
        // has cleared.
        for (Node* stone : row.node->children())
            if (stone->isVisible() && stone->worldBox().intersects(body))
                return hit(static_cast<ColorLayer&>(*stone));
        row.node->shift({0, -fallStep});
    }
    stones_.retire([](const ScrolledRow& row) { return row.y() <= goneBelow; });
}

void Mode53::hit(ColorLayer& stone) {
    stoneThatHit = &stone;
    lose(Loss::crash, offerDelay, offerDelay);
    stopAllActions();
    runner_->stopAllActions();
    runner_->setVisible(false);
    CameraShockBig(hitShake);
    // Made now, at the place of impact, because the delayed step below moves the hidden runner
    // back beside the road, where funcOK() centres its effect.
    add<ParticleSystem>({.at = runner_->boundingBox().centre(), .z = 8, .scale = 1.3f}, bursts[runnerColour - 1]);
    if (reliveOffered)
        scheduleOnce("underOffer", offerDelay + underOffer, [this] {
            runner_->setRotation(0);
            runner_->setX(placeOf(isOnTheRight()));
        });
}

// The continue and the end

void Mode53::funcOK() {
    ActionMode::funcOK();
    setTouchEnabled(false);
    const Rect box = stoneThatHit->worldBox();
    const Color colour = stoneThatHit->color();
    // Stones are at most 60 wide, so only a bar passes 200; its burst is split in two, 80 points
    // to either side of its centre.
    const bool isBar = box.width > 200;
    for (const float dx : isBar ? std::vector{-80.0f, 80.0f} : std::vector{0.0f})
        monsterDieFunc(*this, toLocal(box.centre() + Vec2{dx, 0}), 10, colour, 1);
    stoneThatHit->setVisible(false);
    // Touches stay off until the runner is back, so that no tap moves it while it is being brought
    // in.
    roleOut(*runner_, 1, [this] {
        setTouchEnabled(true);
        resumeOnTouch();
    });
    addReliveAct(*this, 10, runner_->boundingBox().centre(), 0.4f);
}

int Mode53::earnedDiamonds() const {
    // The formula's value in tenths, truncated.
    const int formula = DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, 0, score, 0, false);
    // Integer division drops the rest: 57 gives 5, and 1000 or more gives 100.
    return std::min(formula / 10, mostDiamonds);
}

// The bot crosses away from a bar or a single stone on its side, hops out of a pair in time, and lets the rest by.

Move Mode53::moveOnBoard() const {
    if (!isTouchEnabled() || (started && !isUnderWay()))
        return {};
    const bool right = isOnTheRight();
    const float y = winSize.height / 2;
    const Move own{{{right ? winSize.width * 0.75f : winSize.width * 0.25f, y}}};
    const Move across{{{right ? winSize.width * 0.25f : winSize.width * 0.75f, y}}};
    if (!started)
        return own;
    const Rect body = runner_->boundingBox();
    // Rows stand in the order they were made, lowest first, and the first one not yet below the
    // runner decides the move.
    for (const ScrolledRow& row : stones_.rows) {
        std::vector<const Node*> pieces;
        float tallest = 0;
        for (const Node* stone : row.node->children())
            if (stone->isVisible()) {
                pieces.push_back(stone);
                tallest = std::max(tallest, stone->height());
            }
        // A hop's turn makes the runner's box a little larger.
        if (pieces.empty() || row.y() + tallest < body.y - 12)
            continue;
        // Nothing moves under a stone on the other side.
        if (std::ranges::none_of(pieces, [&](const Node* stone) { return (stone->x() > winSize.width / 2) == right; }))
            return {};
        if (pieces.size() == 1)
            return across;
        // Frames until the pair's lower edge is 6 points above the runner. The hop starts with 5
        // to 10 left, a gap of 41 to 76 points, and only when no earlier hop is still running.
        const float frames = (row.y() - body.top() - 6) / fallStep;
        return frames <= 10 && frames >= 5 && runner_->actionCount() == 0 ? own : Move{};
    }
    return {};
}

} // namespace nivaro
