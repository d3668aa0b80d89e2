/*
 * Sets up the arcade boards on top of the scrolling mode: their loss and help-text settings go in
 * first, and the start of play takes away the continue before the base class builds the board. A
 * replay leaves a flag in the settings and restarts at once.
 */
#include "game/modes/tilelane/ArcadeBoard.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/modes/framework/GameText.h"

namespace nivaro {

void ArcadeBoard::initBaseModeStruct() {
    loss = {.delayAfterWrongTap = 1.2f, .wrongTapHidesScore = true};
    setHelpTextSize(50, 30, 34);
}

void ArcadeBoard::Wbody() {
    // The continue is there, but the board offers none.
    relivesLeft = 0;
    ScrollingTileMode::Wbody();
}

void ArcadeBoard::onAgainGame() {
    // Stored before the restart, so that the new game can already find it set.
    settings().setBool("isAgain", true);
    restart();
}

void ArcadeBoard::gameLogic(float) {
    if (timeLeft > 0)
        return;
    unschedule(&ArcadeBoard::gameLogic);
    halt();
    const Vec2 at = scoreBg->position() - Vec2{0, 20};
    scoreLabel->setVisible(false);
    scoreBg->setPosition(at);
    scoreBg->setScale(1.2f);
    auto& timeOut = addTitleText(*this, {.at = at, .z = 8}, {"Time Out!!", 50}, {"时间到!!", 50});
    timeOut.setFont("arial");
    timeOut.setTextColor(colors::red);
    timeOut.run(act::blink(1.5f, 5));
    scheduleOnce(&ArcadeBoard::GameOver, 1.2f);
}

} // namespace nivaro
