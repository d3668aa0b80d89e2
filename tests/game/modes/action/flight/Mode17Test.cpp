/*
 * Checks a ball that flaps between pairs of pillars. A pair is first glided by hand, frame by
 * frame, and then whole boards are played to see continues, gliding, hiding and changes of speed.
 * In the board tests playTill keeps the ball flying until a condition holds, while stepUntil only
 * lets frames pass, so that the ball falls and the run ends.
 */
#include "game/modes/action/flight/Mode17.h"

#include "engine/animation/ParticleSystem.h"
#include "tests/support/MixTest.h"

#include <algorithm>
#include <set>

namespace nivaro {
namespace {

constexpr Vec2 thumb{320, 300};

using Flutter = MixTest;

TEST(PillarPairTest, AGlideGoesThereAndBackInTwoSecondsEachWayAndABurstPairTouchesNothing) {
    PillarPair pair({200, 100, 50}, 260);
    pair.setPosition({100, 700});
    // The way of 300 takes 120 frames down and 120 back at an even pace, 2.5 a frame. After 60
    // frames the pair stands at 700 - 150 = 550, and after 240 it is at 700 again.
    pair.startGliding(-300);
    const Rect inTheGap{110, 520, 50, 50};
    EXPECT_FALSE(pair.touches(inTheGap));
    // Halfway down, the upper pillar has come onto the ball; at the bottom and back up it has passed it again.
    EXPECT_TRUE(pair.touches(inTheGap, 60));
    // The second argument looks that many frames ahead without moving the pair: the 60 glides that
    // follow still start from 700.
    EXPECT_FALSE(pair.touches(inTheGap, 240));
    for (int frame = 0; frame < 60; ++frame)
        pair.glide();
    EXPECT_FLOAT_EQ(pair.y(), 550);
    EXPECT_EQ(pair.opening().height, 260) << "both pillars glide together";
    for (int frame = 0; frame < 180; ++frame)
        pair.glide();
    EXPECT_FLOAT_EQ(pair.y(), 700);
}

TEST_F(Flutter, AfterAContinueOnlyThePairThatWasHitBurstsAndTheBallFlapsOnFromWhereItStarted) {
    const auto& game = openBoard<Mode17>(10002);
    const Vec2 home = game.ball().position();
    playTill(game, [&] { return game.score >= 5; });
    // Held at the top, the ball runs into the next upper pillar.
    while (game.isUnderWay()) {
        // A tap every third frame leaves the ball no time to fall.
        tap(thumb);
        step(3);
    }
    ASSERT_GT(game.ball().y(), game.ball().height() / 2) << "a pillar, not the ground";
    // The pair has to be found now, while it still overlaps the ball and before the continue hides
    // it.
    const auto hit = std::ranges::find_if(
        game.pairs(), [&](const PillarPair* pair) { return pair->touches(game.ball().boundingBox()); });
    ASSERT_NE(hit, game.pairs().end());
    const PillarPair* hitPair = *hit;
    const std::size_t pairs = game.pairs().size();
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    step(2);
    EXPECT_FALSE(hitPair->isVisible());
    EXPECT_EQ(game.pairs().size(), pairs) << "the other pairs stay";
    EXPECT_EQ(std::ranges::count_if(game.pairs(), &PillarPair::isVisible), std::ssize(game.pairs()) - 1);
    EXPECT_GE(findAll<ParticleSystem>().size(), 4u) << "bursts above and below each pillar";
    stepSeconds(0.2);
    EXPECT_FALSE(game.resumePending);
    EXPECT_TRUE(game.isUnderWay()) << "no touch is needed";
    EXPECT_GT(game.ball().y(), home.y) << "it flaps at once";
    EXPECT_EQ(game.ball().x(), home.x);
}

TEST_F(Flutter, APairGlidesFirstAwayFromTheEdgeItIsNearAndHoldsWhileTheBallFalls) {
    const auto& game = openBoard<Mode17b>(10002, 2);
    tap(thumb);
    // A pair resting above this height glides down first, one at or below it glides up. In a
    // window 1136 high the limit is 568 + 260 = 828.
    const float high = windowSize().height / 2 + 260;
    std::set<bool> firstWays;
    std::size_t seen = 0;
    while (firstWays.size() < 2 && game.isUnderWay()) {
        // Waits for a new pair at the back of the list. The second condition ends the wait if the
        // run is lost, as no pair would come then.
        playTill(game, [&] { return game.pairs().size() > seen || !game.isUnderWay(); });
        seen = game.pairs().size();
        const PillarPair& pair = *game.pairs().back();
        const float was = pair.y();
        play(game, 30);
        // 30 frames at 2.5 each make 75, and the tolerance of 3 allows for about one frame more or
        // less.
        EXPECT_NEAR(std::abs(pair.y() - was), 75, 3);
        EXPECT_EQ(pair.y() < was, was > high) << was;
        firstWays.insert(was > high);
        // Counted again, since the list may have changed during those 30 frames.
        seen = game.pairs().size();
    }
    EXPECT_EQ(firstWays.size(), 2u) << "both ways were seen";
    // Enough for a continue.
    playTill(game, [&] { return game.score >= 5; });
    stepUntil([&] { return !game.isUnderWay(); });
    std::vector<float> heights;
    for (const PillarPair* pair : game.pairs())
        heights.push_back(pair->y());
    // Five frames of gliding would move a pair by 12.5, so equal heights prove that it was held.
    step(5);
    for (std::size_t i = 0; i < heights.size(); ++i)
        EXPECT_EQ(game.pairs()[i]->y(), heights[i]) << "held while the ball falls";
    ASSERT_TRUE(continueIsOffered());
    stepSeconds(0.3);
    EXPECT_NE(game.pairs().back()->y(), heights.back()) << "gliding on behind the continue screen";
}

TEST_F(Flutter, TheHidingBallFadesAwayFourSecondsInAndFliesAndScoresUnseen) {
    // Sub mode 1 serves as the control: the same checks must find no warning and a ball that stays
    // visible.
    for (const int subMode : {1, 3}) {
        SCOPED_TRACE(subMode);
        const auto& game = openBoard<Mode17>(10002, subMode);
        tap(thumb);
        int frames = 0;
        // The condition itself counts the frames, and the count runs on into the next wait: the
        // warning is looked for at 240 and the hidden ball at 360.
        playTill(game, [&] { return ++frames >= 4 * 60; });
        const Node* warning = findText("Warning: The ball is hidding!");
        EXPECT_EQ(warning && warning->opacity() == 255, subMode == 3);
        playTill(game, [&] { return ++frames >= 6 * 60; });
        const int unseenAt = game.score;
        EXPECT_EQ(game.ball().opacity() == 0, subMode == 3);
        playTill(game, [&] { return game.score > unseenAt; });
        EXPECT_TRUE(game.isUnderWay());
        if (subMode == 3) {
            stepUntil([&] { return !game.isUnderWay(); });
            EXPECT_EQ(game.ball().opacity(), 255) << "seen as it falls";
        }
    }
}

TEST_F(Flutter, TheSpeedStaysForFiveSecondsThenRisesToFifteenAndTurnsAtOnce) {
    const auto& game = openBoard<Mode17d>(10002, 4);
    tap(thumb);
    // playTill returns the frames it took, here 300 give or take 3.
    EXPECT_NEAR(playTill(game, [&] { return game.phasesHaveStarted(); }), 5 * 60, 3);
    EXPECT_FLOAT_EQ(game.scrollSpeed(), 4.61f);
    EXPECT_EQ(findText("Speed Up!")->opacity(), 255);
    // A loss ends the wait too, and the assertion after it then tells a lost run from one that
    // reached the top speed.
    playTill(
        game, [&] { return game.scrollSpeed() >= Mode17d::speedMax || !game.isUnderWay(); }, 30);
    ASSERT_TRUE(game.isUnderWay());
    // One frame after the top the speed must already be lower, so there is no pause at the
    // maximum.
    play(game, 1);
    EXPECT_LT(game.scrollSpeed(), Mode17d::speedMax);
    EXPECT_EQ(findText("Slow Down!")->opacity(), 255);
}

} // namespace
} // namespace nivaro
