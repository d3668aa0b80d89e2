/*
 * Once a second, moves the due tiles between calmHeight and three quarters of the window's height
 * to a different lane.
 */
#include "game/modes/tilelane/Mode21.h"

#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {

void Mode21::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_catchme";
    olderBestKey = "bestNumMode21";
    scroll = {.speed = 13, .speedStep = 0.001f, .touchMargin = 80};
    whileUnderWay(&Mode21::Teleport, 1);
}

void Mode21b::initBaseModeStruct() {
    Mode21::initBaseModeStruct();
    scoreBoardId = "com.quillmere.NV4_catchme_2";
    olderBestKey = "bestNumMode21b";
    calmHeight = 0.25f;
}

void Mode21::Teleport() {
    const auto anyOtherLane = [this](int present) {
        // Draws from one lane fewer and steps over the present one: with four lanes and present 1,
        // draws of 0, 1 and 2 become lanes 0, 2 and 3.
        const int drawn = getRandomNumber(0, board.lanes - 1);
        return drawn < present ? drawn : drawn + 1;
    };
    for (Tile* tile : field.pieces())
        if (tile->isDue() && tile->y() > calmHeight * winSize.height && tile->y() <= 0.75f * winSize.height)
            teleport(*tile, anyOtherLane);
}

} // namespace nivaro
