/*
 * Plays one road crossing through a lost run and its continue. The bot hops to a score of six and
 * is run over; the car that hit is then followed from its wait beside the ball to its drive away,
 * and play must go on without a touch.
 */
#include "game/modes/action/crossing/Mode50.h"

#include "tests/support/MixTest.h"

#include <algorithm>

namespace nivaro {
namespace {

using RoadCrossing = MixTest;

TEST_F(RoadCrossing, WhileTheContinueShowsTheBallIsHiddenAndAfterItTheCarDrivesOffAndPlayGoesOnAtOnce) {
    const auto& game = openBoard<Mode50>(10052);
    const RoadCar& first = *game.cars().front();
    const float from = first.x();
    step(10);
    EXPECT_FLOAT_EQ(first.x(), from + 10 * first.velocity()) << "the cars drive before the first hop";
    EXPECT_FALSE(game.isUnderWay());

    playTill(game, [&] { return game.score >= 6; });
    loseRun(game);
    // The car that hit is known by the action running on it. It is kept by reference because it
    // soon leaves the list of cars, where it could not be found again.
    const auto blinking = std::ranges::find_if(game.cars(), [](const RoadCar* car) { return car->actionCount() > 0; });
    ASSERT_NE(blinking, game.cars().end());
    const RoadCar& hit = **blinking;
    ASSERT_TRUE(continueIsOffered());
    stepSeconds(0.3);
    EXPECT_FALSE(game.ball().isVisible());
    EXPECT_TRUE(std::ranges::find(game.cars(), &hit) == game.cars().end());
    const float waiting = hit.x();
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(hit.x(), waiting) << "the car waits beside the ball for the continue";
    takeContinue();
    EXPECT_FALSE(game.resumePending);
    const float ballX = game.ball().x();
    // Put beside the ball, it is a few frames into its drive by a window's width in two seconds.
    EXPECT_NEAR(std::abs(hit.x() - ballX), 110, 20);
    stepSeconds(0.5);
    EXPECT_TRUE(game.isUnderWay()) << "no touch is needed";
    EXPECT_TRUE(game.ball().isVisible());
    EXPECT_FALSE(hit.boundingBox().intersects(game.ball().boundingBox()));
    const int kept = game.score;
    // Three more points show that the crossing can really be played on.
    playTill(game, [&] { return game.score >= kept + 3; });
    EXPECT_FALSE(game.reliveOffered);
}

} // namespace
} // namespace nivaro
