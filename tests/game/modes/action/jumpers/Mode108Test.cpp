/*
 * Tests a game in which a ball dives onto decks and bounces off them. The ball's motion, the
 * contact with a deck's top strip, the perfect landing and the narrowing of the decks are checked
 * as plain calculations with given draws. The last test plays a real run through a landing, a loss
 * and a continue.
 */
#include "game/modes/action/jumpers/Mode108.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(Mode108BallTest, EachStateStartsItsOwnPaceAndABounceTurnsIntoAFall) {
    struct Case {
        int state;
        float ySpeed, pull;
    };
    for (const Case& c : {Case{Mode108Ball::dive, -20, -0.85f}, Case{Mode108Ball::bounce, 10, -0.26f},
                          Case{Mode108Ball::perfectBounce, 19, -0.58f}, Case{Mode108Ball::fall, 0, -0.25f}}) {
        // A fresh ball for each case, because a change of state can be refused depending on the
        // state before it.
        Mode108Ball flight;
        EXPECT_TRUE(flight.changeBallState(c.state));
        EXPECT_FLOAT_EQ(flight.ySpeed, c.ySpeed) << c.state;
        EXPECT_FLOAT_EQ(flight.pull, c.pull) << c.state;
    }

    Mode108Ball flight;
    EXPECT_EQ(flight.updateBall(), Vec2{});
    flight.changeBallState(Mode108Ball::dive);
    flight.updateBall();
    // A second tap while diving changes nothing.
    EXPECT_FALSE(flight.changeBallState(Mode108Ball::dive));
    EXPECT_LT(flight.ySpeed, -20);
    // The pull stops once the speed has passed -40: -20 - 24 × 0.85 = -40.4. Without that limit
    // these 61 frames would reach -71.85.
    for (int frame = 0; frame < 60; ++frame)
        flight.updateBall();
    EXPECT_LE(flight.ySpeed, -40);
    EXPECT_GT(flight.ySpeed, -42);

    flight.changeBallState(Mode108Ball::bounce);
    // Each frame pulls before it moves: after 38 frames the speed is 10 - 38 × 0.26 = 0.12, still
    // upwards, and the 39th makes it negative, which turns the bounce into a fall.
    int rising = 0;
    while (flight.state == Mode108Ball::bounce && rising < 100)
        rising += flight.updateBall().y > 0;
    EXPECT_EQ(flight.state, Mode108Ball::fall);
    EXPECT_EQ(rising, 38);
}

TEST(Mode108Test, TheTopStripReachesBeyondTheLeftEdgeOnlyAndTheMiddleIsPerfect) {
    // A deck 40 wide with its top centre at (100, 500), and a ball of radius 24.
    const Vec2 top{100, 500};
    struct Case {
        Vec2 ball;
        bool meets;
    };
    // The deck covers x from 80 to 120 and the strip starts 4 further left, at 76. A distance of
    // exactly the radius still meets, as in the first case. The last case lies just out of reach
    // below 497.
    for (const Case& c : {Case{{100, 524}, true}, Case{{100, 524.5f}, false}, Case{{80 - 4 - 23.9f, 500}, true},
                          Case{{80 - 4 - 24.1f, 500}, false}, Case{{120 + 23.9f, 500}, true},
                          Case{{120 + 24.1f, 500}, false}, Case{{100, 497 - 24.1f}, false}})
        EXPECT_EQ(Mode108::meetsStrip(c.ball, 24, top, 40), c.meets) << c.ball.x << ", " << c.ball.y;

    EXPECT_TRUE(Mode108::isPerfect(6));
    EXPECT_TRUE(Mode108::isPerfect(-6));
    EXPECT_FALSE(Mode108::isPerfect(6.1f));
}

TEST(Mode108Test, TheDecksNarrowAfterTheEighthAndWanderBetweenTheNarrowestWidths) {
    struct Case {
        float width;
        int made, widthDraw, growDraw;
        float next;
    };
    // The change is 1 + widthDraw / 10, so draws of 10, 5 and 1 give 2, 1.5 and 1.1. Below 45 a
    // growDraw of 7 or more adds it instead of taking it away. A width of 21.5 is set to 24 even
    // when only 3 decks are made.
    for (const Case& c :
         {Case{83, 7, 10, 10, 83}, Case{83, 8, 10, 10, 81}, Case{83, 8, 1, 1, 81.9f}, Case{44, 9, 5, 7, 45.5f},
          Case{44, 9, 5, 6, 42.5f}, Case{45, 9, 5, 10, 43.5f}, Case{22, 30, 1, 10, 23.1f}, Case{21.5f, 3, 10, 10, 24}})
        EXPECT_FLOAT_EQ(Mode108::narrowedWidth(c.width, c.made, c.widthDraw, c.growDraw), c.next)
            << c.width << " after " << c.made;
}

class Decks : public MixTest {};

TEST_F(Decks, TheFirstTapLandsPerfectlyAndAContinueDivesOntoADeckAhead) {
    const auto& game = openGame<Mode108>(10098);
    stepUntil([&] { return game.isTouchEnabled(); });
    const Node* first = game.deckList().front();
    // Looked up before the tap, since the landing collects the coin: a perfect landing pays 2, and
    // the coin one more.
    const bool coin = first->child(1002) != nullptr;
    tap({320, 300});
    stepUntil([&] { return game.score > 0; });
    EXPECT_EQ(game.score, coin ? 3 : 2);
    EXPECT_EQ(first->name(), "monster_move");
    EXPECT_EQ(game.flight().state, Mode108Ball::perfectBounce);
    EXPECT_TRUE(findText("PERFECT!!")->opacity() > 0);

    playTill(game, [&] { return game.score >= 5; });
    // The next tap has to lose the run, so it waits until diveLanding() finds nothing. It also
    // waits out a dive under way, during which a tap is ignored.
    stepUntil([&] { return !game.diveLanding() && game.flight().state != Mode108Ball::dive; });
    const int before = game.score;
    tap({320, 300});
    ASSERT_TRUE(continueIsOffered(5));
    takeContinue();
    stepUntil([&] { return !game.resumePending; }, 2);
    const Node& ball = game.ballPicture();
    EXPECT_TRUE(ball.isVisible());
    EXPECT_GT(ball.worldBox().centre().x, windowSize().width / 2 - 1);
    EXPECT_LT(ball.worldBox().centre().x, windowSize().width / 2 + 1);
    stepUntil([&] { return game.score > before; });
    EXPECT_GE(game.score - before, 2) << "the ball dives by itself after a continue, into the middle of the deck below";
}

} // namespace
} // namespace nivaro
