/*
 * Sets the rules that the physics frame reads for the small games, and prepares the score and
 * background before the game builds itself.
 */
#include "game/modes/action/boards/MiniGameBoard.h"

#include "engine/text/Label.h"

namespace nivaro {
namespace {

constexpr int pointsPerDiamond = 10;
constexpr float lossDelay = 1.2f;

} // namespace

void MiniGameBoard::initBaseModeStruct() {
    // A `startsAfter` of zero still counts as set, so stepping is scheduled at the set-up without
    // waiting for a touch.
    frame.world = {.gravity = {0, 0}, .startsAfter = 0.0f, .subSteps = 1, .subStep = 1.0f / 60};
    frame.ending = {.once = true, .delay = lossDelay, .pointsPerDiamond = pointsPerDiamond, .noContinue = true};
    frame.back.exists = false;
}

void MiniGameBoard::buildGame() {
    if (scoreLabel)
        scoreLabel->setTextColor(colors::red);
    if (background)
        background->setVisible(false);
    buildMiniGame();
}

} // namespace nivaro
