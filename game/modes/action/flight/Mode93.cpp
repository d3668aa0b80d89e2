/*
 * Puts the colour-crossing field on screen and stands between it and the common action mode.
 * buildBoard makes the layer, and touches are passed down to it; the layer calls back when play
 * starts, a coin is taken or the ball is lost.
 */
#include "game/modes/action/flight/Mode93.h"

#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/flight/RovudUduderLayer.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr float hintHeight = 350;

} // namespace

void Mode93::buildBoard() {
    layer = &add<RovudUduderLayer>({}, *this);
    layer->init();
    helpFinger = &addFingerHint(*this, {.at = {winSize.width / 2, hintHeight}, .z = 9},
                                {{{"Cross the correct color", 34}, {"穿越正确的颜色吧", 38}, {}}}, fonts::title());
}

bool Mode93::onTouchBegan(const Touch& touch) {
    return layer && layer->onTouchBegan(touch);
}

void Mode93::hideHelp() {
    start();
    fadeFingerHint(*helpFinger);
}

void Mode93::autoPlayMusic() {
    musicManager->autoPlayMusic();
}

void Mode93::getscoreSound() {
    musicManager->getScoreSound();
}

void Mode93::rushScore() {
    scoreAt(winSize.centre());
}

void Mode93::endGame(Loss cause, float delay) {
    lose(cause, delay);
}

int Mode93::earnedDiamonds() const {
    return switchDiamonds(score);
}

Move Mode93::moveOnBoard() const {
    // The layer takes itself away some time after a loss, so the handle is tested before the layer
    // is asked.
    if (!isTouchEnabled() || !layer || layer->isOver() || !layer->wantsTap())
        return {};
    return {{winSize.centre()}};
}

} // namespace nivaro
