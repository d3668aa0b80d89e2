/*
 * Steers a ball by tilting the device while pairs of girders wait above it, and continues a lost
 * run. Tilting works before the first tap, but the girders move only after it. The continue has
 * two cases, by how low the next pair hangs, and the second test forces the low one by shifting
 * the rows.
 */
#include "game/modes/action/rows/Mode48.h"
#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

#include <algorithm>

namespace nivaro {
namespace {

/// A continue is offered from five points on.
class Tilt : public MixTest {
protected:
    const Mode48& open() {
        const auto& game = openGame<Mode48>(10044);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST_F(Tilt, TiltingSteersTheBallBeforeTheStartAndBringsItInAtTheOtherSide) {
    const Mode48& game = open();
    const float firstPair = game.pairs().rows.front().y();
    const float width = windowSize().width;
    tilt(-0.4f, 0, -0.9f);
    float last = game.ball().x();
    bool cameRound = false;
    for (int frame = 0; frame < 120 && !cameRound; ++frame) {
        step(1);
        const float x = game.ball().x();
        ASSERT_GE(x, 0);
        // The ball comes in at exactly the window's width, so equality is enough to tell that step
        // from the others, which must all go left.
        cameRound = x == width;
        ASSERT_TRUE(cameRound || x < last) << "moving left, until it comes round";
        last = x;
    }
    EXPECT_TRUE(cameRound) << "off the left edge, in at the right one";
    EXPECT_EQ(game.ball().children().front()->x(), game.ball().width() / 4) << "it looks the way it goes";
    EXPECT_EQ(game.pairs().rows.front().y(), firstPair) << "the girders wait for the first tap";
}

TEST_F(Tilt, AContinueStartsTheBallUnderTheNextPairOrMovesTheGirdersUpWhereThatIsBelowTheLossLine) {
    for (const bool isTooLow : {false, true}) {
        SCOPED_TRACE(isTooLow ? "too low" : "in the window");
        const Mode48& game = open();
        playTill(game, [&] { return game.score >= 5; });
        loseRun(game);
        stepUntil([&] { return game.reliveOffered; });
        // The next pair is the first row not yet passed. It is looked up afresh at each use, as
        // the rows change in between.
        const auto next = [&] { return std::ranges::find(game.pairs().rows, false, &ScrolledRow::passed); };
        // The board is set for the continue 0.15 s after the offer.
        const float lowest = 150;
        if (isTooLow)
            const_cast<RowScroller<>&>(game.pairs()).shift(lowest - next()->y());
        const float before = next()->y();
        ASSERT_TRUE(continueIsOffered(30));
        takeContinue();
        stepUntil([&] { return game.isTouchEnabled() && game.ball().isVisible(); });
        // The ball starts 250 below the pair. Under a pair at 150 that would be -100, outside the
        // window, so the ball takes its home place and the girders rise to 250 above it.
        const float start = isTooLow ? game.home().y : before - 250;
        EXPECT_NEAR(next()->y(), isTooLow ? game.home().y + 250 : before, 0.01f);
        EXPECT_NEAR(game.ball().y(), start, 20) << "bobbing by up to 20";
        tap(windowSize().centre());
        EXPECT_TRUE(game.isUnderWay());
        // Three more points prove that the continued run can really be played.
        playTill(game, [&, goal = game.score + 3] { return game.score >= goal; });
    }
}

} // namespace
} // namespace nivaro
