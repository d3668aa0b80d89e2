/*
 * Plays the game of a ball that drops onto a ring of coloured sectors, and scores when its colour
 * is that of the sector at the bottom. The first tap starts the drop, and each later one turns the
 * ring by a sector unless a turn is still running. The tests read bottomSector() right after a tap
 * and then step time until the ball has landed.
 */
#include "game/modes/action/match/Mode82.h"

#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class ColourRing : public MixTest {
protected:
    Mode82& open(int subMode = 1) {
        auto& game = openGame<Mode82>(10078, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    static constexpr Vec2 thumb{320, 300};
};

TEST_F(ColourRing, TheFirstLandingScoresUnlessATapTurnedTheRingDuringTheDrop) {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "left alone");
        auto& game = open();
        tap(thumb);
        EXPECT_EQ(game.bottomSector(), 1) << "the first tap only starts";
        if (turned) {
            tap(thumb);
            // In this sub mode one turn takes the bottom from sector 1 to 5, which no longer fits
            // the ball, so the same landing that scored before now ends the run.
            EXPECT_EQ(game.bottomSector(), 5);
        }
        stepSeconds(0.6);
        EXPECT_EQ(game.score, turned ? 0 : 1);
        EXPECT_EQ(game.isOverNow(), turned);
    }
}

TEST_F(ColourRing, ATapDuringATurnIsIgnored) {
    auto& game = open(3);
    tap(thumb);
    // Two taps one frame apart fall within one turn of 0.08 s.
    fingerDown(thumb);
    step();
    fingerUp(thumb);
    // Another finger number makes this a tap of its own, one frame after the first.
    fingerDown(thumb, 1);
    step();
    fingerUp(thumb, 1);
    step();
    EXPECT_EQ(game.bottomSector(), 7);
    stepUntil([&] { return !game.isTurning(); });
    tap(thumb);
    EXPECT_EQ(game.bottomSector(), 6) << "once the turn is over";
}

TEST_F(ColourRing, AfterAContinueTheBallKeepsItsColourAndFailsAgainWithoutATap) {
    auto& game = open();
    playTill(game, [&] { return game.score >= 5; });
    // The ball takes another colour as it jumps, and lands on the sector left below it.
    stepUntil([&] { return game.isOverNow(); }, 2);
    const int colour = game.ballColour();
    const int bottom = game.bottomSector();
    // The repeated failure below rests on this: if the colours agreed, the ball would score after
    // the continue.
    ASSERT_NE(colour, bottom);
    ASSERT_TRUE(continueIsOffered(2));
    takeContinue();
    stepUntil([&] { return !game.isOverNow(); }, 1);
    EXPECT_EQ(game.ballColour(), colour);
    EXPECT_EQ(game.bottomSector(), bottom);
    stepUntil([&] { return game.isOverNow(); }, 2);
    EXPECT_EQ(game.score, 5) << "it fails again without a tap";
}

} // namespace
} // namespace nivaro
