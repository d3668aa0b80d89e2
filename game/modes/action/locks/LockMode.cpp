/*
 * Runs the shared course of the lock games, while derived classes supply the pieces, the pointer
 * and the test for a good tap. The first tap of a level only sets the pointer going; each later
 * one goes to hit or failAni. Level N asks for N hits, counted down on the lock. The last hit
 * stores the next level, opens the shackles and slides the lock out, and upDATA_DATA_STRUCT then
 * loads that level from the ladder, so storing must come before loading.
 */
#include "game/modes/action/locks/LockMode.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/shell/Fonts.h"

#include <utility>

namespace nivaro {
namespace {

constexpr Color lockColour{28, 40, 57};
constexpr int shackleOpacity = 180;
constexpr float shackleRise = 240;
constexpr int upperShackleTag = 101;
constexpr int bodyTag = 102;
constexpr int lowerShackleTag = 103;
constexpr int hintZ = 9;
constexpr float hintScale = 0.95f;
constexpr int countOpacity = 150;
/// Past it the count is drawn smaller, to fit in the lock.
constexpr int bigLevel = 99;
constexpr float shakeSeconds = 0.24f;
constexpr float levelLabelDrop = 60;

} // namespace

bool LockMode::takesTaps() const {
    // reset is null until buildBoard has made it.
    return isTouchEnabled() && !touchShield && !reliveOffered && !(reset && reset->isAsking());
}

void LockMode::buildBoard() {
    ladder.addLabel(*this, scoreBg->position() - Vec2{0, levelLabelDrop}, 0);
    reset = &add<ResetButton>(
        {}, ResetQuestion{.mayAsk = [this] { return !halted && !touchShield; }, .onYes = [this] { onYesReset(); }});
    reset->placeBeside(*scoreLabel);
    showHint("helpFinger_Tower.png", winSize.centre());
    helpFinger->setScale(hintScale);
    helpFinger->setZ(hintZ);
    addLock();
    // Needs the lock in place, since it arranges the pieces and writes to countLabel.
    upDATA_DATA_STRUCT();
    if (look.scoreColour)
        scoreLabel->setTextColor(*look.scoreColour);
}

void LockMode::addLock() {
    lockNode = &add<Node>({.at = winSize.centre()});
    upperShackle = &lockNode->add<Sprite>(
        {.at = {0, shackleRise}, .tag = upperShackleTag, .color = lockColour, .opacity = shackleOpacity}, look.shackle);
    lowerShackle = &lockNode->add<Sprite>({.at = {0, -shackleRise},
                                           .tag = lowerShackleTag,
                                           .rotation = 180,
                                           .color = lockColour,
                                           .opacity = shackleOpacity},
                                          look.shackle);
    body = &lockNode->add<Sprite>({.tag = bodyTag, .color = lockColour}, look.body);
    addPieces(*body);
    const bool isBig = ladder.storedLevel() > bigLevel;
    // Added after the pieces and transparent at first; onHelperEnd fades it in once the finger has
    // gone.
    countLabel = &body->add<Label>({.at = body->size().centre(), .opacity = 0}, "0", fonts::rounded, isBig ? 120 : 180);
    countLabel->setTextColor(lockColour);
}

// A level

void LockMode::upDATA_DATA_STRUCT() {
    placePieces();
    levelNumber = hits = ladder.storedLevel();
    countLabel->setNumber(hits);
    if (levelNumber > bigLevel)
        countLabel->setFontSize(130);
    ladder.showLevel(levelNumber);
    waitingForStart = true;
}

bool LockMode::onTouchBegan(const Touch&) {
    start();
    // Reads and clears the flag in one step, so the tap that starts the pointer is never judged as
    // a hit or a miss.
    if (std::exchange(waitingForStart, false)) {
        startPointer();
        helpFinger->run(act::sequence(act::fadeOut(0.5f), [this] { onHelperEnd(); }));
        return true;
    }
    isCollide() ? hit() : failAni(Loss::wrongTap);
    return true;
}

void LockMode::onHelperEnd() {
    countLabel->run(act::fadeTo(0.3f, countOpacity));
}

void LockMode::hit() {
    musicManager->autoPlayMusic();
    addScore();
    --hits;
    showHits();
    // On level 3 the first two hits ask for a new target, and the third brings hits to 0 and wins
    // the level.
    if (hits > 0)
        return nextTarget();
    ++levelNumber;
    musicManager->teleportSound();
    // Stored before the animation, so the won level is kept even if the player leaves while the
    // lock slides.
    ladder.storeLevel(levelNumber);
    onLevelWon();
    sucessAni();
}

void LockMode::showHits() {
    countLabel->setNumber(hits);
    if (ladder.storedLevel() > bigLevel)
        countLabel->setFontSize(120);
}

// The loss

void LockMode::failAni(Loss cause) {
    missedByTap = cause == Loss::wrongTap;
    lose(cause, lossDelay);
}

void LockMode::onHalt() {
    stopPointer();
    shieldTouches(true);
}

void LockMode::onLoss(Loss cause) {
    ActionMode::onLoss(cause);
    lockNode->stopAllActions();
    // The turns of 8, -16 and 8 degrees cancel out, so the lock ends at the angle it began with,
    // after 0.24 s in all.
    lockNode->run(act::sequence(act::sineIn(act::rotateBy(shakeSeconds / 4, 8)),
                                act::sineIn(act::rotateBy(shakeSeconds / 2, -16)),
                                act::sineIn(act::rotateBy(shakeSeconds / 4, 8))));
}

// The level won

void LockMode::sucessAni() {
    stopPointer();
    shieldTouches(true);
    for (Node* shackle : {upperShackle, lowerShackle}) {
        // Mirrors the motion: the upper shackle dips from 240 to 220 and then opens to 400, the
        // lower one does the same below the body.
        const float away = shackle == upperShackle ? 1 : -1;
        Action open = act::sequence(act::sineOut(act::moveBy(0.15f, {0, -20 * away})),
                                    act::sineIn(act::moveBy(0.2f, {0, 180 * away})));
        // Only one shackle carries the callback; on both, the slide would run twice.
        if (shackle == upperShackle)
            open = act::sequence(std::move(open), [this] { onCircleMove(); });
        shackle->run(std::move(open));
        shackle->run(act::sequence(act::scaleTo(0.1f, 1, 0.85f), act::scaleTo(0.1f, 1, 1)));
    }
}

void LockMode::onCircleMove() {
    const float half = body->width() / 2;
    // Half a body beyond each edge hides the lock fully: a body 400 wide in a window of 640 leaves
    // to -200, enters from 840 and rests at 320.
    LevelLadder::slide(
        *lockNode, {.outX = -half, .inX = winSize.width + half, .homeX = winSize.width / 2},
        [this] {
            upDATA_DATA_STRUCT();
            // The next lock reuses these shackles, so they have to be closed again before it comes
            // in.
            upperShackle->setY(shackleRise);
            lowerShackle->setY(-shackleRise);
        },
        [this] { onSucessEnd(); });
}

void LockMode::onSucessEnd() {
    shieldTouches(false);
    ladder.announce(levelNumber);
}

void LockMode::onYesReset() {
    // Stored first, because upDATA_DATA_STRUCT reads the level back from the ladder.
    ladder.storeLevel(1);
    stopPointer();
    upDATA_DATA_STRUCT();
}

Move LockMode::moveOnBoard() const {
    // onTouchBegan ignores where the tap lands, so the centre serves for every tap.
    return takesTaps() && (waitingForStart || isDueToTap()) ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
