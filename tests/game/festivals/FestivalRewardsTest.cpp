#include "game/festivals/halloween/HallowMode1.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

using FestivalRewards = TileBot;

// A diamond for every ten pictures tapped, and for a finished race one and a half more, whatever the time.
TEST_F(FestivalRewards, TheHalloweenRacePaysMoreForAFinishThanForTheSameTapsLost) {
    auto& lost = openBoard<HallowMode1>(400002017, 2);
    playTiles(lost, 20);
    tapWrong(lost);
    EXPECT_EQ(awaitResult().diamonds, 2);

    auto& won = openBoard<HallowMode1>(400002017, 2);
    playUntil(won, [&] { return won.hits() >= 50; });
    EXPECT_EQ(awaitResult().diamonds, 12);
}

} // namespace
} // namespace nivaro
