/*
 * Checks how taps made during a flip are saved up, first on PendingTaps alone and then on the
 * boards of the running mode. The first touch only sets the ball going; later taps flip the blocks
 * of the half they fall on. targetTypeAhead() already gives the colour that will stand once the
 * waiting flips are done, so a test can read the outcome before the animation ends.
 */
#include "game/modes/action/match/Mode109.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(PendingTapsTest, OnlyTheParityOfTheTapsDuringAFlipCounts) {
    struct Case {
        int taps;
        int flips;
    };
    for (const Case c : {Case{1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}}) {
        PendingTaps pending;
        // The first tap starts a flip at once and is counted here; the others find it running and
        // return false.
        int flips = pending.tap() ? 1 : 0;
        for (int tap = 1; tap < c.taps; ++tap)
            EXPECT_FALSE(pending.tap());
        EXPECT_EQ(pending.flipsAhead(), c.flips) << c.taps;
        // flipEnded() says whether a waiting flip follows. With four taps one flip runs and three
        // taps wait; three is odd, so one more flip follows and the total is 2.
        while (pending.flipEnded())
            ++flips;
        EXPECT_EQ(flips, c.flips) << c.taps;
        EXPECT_EQ(pending.count, 0);
        EXPECT_TRUE(pending.tap()) << "a tap after the flips starts one at once";
    }
}

class BlockFlip : public MixTest {
protected:
    static Vec2 half(bool right) { return {right ? 480.0f : 160.0f, 300}; }
    const FlipBoard& only() { return get<BlockFlipMode>().boards().front(); }

    /// That many fingers in one frame.
    void tapAtOnce(int fingers) {
        // Each finger has its own number and all go down before the frame is stepped, so the taps
        // fall within one flip.
        for (int finger = 0; finger < fingers; ++finger)
            fingerDown(half(false), finger);
        step();
        for (int finger = 0; finger < fingers; ++finger)
            fingerUp(half(false), finger);
        step();
    }
};

TEST_F(BlockFlip, ATapBeforeTheFirstBounceTurnsTheBottomBlockRedAndTheWhiteBallFails) {
    auto& game = openBoard<Mode109>(10094, 1);
    tap(half(false));
    EXPECT_EQ(only().direction, FlipBoard::down);
    EXPECT_EQ(only().targetTypeAhead(), FlipBoard::white) << "the first touch only starts";
    tap(half(false));
    EXPECT_EQ(only().targetTypeAhead(), FlipBoard::red);
    stepUntil([&] { return !game.isUnderWay(); });
    EXPECT_EQ(game.score, 0);
    // The tolerance is the ball's speed, because the ball moves in steps and need not stop exactly
    // at 260.
    EXPECT_NEAR(only().ball->y() - 32, 260, game.speed());
}

TEST_F(BlockFlip, QuickTapsFlipAsTheirParitySaysAndTheContactSeesTheNewColourAtOnce) {
    for (const auto& [taps, type] : {std::pair{3, FlipBoard::red}, {4, FlipBoard::white}, {2, FlipBoard::white}}) {
        SCOPED_TRACE(taps);
        openBoard<Mode109>(10094, 1);
        tap(half(false));
        // Three taps are one flip and two that cancel out, which leaves red. Four leave one more
        // flip, and two do the same, so both end on white.
        tapAtOnce(taps);
        EXPECT_EQ(only().targetTypeAhead(), type);
        stepSeconds(0.5);
        EXPECT_EQ(only().pending.count, 0);
        EXPECT_EQ(only().targetTypeAhead(), type);
    }
}

TEST_F(BlockFlip, EachHalfFlipsItsOwnBoardAndTheMiddleLineBelongsToTheLeft) {
    auto& game = openBoard<Mode109b>(10094, 2);
    EXPECT_EQ(game.scoreBoardId, "");
    tap(half(false));
    // x 320 is the middle of the two halves. The left board turning red shows that this tap went
    // to it.
    tapTogether({{320, 300}, half(true)});
    EXPECT_EQ(game.boards()[0].targetTypeAhead(), FlipBoard::red);
    EXPECT_EQ(game.boards()[1].targetTypeAhead(), FlipBoard::red);
    // A second flip takes the right board back to white, while the left one has to keep its red.
    tap(half(true));
    stepSeconds(0.3);
    EXPECT_EQ(game.boards()[0].targetTypeAhead(), FlipBoard::red);
    EXPECT_EQ(game.boards()[1].targetTypeAhead(), FlipBoard::white);
}

TEST_F(BlockFlip, TheBlocksCloseInAndTheBallQuickensUpToTheirLimits) {
    auto& game = openBoard<Mode109>(10094, 1);
    const FlipBoard& board = only();
    EXPECT_FLOAT_EQ(board.topEdge() - board.bottomEdge(), 1136 - 520);
    playTill(
        game, [&] { return board.topEdge() - board.bottomEdge() <= 250; }, 90);
    // The blocks close in by small steps, so the last one may pass 250 by less than 0.17. The
    // speed has a like margin above 8.
    EXPECT_GT(board.topEdge() - board.bottomEdge(), 250 - 0.17f);
    EXPECT_GE(game.speed(), 8);
    EXPECT_LT(game.speed(), 8.005f);
    // Playing on after both limits are reached shows that neither value drifts any further.
    play(game, 120);
    EXPECT_GT(board.topEdge() - board.bottomEdge(), 250 - 0.17f);
    EXPECT_LT(game.speed(), 8.005f);
}

} // namespace
} // namespace nivaro
