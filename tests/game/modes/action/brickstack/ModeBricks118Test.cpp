/*
 * Checks the rules for row kinds, gaps, energy and columns on plain values, then the same ideas on
 * screen. BrickRows and BrickEnergy keep state between calls, so their tests are sequences in
 * which each expectation builds on the calls before it. The Gaps fixture shows single rows outside
 * a game, or opens the mode and taps under chosen columns to grow the stack and set off a blast.
 */
#include "game/modes/action/brickstack/ModeBricks118.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(BrickRowsTest, IceAndStoneComeWithTheScoreAndPlainRowsFollowThem) {
    struct Case {
        int score, draw;
        bool even;
        BrickRows::Kind kind;
    };
    // In the 200s draw 1 depends on the flag: stone at 200 with true, ice at 250 with false. At
    // 300 the draw picks the kind instead, 1 for ice and 2 for stone.
    for (const Case& c :
         {Case{99, 1, true, BrickRows::plain}, Case{100, 1, true, BrickRows::ice}, Case{150, 2, true, BrickRows::plain},
          Case{200, 1, true, BrickRows::stone}, Case{250, 1, false, BrickRows::ice},
          Case{299, 2, true, BrickRows::plain}, Case{300, 1, true, BrickRows::ice},
          Case{300, 2, false, BrickRows::stone}, Case{999, 3, true, BrickRows::plain}})
        EXPECT_EQ(BrickRows::drawnKind(c.score, c.draw, c.even), c.kind) << c.score << " draw " << c.draw;

    BrickRows rows;
    EXPECT_EQ(rows.make(BrickRows::stone, 1).kind, BrickRows::stone);
    // Two plain rows follow a stone row, and neither keeps the gap of the row before.
    const BrickRows::Row first = rows.make(BrickRows::ice, 1);
    EXPECT_EQ(first.kind, BrickRows::plain);
    EXPECT_EQ(first.gap, 2);
    EXPECT_EQ(rows.make(BrickRows::stone, 2).kind, BrickRows::plain);
    EXPECT_EQ(rows.previousGap, 3);
    // An ice row never keeps the gap of the row before it.
    EXPECT_EQ(rows.make(BrickRows::ice, 3).gap, 0);
    EXPECT_EQ(rows.gapRepeats, 1);

    // Repeats of a gap are counted over the whole game, and every third moves the gap on.
    BrickRows plain;
    std::vector<int> gaps;
    for (const int drawn : {3, 3, 1, 1, 1})
        gaps.push_back(plain.make(BrickRows::plain, drawn).gap);
    // The second 3 is the first repeat and the second 1 is the second. The last 1 would be the
    // third, so it becomes 2 and the count returns to 0; a change of gap in between does not reset
    // it.
    EXPECT_EQ(gaps, (std::vector<int>{3, 3, 1, 1, 2}));
    EXPECT_EQ(plain.gapRepeats, 0);
    EXPECT_EQ(BrickRows::next(3), 0);
}

TEST(BrickRowsTest, TheLevelRisesOnTheThirtyFirstFullRowAndAColumnEndsAtItsRightEdge) {
    BrickEnergy energy;
    for (int row = 1; row <= 30; ++row) {
        EXPECT_FALSE(energy.add());
        EXPECT_EQ(energy.count, row);
    }
    // The call that raises the level also empties the count, so the next level starts from 0.
    EXPECT_TRUE(energy.add());
    EXPECT_EQ(energy.count, 0);
    EXPECT_EQ(energy.level, 2);
    energy.cut();
    EXPECT_EQ(energy.level, 1);

    // With a width of 640 each column is 160 wide, and an edge belongs to the column on its left:
    // 160 gives 0 and 160.5 gives 1. An x of 0 has no column to its left and stays in column 0.
    for (const auto& [x, column] :
         {std::pair{0.0f, 0}, {160.0f, 0}, {160.5f, 1}, {320.0f, 1}, {480.0f, 2}, {481.0f, 3}})
        EXPECT_EQ(BrickStackMode::columnOf(x, 640), column) << x;
}

class Gaps : public MixTest {
protected:
    // Returns before any touch has been made, so the first tap in a test is the one that starts
    // the game.
    const ModeBricks118& open() {
        const auto& game = openGame<ModeBricks118>(10100);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
    /// The middle of a column, low in the window.
    static Vec2 under(int column) { return {(column + 0.5f) * windowSize().width / 4, 100}; }
};

TEST_F(Gaps, IceCracksAtItsFirstFillAndStoneTakesThree) {
    open();
    auto& ice = showAlone<ModeBricksTileNode>(colors::white, 2, BrickRows::ice);
    EXPECT_EQ(ice.stages, 2);
    // With no delay the fill takes effect inside the call, so the checks need no frame between
    // them.
    ice.showTile(2, 0);
    EXPECT_EQ(ice.filled.size(), 4u);
    EXPECT_FALSE(ice.tiles[2]->isVisible()) << "the first fill only cracks the ice";

    auto& stone = showAlone<ModeBricksTileNode>(colors::white, 0, BrickRows::stone);
    EXPECT_EQ(stone.stages, 3);
    stone.showTile(0, 0.1f);
    // Three columns were filled from the start; the fourth is added only when the delay of 0.1 s
    // has run out.
    EXPECT_EQ(stone.filled.size(), 3u) << "the brick counts once it has arrived";
    stepSeconds(0.2);
    EXPECT_EQ(stone.filled.size(), 4u);
    // Unlike the ice above, the stone row shows its brick after the first fill.
    EXPECT_TRUE(stone.tiles[0]->isVisible());
}

TEST_F(Gaps, ABrickUnderAFullColumnGrowsTheStackAndAtLevelTwoItBlastsFourRows) {
    const ModeBricks118& game = open();
    // Looks for a column filled in the lowest row and ready for a brick; -1 means there is none,
    // and must not be used for a tap.
    const auto heldColumn = [&] {
        for (int column = 0; column < 4; ++column)
            if (game.rowList().front()->holds(column) && game.isColumnReady(column))
                return column;
        return -1;
    };
    stepSeconds(1);
    // The first touch starts the game; the sweep of its first 0.8 s is over by now.
    tap(under(heldColumn()));
    stepSeconds(0.9);
    const std::size_t rows = game.rowList().size();
    tap(under(heldColumn()));
    stepSeconds(0.1);
    // The column has no gap to take the brick, so it starts a new lowest row: one row height, a
    // twelfth of the window, below the old one and holding that brick alone.
    EXPECT_EQ(game.rowList().size(), rows + 1);
    EXPECT_FLOAT_EQ(game.worldY(*game.rowList()[0]), game.worldY(*game.rowList()[1]) - windowSize().height / 12);
    EXPECT_EQ(game.rowList().front()->filled.size(), 1u);

    // Both conditions must hold in the same frame, as the tap below uses the column at once.
    playTill(
        game, [&] { return game.energyBar().level == 2 && heldColumn() >= 0; }, 60);
    const int score = game.score;
    const float speed = game.fallSpeed();
    tap(under(heldColumn()));
    // The drop back to level 1 shows that the blast has happened, so score and speed are compared
    // only after it.
    stepUntil([&] { return game.energyBar().level == 1; }, 2);
    EXPECT_EQ(game.score, score + 4);
    EXPECT_FLOAT_EQ(game.fallSpeed(), speed + 4);
    EXPECT_TRUE(findText("1x"));
}

} // namespace
} // namespace nivaro
