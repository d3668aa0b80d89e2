/*
 * Turns the finished pillar flight upside down, keeps its finger and score readable, and turns it
 * back before the result.
 */
#include "game/modes/mix/MixMode5.h"

namespace nivaro {

void MixMode5::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_MixMode5";
    olderBestKey = "bestNumMixMode5";
    // The score stands in front of the ground.
    pillars = {.crashShake = 1, .groundZ = 6, .dimsAtEnd = true};
    thanks = {.key = "isThanksMixMode5", .delay = 0.4f, .fromBelow = true};
}

void MixMode5::buildBoard() {
    PillarFlightMode::buildBoard();
    setRotation(180);
    helpFinger->setPosition(ball().position() + Vec2{110, 40});
    // Near the lower edge, which is the upper one once the game is turned.
    scoreLabel->setY(50);
    scoreBg->setY(50);
    // A second half turn cancels that of the game. The list names its type because the pointers
    // differ in theirs, and none could be deduced.
    for (Node* readable : std::initializer_list<Node*>{helpFinger, scoreLabel, scoreBg})
        readable->setRotation(180);
}

void MixMode5::GameOver() {
    setRotation(0);
    MixBase::GameOver();
}

} // namespace nivaro
