/*
 * Checks a dial game in which needles are shot at a centre and must not meet those already stuck
 * there. The collision rule and the draining time bar are tested on their own with plain numbers.
 * The board tests let the bot play to a given score and then look at how a run ends, once by a
 * collision with a continue and once by the clock.
 */
#include "game/modes/action/timing/Mode85.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(NeedleRulesTest, OnlyLowBallsCloserThanABallsWidthAreMet) {
    const Vec2 centre{320, 700};
    // Balls 39.9 apart touch and balls 40 apart don't, which is twice the 20 passed in. The height
    // limit is 700 - 80 = 620, and a ball exactly there is already too high.
    const struct {
        Vec2 stuck;
        bool touches;
    } cases[] = {
        {{320, 445}, true},
        {{359.9f, 445}, true},
        {{360, 445}, false},
        {{320, 484.9f}, true},
        {{320, 485}, false},
        // No higher than 80 below the centre, however close.
        {{320, 620}, false},
        {{320, 619.9f}, true},
    };
    for (const auto& [stuck, touches] : cases) {
        // The flying ball is placed near the stuck one, so the rows around 620 are about 10 apart
        // and only the height decides.
        const Vec2 flying = stuck.y < 600 ? Vec2{320, 445} : Vec2{320, 630};
        EXPECT_EQ(needlesTouch(flying, stuck, centre, 20, 80), touches) << stuck.x << "," << stuck.y;
    }
}

TEST(NeedleRulesTest, TheClockDrainsInFiveSecondsAndEachNeedleAddsHalfASecond) {
    NeedleClock clock{.full = 576, .left = 576, .seconds = 5};
    clock.drain(1);
    EXPECT_FLOAT_EQ(clock.left, 576 * 0.8f);
    EXPECT_FLOAT_EQ(clock.shownWidth(255), 204);
    clock.add(0.5f);
    EXPECT_FLOAT_EQ(clock.left, 576 * 0.9f);
    // Five more seconds would overfill the bar, so it stops at 576. Draining past empty shows a
    // width of 0, not a negative one.
    clock.add(5);
    EXPECT_FLOAT_EQ(clock.left, 576);
    clock.drain(5.5f);
    EXPECT_EQ(clock.shownWidth(255), 0);
}

class Mode85Test : public MixTest {};

TEST_F(Mode85Test, AContinueBurstsTheFailedNeedleAndTheNextOneTakesItsNumber) {
    bootOnce();
    auto& game = openGame<Mode85>(10079, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    playTill(game, [&] { return game.score >= 6; });
    stepUntil(
        [&] { return std::ranges::any_of(game.anglesAtArrival(), [](float angle) { return std::abs(angle) < 3; }); });
    tap({20, 20});
    ASSERT_TRUE(continueIsOffered(120));
    // Counted after the failure, when the failed needle is no longer waiting. With a score of 6
    // and 4 waiting, the failed one showed 7 and the others 8 to 11; after the continue they show
    // 7 to 10, so 11 must be gone.
    const int waitingBefore = game.waiting();
    takeContinue();
    step();
    // The failed needle has gone, and the first waiting one shows the failed one's number.
    EXPECT_EQ(game.waiting(), waitingBefore);
    EXPECT_TRUE(findText(std::to_string(game.score + 1)));
    EXPECT_FALSE(findText(std::to_string(game.score + waitingBefore + 1)));
}

TEST_F(Mode85Test, TheTimedDialEndsWithoutAContinueWhenTheTimeIsOut) {
    bootOnce();
    auto& game = openGame<Mode85>(10079, 3);
    playTill(game, [&] { return game.score >= 8; });
    // Five seconds of bar, and half a second for each needle.
    stepSeconds(8);
    EXPECT_TRUE(findText("TIME OUT!"));
    EXPECT_FALSE(continueIsOffered(5));
    EXPECT_EQ(awaitResult(5).score, game.score);
}

} // namespace
} // namespace nivaro
