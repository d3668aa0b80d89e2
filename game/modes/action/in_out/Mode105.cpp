/*
 * Runs a game on an InOutRing: each frame turns the blocks and looks for a hit, and each tap after
 * the first scores and sends the ball across the line. A hit ends the run and hides the ball; when
 * play resumes, the ball comes back on the other track.
 */
#include "game/modes/action/in_out/Mode105.h"

#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/changeColorLayer.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

/// The ring stands this far above the middle of the window.
constexpr float ringRaise = 100;
constexpr float lossDelay = 0.5f;
constexpr int colourEvery = 8;

} // namespace

void Mode105::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode105_1";
    playsOnAfterContinue = heroBackSeconds;
}

void Mode105::addBackdrop() {
    colourLayer = &add<changeColorLayer>({}, changeColorLayer::Style::withBackdrop);
    colourLayer->changColor();
    rushColours = {.backdrop = colourLayer, .every = colourEvery};
}

void Mode105::buildBoard() {
    board = &add<Node>();
    // Three blocks 120 degrees apart in mode 1, otherwise four at 90. The ring is built in place
    // and must not be moved, since a jump's action points back to it.
    ring_.emplace(*board, winSize.centre() + Vec2{0, ringRaise}, InOutRing::Measures{.blocks = modeID == 1 ? 3 : 4});
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.25f}), .z = 9},
                                {{{"Tap to Jump In or Out", 30}, {"里外里外 里里外外", 34}, {}}}, fonts::title());
    whileUnderWay(&Mode105::turn);
}

bool Mode105::onTouchBegan(const Touch&) {
    musicManager->autoPlayMusic();
    if (!started) {
        start();
        fadeFingerHint(*helpFinger);
        return true;
    }
    // The tap itself scores, before the jump lands, and the ball's place is read before it starts
    // to shrink.
    rushScore(-1, ring_->ball().worldBox().centre());
    ring_->jump();
    return true;
}

void Mode105::turn(float seconds) {
    // On a hit the blocks are not placed again, so they stay where they were seen to meet the
    // ball.
    if (ring_->step(seconds))
        return lose(Loss::crash, lossDelay);
    ring_->updateMonsterPosition();
}

void Mode105::onLoss(Loss cause) {
    Sprite& ball = ring_->ball();
    // Also drops a jump under way, which would otherwise still switch the track after the loss.
    ball.stopAllActions();
    ball.setVisible(false);
    playBoomPartical(*board, ball.position(), ball.color(), 1.25f);
    CameraShockBig(2.5f);
    ActionMode::onLoss(cause);
}

Node* Mode105::prepareResume() {
    // The ball comes back on the track away from the block that hit it; the blocks stay where they were.
    ring_->crossOver();
    // The loss hid the ball and may have stopped it half shrunk, so its full scale is given here.
    bringBack(ring_->ball(), InOutRing::ballScale);
    return &ring_->ball();
}

int Mode105::earnedDiamonds() const {
    return scoreShare(score, 0.3, 300);
}

Move Mode105::moveOnBoard() const {
    // The first tap only starts the game; later ones wait until the next block shares the ball's
    // track.
    const bool isDue = !started || (isUnderWay() && ring_->isJumpDue());
    return isTouchEnabled() && isDue ? Move{{winSize.at({0.5f, 0.25f})}} : Move{};
}

} // namespace nivaro
