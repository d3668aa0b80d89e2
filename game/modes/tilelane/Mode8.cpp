/*
 * Gives the race its own score board, best-time key and start band, and picks each tile's colour
 * without regard to the one before.
 */
#include "game/modes/tilelane/Mode8.h"

namespace nivaro {

void Mode8::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_colorful";
    olderBestKey = "bestTimeColorful";
    board = {.startBandColor = colors::deepStartBand, .startBandZ = 2};
}

Color Mode8::nextTileColor() {
    constexpr std::array<Color, 4> brights{{{0, 203, 31}, {0, 187, 164}, {255, 41, 77}, {255, 112, 0}}};
    return anyOf(brights);
}

} // namespace nivaro
