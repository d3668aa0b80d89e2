/*
 * Bounces a ball between two blocks on each of one or two boards and judges it by colour when it
 * reaches a block. A tap goes through tapAt() into that board's pending taps, and touchFunc() then
 * flips the block the ball is heading for, one flip at a time. step() narrows the gap, quickens
 * and moves the balls, then asks contact() about each board. A failure is only noted in `lost` and
 * `loser`; the next step plays the loss, and prepareResume() uses `loser` to set the boards going
 * again. Both boards share the speed, the edges and the left ball's direction.
 */
#include "game/modes/action/match/Mode109.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/changeColorLayer.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

// Indexed by type, so the order must follow `white` = 0 and `red` = 1. A fresh block's type 2 has
// no entry here; monsterChangeType() replaces it before the lookup.
constexpr std::array typeColors{colors::white, colors::red};
constexpr Size blockSize{90, 12};
/// From the window's top and bottom to the facing edges of the blocks.
constexpr float blockInset = 260;
constexpr float flipHalf = 0.06f;

// The blocks close in and the ball quickens, each a little every frame, up to these.
constexpr float narrowestGap = 250;
// Each block moves by this much, so the gap loses 0.16 a step.
constexpr float closingStep = 0.08f;
constexpr float fastest = 8;
// Going from 5.6 to 8 takes about 600 steps.
constexpr double speedStep = 0.004;

constexpr int burstZ = 10;
constexpr float lossDelay = 0.5f;
constexpr float glowScale = 0.3f;
/// Whole seconds between two changes of the background.
constexpr int shortestCalm = 12;
constexpr int longestCalm = 15;

} // namespace

// One board

void FlipBoard::build(Node& parent, float x) {
    const Size window = windowSize();
    ball = &parent.add<Sprite>({.at = {x, window.height / 2}, .z = 2}, "image/universal/ball64.png");
    blocks[top].node = &parent.add<ColorLayer>({.at = {x - blockSize.width / 2, window.height - blockInset}, .z = 1},
                                               colors::white, blockSize);
    blocks[bottom].node = &parent.add<ColorLayer>(
        {.at = {x - blockSize.width / 2, blockInset - blockSize.height}, .z = 1}, colors::white, blockSize);
    // Both blocks still hold type 2, so these two calls paint them white at once, without a flip.
    monsterChangeType(top);
    monsterChangeType(bottom);
    roleChangeType(white);
}

void FlipBoard::tap() {
    if (pending.tap())
        touchFunc();
}

void FlipBoard::touchFunc() {
    // Asks about the present target, which may not be the block whose flip has just ended, because
    // the ball can have turned round since. A target in mid-flip is left alone.
    if (pending.count >= 1 && !blocks[static_cast<std::size_t>(target())].isFlipping)
        monsterChangeType(target());
}

void FlipBoard::monsterChangeType(int index) {
    Block& block = blocks[static_cast<std::size_t>(index)];
    if (block.type == 2) {
        block.type = white;
        block.node->setColor(typeColors[white]);
        return;
    }
    // The type turns now and the shown colour 0.06 seconds later, so a ball that arrives during
    // the first half of the flip is judged by a colour not yet on screen.
    block.type = 1 - block.type;
    block.isFlipping = true;
    // The flag, not the action, says that the flip is over, since its end asks whether the target still flips.
    block.node->run(act::sequence(
                        act::scaleTo(flipHalf, 0, 1),
                        [&block] { block.node->setColor(typeColors[static_cast<std::size_t>(block.type)]); },
                        act::scaleTo(flipHalf, 1, 1),
                        [this, &block] {
                            block.isFlipping = false;
                            if (pending.flipEnded())
                                touchFunc();
                        }),
                    flipTag);
}

void FlipBoard::roleChangeType(int type) {
    ballType = type == white ? white : red;
    ball->setColor(typeColors[static_cast<std::size_t>(ballType)]);
}

int FlipBoard::targetTypeAhead() const {
    // The running flip has turned the type already.
    const int flipsToCome = std::max(pending.flipsAhead() - 1, 0);
    // Only an odd number of flips changes the type. With type 0 and three flips ahead, two are
    // still to come and it stays 0; with two ahead, one is to come and it becomes 1.
    return blocks[static_cast<std::size_t>(target())].type ^ (flipsToCome % 2);
}

void FlipBoard::advance(Direction heading, float speed) {
    ball->shift({0, heading == down ? -speed : heading == up ? speed : 0});
}

std::optional<bool> FlipBoard::contact() {
    const float half = ball->height() / 2;
    const bool meets = direction == down ? ball->y() - half <= bottomEdge() : ball->y() + half >= topEdge();
    // An empty result means that no block was met, which the caller must tell apart from false.
    if (direction == waiting || !meets)
        return {};
    if (ballType != blocks[static_cast<std::size_t>(target())].type)
        return false;
    // Turning round makes the far block the target, so the block just passed is not judged again
    // in the next step.
    reverse();
    roleRandomType();
    return true;
}

void FlipBoard::setEdges(float topEdge, float bottomEdge) {
    blocks[top].node->setY(topEdge);
    // A node's y is its lower side: the top block's y is its facing edge, while the bottom block
    // sits its own height of 12 below its edge.
    blocks[bottom].node->setY(bottomEdge - blockSize.height);
}

// The game

void Mode109::initBaseModeStruct() {
    playsOnAfterContinue = heroBackSeconds;
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode109_1";
}

void Mode109b::initBaseModeStruct() {
    playsOnAfterContinue = heroBackSeconds;
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode109b_1";
}

void BlockFlipMode::addBackdrop() {
    bgLayer = &add<changeColorLayer>({}, changeColorLayer::Style::withBackdrop);
    bgLayer->changColor();
    ActionMode::addBackdrop();
}

void BlockFlipMode::buildBoard() {
    if (boardShares.size() > 1)
        setTouchMode(TouchMode::AllAtOnce);
    auto& panel = add<Node>();
    // Sized once, before the boards are built. The flip actions hold pointers to a board and its
    // block, and a later resize could leave them dangling.
    boards_.resize(boardShares.size());
    for (std::size_t i = 0; i < boards_.size(); ++i)
        boards_[i].build(panel, winSize.width * boardShares[i]);
    helpFinger = &addFingerHint(*this, {.at = winSize.centre() + Vec2{0, 180}, .z = 9},
                                {{{"Tap To Flip The Block", 30}, {"点击屏幕 翻转挡板", 34}, {}}}, fonts::title());
    keepBelowHelp(*helpFinger);
    whileUnderWay(&BlockFlipMode::step);
}

bool BlockFlipMode::startOnTouch() {
    // Only the touch that starts the game gets past this, and its callers then flip nothing for
    // it.
    if (started)
        return false;
    start();
    fadeFingerHint(*helpFinger);
    for (FlipBoard& board : boards_)
        board.direction = FlipBoard::down;
    changeBgColor();
    return true;
}

bool BlockFlipMode::onTouchBegan(const Touch& touch) {
    if (!startOnTouch())
        tapAt(touch.location.x);
    return true;
}

void BlockFlipMode::onTouchesBegan(const Touches& touches) {
    if (startOnTouch())
        return;
    for (const Touch& touch : touches)
        tapAt(touch.location.x);
}

void BlockFlipMode::tapAt(float x) {
    // A touch on the middle line belongs to the left board.
    boards_[boards_.size() > 1 && x > winSize.width / 2 ? 1 : 0].tap();
}

void BlockFlipMode::step() {
    // A failure found in the step before is played here, before anything moves again.
    if (lost)
        return loss();
    closeIn();
    if (speed_ < fastest)
        speed_ = static_cast<float>(speed_ + speedStep);
    // Both balls go the way of the left one.
    const FlipBoard::Direction heading = boards_.front().direction;
    if (heading == FlipBoard::waiting)
        return;
    for (FlipBoard& board : boards_)
        board.advance(heading, speed_);
    for (std::size_t i = 0; i < boards_.size(); ++i) {
        const std::optional<bool> passed = boards_[i].contact();
        // An empty optional does not equal false, so a ball still on its way does not lose.
        if (passed == false) {
            loser = i;
            lost = true;
            return;
        }
        // Two boards that pass together score once, for the left one.
        if (passed && i == 0) {
            scoreAt(boards_[i].ball->worldBox().centre());
            musicManager->getScoreSound();
        }
    }
}

void BlockFlipMode::closeIn() {
    const FlipBoard& left = boards_.front();
    // The edges are read from the left board and given to both, which keeps the balls meeting
    // their blocks in the same step.
    if (left.topEdge() - left.bottomEdge() <= narrowestGap)
        return;
    const float topEdge = left.topEdge() - closingStep;
    const float bottomEdge = left.bottomEdge() + closingStep;
    for (FlipBoard& board : boards_)
        board.setEdges(topEdge, bottomEdge);
}

void BlockFlipMode::loss() {
    const Node& ball = *boards_[loser].ball;
    // Hidden and not removed, since prepareResume() hands back the same node.
    boards_[loser].ball->setVisible(false);
    monsterDieFunc(*this, toLocal(ball.worldBox().centre()), burstZ, ball.color(), 1);
    CameraShockBig(2.5f);
    lose(Loss::wrongTap, lossDelay);
}

Node* BlockFlipMode::prepareResume() {
    if (boards_.size() == 1) {
        FlipBoard& board = boards_.front();
        // With two colours, the one the ball lacked is the block's: a red ball that failed on
        // white becomes 1 - 1 = 0, white.
        board.roleChangeType(1 - board.ballType);
        board.reverse();
    } else {
        FlipBoard& right = boards_.back();
        // The left board is judged first. If it failed, neither board has turned yet; if the right
        // one failed, the left had already passed and turned.
        if (loser == 0)
            boards_.front().reverse();
        // The right board has not turned in either case, so its direction still tells which block
        // was met. Each ball then takes the colour of its own board's block on that side.
        const int k = right.direction == FlipBoard::down ? FlipBoard::bottom : FlipBoard::top;
        for (FlipBoard& board : boards_)
            board.matchBlock(k);
        right.reverse();
    }
    lost = false;
    Node& ball = *boards_[loser].ball;
    roleOut(ball, 1, {});
    addReliveAct(*this, burstZ, toLocal(ball.worldBox().centre()), glowScale);
    return &ball;
}

int BlockFlipMode::earnedDiamonds() const {
    return scoreShare(score, 0.3, 300);
}

void BlockFlipMode::changeBgColor() {
    bgLayer->tintDuration = 3;
    bgLayer->changColor();
    // Books its own next call, so the single call in startOnTouch() keeps the background changing.
    scheduleOnce("background", static_cast<float>(randomInt(shortestCalm, longestCalm)), [this] { changeBgColor(); });
}

Move BlockFlipMode::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    if (!started)
        return Move{{winSize.at({0.5f, 0.3f})}};
    Move move;
    for (std::size_t i = 0; i < boards_.size(); ++i) {
        const FlipBoard& board = boards_[i];
        // Holds back while taps are pending, so that one mismatch is not answered twice.
        if (board.pending.count == 0 && board.targetTypeAhead() != board.ballType)
            move.points.push_back({winSize.width * boardShares[i], winSize.height * 0.3f});
    }
    return move;
}

} // namespace nivaro
