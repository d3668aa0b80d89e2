/*
 * Plays the two-ball mode with scripted touches, on a phone and on a tablet. Holding a finger down
 * drives the two balls apart to the screen's sides, and lifting it brings them back together. The
 * later tests force a hit by moving tiles into the middle, then follow the song, the loss and the
 * continue.
 */
#include "engine/draw/Sprite.h"
#include "tests/support/TileBot.h"
#include "tests/support/TwoBallBot.h"

namespace nivaro {
namespace {

class TwoBalls : public TileBot {
protected:
    static constexpr Vec2 thumb{320, 100};

    TwoBallMode& openTwins() { return openBoard<TwoBallMode>(10020); }
    // Passing 300 pairs must give exactly 300 points, so a pair that is missed or counted twice
    // shows up.
    void expectALateTurnIsEnough() {
        auto& game = openTwins();
        dodgePairs(*this, game, 300, 2);
        EXPECT_EQ(game.score, 300);
    }
};

TEST_F(TwoBalls, EveryPairCanBePassedOnThePhone) {
    expectALateTurnIsEnough();
}

TEST_F(TwoBalls, EveryPairCanBePassedOnTheTabletAndWithTheChineseBalls) {
    useTablet();
    useLanguage("zh");
    expectALateTurnIsEnough();
    EXPECT_THAT(pictures(), testing::Contains(testing::HasSubstr("kiss")).Times(2));
}

TEST_F(TwoBalls, PartWhileHeldAndComeBackToTouch) {
    auto& game = openTwins();
    const Vec2 rest = game.leftBall->position();
    EXPECT_NE(game.leftBall->shownPicture(), game.rightBall->shownPicture());
    fingerDown(thumb);
    step(25);
    // With the tolerance of 8, the ball's left edge may lie anywhere from -16 to 0.
    EXPECT_NEAR(game.leftBall->boundingBox().x, -8, 8);
    EXPECT_NEAR(game.rightBall->boundingBox().right(), 648, 8);
    fingerUp(thumb);
    step(20);
    EXPECT_EQ(game.leftBall->position(), rest);
    EXPECT_FLOAT_EQ(game.rightBall->boundingBox().x, 320);

    ASSERT_EQ(game.pairs().size(), 7);
    // Seven pairs have six gaps between the first and the last, 6 * 360 = 2160 in all.
    EXPECT_EQ(game.pairs()[6].left->y() - game.pairs()[0].left->y(), 6 * 360);
}

TEST_F(TwoBalls, TheSongPlaysByItselfFromTheFirstTouchToTheHit) {
    auto& game = openTwins();
    const auto soundsInTheNext = [&](double seconds) {
        forgetEvents();
        stepSeconds(seconds);
        return sounds().size();
    };
    EXPECT_EQ(soundsInTheNext(1), 0);
    tap(thumb);
    EXPECT_GT(soundsInTheNext(1), 0);
    EXPECT_EQ(game.score, 0);
    // Only the left tile is moved inwards, so one ball's hit has to be enough to end the run.
    game.pairs()[0].left->setX(240);
    stepUntil([&] { return !game.isTouchEnabled(); });
    EXPECT_FALSE(game.leftBall->isVisible());
    EXPECT_FALSE(continueIsOffered());
    stepSeconds(5);
    EXPECT_EQ(soundsInTheNext(2), 0);
}

TEST_F(TwoBalls, APairThatMeetsInTheMiddleLosesOnceAndIsHarmlessAfterAContinue) {
    auto& game = openTwins();
    game.score = 6;
    tap(thumb);
    // The pair is copied so that its two tiles can still be checked after the continue, whatever
    // the list holds by then.
    const TwoBallMode::Pair pair = game.pairs()[0];
    pair.left->setX(240);
    pair.right->setX(320);
    stepUntil([&] { return !game.isTouchEnabled(); });
    EXPECT_EQ(std::ranges::count(game.children(), 16, &Node::z), 1);

    takeContinue();
    EXPECT_EQ(game.relivesLeft, 1);
    EXPECT_FALSE(pair.left->isVisible() || pair.right->isVisible());
    dodgePairs(*this, game, 1);
    EXPECT_EQ(game.score, 7);
    EXPECT_TRUE(pair.left->is(tiles::tapped));
    EXPECT_TRUE(game.leftBall->isVisible());
}

} // namespace
} // namespace nivaro
