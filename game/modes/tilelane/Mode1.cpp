/*
 * Gives the race its length and score board by sub-mode, and leaves the play itself to the race
 * base class.
 */
#include "game/modes/tilelane/Mode1.h"

namespace nivaro {
namespace {

struct Distance {
    int tiles;
    const char* scoreBoard;
};

constexpr std::array<Distance, 4> distances{{
    {20, "com.quillmere.NV4_classic_1"},
    {50, "com.quillmere.NV4_classic"},
    {100, "com.quillmere.NV4_classic_3"},
    {200, "com.quillmere.NV4_classic_4"},
}};

} // namespace

void Mode1::initBaseModeStruct() {
    // The second argument stands in for a sub-mode that has no row in the table.
    const Distance distance = forSubMode(distances, {usualLength, ""});
    step.target = distance.tiles;
    scoreBoardId = distance.scoreBoard;
    olderBestKey = numbered("bestTimeMode1_", modeID);
}

} // namespace nivaro
