/*
 * Turns the deck jumper into a Halloween game: setup draws the ball's picture and blackens the
 * decks, the backdrop adds night and clouds, and a perfect landing sends out bats.
 */
#include "game/festivals/halloween/HallowMode3.h"

#include "engine/scene/Scene.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

std::unique_ptr<Scene> HallowMode3::scene(int gameID, int modeID) {
    return ModeBase::scene(makeMode<HallowMode3>, gameID, modeID);
}

bool HallowMode3::isPerfect(float offset, float width) {
    // A deck 100 wide gives 116 * 0.3 = 34.8, so offsets from -34.8 to 34.8 count, both ends
    // included.
    const float half = (width + 16) * 0.3f;
    return offset >= -half && offset <= half;
}

void HallowMode3::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_HallowMode3_1";
    look = {.ball = ballPicture(), .deckTint = colors::black, .band = {80, 80, 80}};
    playsOnLanding = true;
    relivesLeft = 0;
}

void HallowMode3::addBackdrop() {
    createHallowBg();
    createCloud();
}

void HallowMode3::onLanded(Node& deck, bool perfect) {
    if (perfect)
        PlayPartical(*world, deck.position() + Vec2{0, 20});
}

} // namespace nivaro
