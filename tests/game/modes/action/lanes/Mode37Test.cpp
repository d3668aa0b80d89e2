/*
 * Plays boards of one, two and three rows, in which a tap makes the left or right square of a row
 * jump. The checks cover which row a touch belongs to, how a second tap during a jump is treated,
 * how a broken row leads to a loss and a continue, and when the thanks and the hints appear. Most
 * tests start through openStarted, which skips the thanks; the last one opens the game directly
 * because it checks that very opening. A square counts as jumping while it has actions running.
 */
#include "game/modes/action/lanes/Mode37.h"

#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/ThanksPanel.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class JumpingTiles : public MixTest {
protected:
    /// Past the thanks, and started by the touch that clears the help away.
    const Mode37& openStarted(int subMode) {
        // Written before the board opens, since otherwise the thanks panel would come first, as
        // the last test shows.
        settings().setBool("isThanksMode37_" + std::to_string(subMode), false);
        const auto& game = openBoard<Mode37>(10036, subMode);
        // With two or three rows this height lies above the bands of touch, so the tap that starts
        // play moves no square.
        tap({320, 1100});
        stepUntil([&] { return game.isUnderWay(); });
        return game;
    }

    static int jumping(const SquareLane& lane, SquareLane::Side side) { return lane.square(side).actionCount(); }
};

TEST_F(JumpingTiles, EachSubModeHasItsRowsItsSpeedAndItsBandsOfTouch) {
    struct Tap {
        Vec2 at;
        /// The row and side that jump; none for a row of -1.
        int row;
        SquareLane::Side side = SquareLane::left;
    };
    struct Case {
        int subMode;
        std::vector<float> lines;
        float speed;
        const char* scoreBoard;
        std::vector<Tap> taps;
    };
    // A row's band begins at its own line and runs up to the next one. With lines at 150, 462 and
    // 774, a touch at 461 still belongs to row 0 and one at 500 to row 1. Touches below the first
    // line or near the top belong to no row, except with a single row, which takes both 50 and
    // 1120.
    const Case cases[] = {
        {1, {0.45f * 1136}, 10, "com.quillmere.NV4_bigjump_1", {{{100, 50}, 0}, {{600, 1120}, 0, SquareLane::right}}},
        {2,
         {150, 618},
         7,
         "com.quillmere.NV4_bigjump_2",
         {{{100, 100}, -1}, {{100, 200}, 0}, {{500, 700}, 1, SquareLane::right}, {{100, 1040}, -1}}},
        {3,
         {150, 462, 774},
         5,
         "com.quillmere.NV4_bigjump_3",
         {{{500, 461}, 0, SquareLane::right}, {{500, 500}, 1, SquareLane::right}, {{100, 800}, 2}, {{100, 1037}, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subMode);
        const Mode37& game = openStarted(c.subMode);
        EXPECT_EQ(game.scoreBoardId, c.scoreBoard);
        ASSERT_EQ(game.rows().size(), c.lines.size());
        for (std::size_t row = 0; row < c.lines.size(); ++row) {
            EXPECT_FLOAT_EQ(game.rows()[row]->y(), c.lines[row]);
            EXPECT_FLOAT_EQ(game.rows()[row]->speed(), c.speed);
        }
        for (const Tap& t : c.taps) {
            SCOPED_TRACE(testing::Message() << t.at.x << ", " << t.at.y);
            tap(t.at);
            // Every side of every row is looked at, so a tap that moved a second square would fail
            // too. A row of -1 matches no index, which means that nothing may jump.
            for (std::size_t row = 0; row < c.lines.size(); ++row)
                for (const auto side : {SquareLane::left, SquareLane::right})
                    EXPECT_EQ(jumping(*game.rows()[row], side) > 0, static_cast<int>(row) == t.row && side == t.side);
            // Lets the jump end, or the next tap would find this square still jumping.
            stepSeconds(0.6);
        }
    }
}

TEST_F(JumpingTiles, TwoTapsOnOneSideWithinItsJumpMakeOneJump) {
    const Mode37& game = openStarted(1);
    const SquareLane& lane = *game.rows().front();
    tap({100, 300});
    // After 28 frames the first jump is still running, so the second tap falls within it.
    step(28);
    tap({100, 300});
    stepUntil([&] { return jumping(lane, SquareLane::left) == 0; });
    // One jump turns the square by 540 degrees, one way or the other; a second jump added to it
    // would end at another angle.
    EXPECT_EQ(std::abs(lane.square(SquareLane::left).rotation()), 540);
    tap({100, 300});
    EXPECT_GT(jumping(lane, SquareLane::left), 0) << "the side may jump again once its jump is over";
}

TEST_F(JumpingTiles, APointNeedsEveryRowToPassAndTheLossWaitsForTheBrokenPairToLeave) {
    const Mode37& game = openStarted(2);
    playTill(game, [&] { return game.score >= 5; });
    // Only the lower row is played now, so the upper one breaks.
    const int frames = stepUntil([&] {
        // Only the front row is asked for its move, and it is tapped only when it has one; row 1
        // is left to run into its obstacle.
        if (const Move move = game.rows().front()->nextMove(); !move.points.empty())
            tap(move.points.front());
        return heard("break2.mp3") > 0;
    });
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(game.rows()[0]->square(SquareLane::left).isVisible() &&
                game.rows()[0]->square(SquareLane::right).isVisible());
    const int kept = game.score;
    EXPECT_FALSE(game.rows()[1]->square(SquareLane::left).isVisible() &&
                 game.rows()[1]->square(SquareLane::right).isVisible());
    const float gap = game.rows()[0]->square(SquareLane::right).x() - game.rows()[0]->square(SquareLane::left).x();
    const int waited = stepUntil([&] { return !game.isUnderWay(); });
    // The loss comes once the broken pair has left the screen: half the width of 640 plus 70, at 7
    // a frame, is 390 / 7, or about 56 frames.
    EXPECT_NEAR(waited, (0.5 * 640 + 70) / 7, 2) << "the squares slid on meanwhile";
    EXPECT_EQ(game.score, kept);
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    EXPECT_TRUE(game.isUnderWay()) << "play goes on without a touch";
    EXPECT_GT(gap, 0);
    // The continue has to bring back the squares that the break had hidden, and leave the whole
    // row as it was.
    for (const SquareLane* row : game.rows())
        EXPECT_TRUE(row->square(SquareLane::left).isVisible() && row->square(SquareLane::right).isVisible());
    playTill(game, [&] { return game.score >= kept + 2; });
    EXPECT_FALSE(game.reliveOffered);
}

TEST_F(JumpingTiles, TheFirstPlayStartsAfterTheThanksAndTheFirstFivePlaysOfOneRowShowTheHints) {
    const auto& first = openGame<Mode37>(10036, 1);
    EXPECT_NE(find<ThanksPanel>(), nullptr);
    EXPECT_EQ(findAll<GestureHint>().size(), 2U);
    stepUntil([] { return !find<ThanksPanel>(); });
    step(2);
    EXPECT_TRUE(first.isUnderWay()) << "no touch is needed after the thanks";
    // The first opening above was play 1, so plays 2 to 5 still show both hints and play 6 shows
    // none.
    for (int play = 2; play <= 6; ++play) {
        SCOPED_TRACE(play);
        const auto& game = openGame<Mode37>(10036, 1);
        stepSeconds(1);
        EXPECT_EQ(findAll<GestureHint>().size(), play <= 5 ? 2U : 0U);
        EXPECT_FALSE(find<ThanksPanel>());
        // With no thanks panel to wait for, it is this touch that starts play.
        tap({320, 300});
        step(2);
        EXPECT_TRUE(game.isUnderWay());
    }
    // A board of two rows has no hints, even on its first play.
    openGame<Mode37>(10036, 2);
    stepSeconds(4);
    EXPECT_TRUE(findAll<GestureHint>().empty());
}

} // namespace
} // namespace nivaro
