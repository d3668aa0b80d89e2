/*
 * Checks how special brick rows are drawn, then plays the mode itself to see what those rows do.
 * The first test drives BrickRows alone, passing in the draws, so nothing in it is left to chance.
 * The others open the mode, let the first touch land a brick, and then either set a row's fields
 * by hand or play on until the wanted state comes up. They step frames and compare the score, the
 * row list and the fall speed with values read just before.
 */
#include "game/modes/action/brickstack/Mode112.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(Mode112RowsTest, SpecialRowsComeOneInTenWithEachHundredAndAPlainRowFollowsEach) {
    struct Case {
        int score, draw;
        BrickRows::Kind kind;
    };
    // A draw gives its special kind only once the score has reached that kind's hundred: draw 2 is
    // still plain at 199 and is stone at 200. Draw 4 stays plain even at 900.
    for (const Case& c : {Case{99, 1, BrickRows::plain}, Case{100, 1, BrickRows::ice}, Case{199, 2, BrickRows::plain},
                          Case{200, 2, BrickRows::stone}, Case{299, 3, BrickRows::plain},
                          Case{300, 3, BrickRows::knock}, Case{900, 4, BrickRows::plain}})
        EXPECT_EQ(BrickRows::drawnTenth(c.score, c.draw), c.kind) << c.score << " draw " << c.draw;

    // The object remembers the last kind and gap, so the calls below depend on their order.
    BrickRows rows;
    EXPECT_EQ(rows.make(BrickRows::knock, 2).kind, BrickRows::knock);
    // Ice is asked for with gap 2, but the knock row before it forces a plain row, and its gap
    // moves on from 2 to 3.
    const BrickRows::Row after = rows.make(BrickRows::ice, 2);
    EXPECT_EQ(after.kind, BrickRows::plain) << "a magenta row is followed by a plain one";
    EXPECT_EQ(after.gap, 3);
    // A black row: its next row is drawn black but plays plain, and one more plain row follows.
    rows.make(BrickRows::stone, 0);
    EXPECT_EQ(rows.make(BrickRows::knock, 1).kind, BrickRows::plain);
    // The row handed out was plain, yet afterStone is what is remembered, and that makes the next
    // row plain too.
    EXPECT_EQ(rows.previousKind, BrickRows::afterStone);
    EXPECT_EQ(rows.make(BrickRows::knock, 2).kind, BrickRows::plain);
}

class Mode112Play : public MixTest {
protected:
    Mode112& open() {
        auto& game = openGame<Mode112>(300002);
        stepUntil([&] { return game.isTouchEnabled(); });
        // The first touch starts the stack sinking, with a brick into the lowest row's gap; it has landed half a
        // second later.
        int gap = 0;
        // This relies on the lowest row having a gap; the tap then goes to the middle of that
        // column.
        while (game.rowList().front()->holds(gap))
            ++gap;
        tap({(gap + 0.5f) * windowSize().width / 4, 100});
        stepSeconds(0.5);
        return game;
    }
    static float rowHeight() { return windowSize().height / 12; }
};

TEST_F(Mode112Play, ARedRowTakesTwoBricksAndBlackAndMagentaRowsReachTheRowAbove) {
    Mode112& game = open();
    // Held by reference, so rows[0] follows the live list as rows leave it.
    const auto& rows = game.rowList();

    BrickStackRow& red = *rows[0];
    // Column 2 is the only gap. Its tile is hidden as well, so that the list of filled columns and
    // the picture agree.
    red.kind = Node112::red, red.stages = 2, red.filled = {0, 1, 3};
    red.tiles[2]->setVisible(false);
    int score = game.score;
    red.showTile(2, 0);
    step();
    EXPECT_EQ(game.score, score + 1);
    EXPECT_EQ(rows[0], &red) << "the first brick only cracks it";
    // The gap is open again, so the second brick can go into the same column.
    EXPECT_EQ(red.filled.size(), 3u);
    step();
    EXPECT_FALSE(red.tiles[2]->isVisible());
    EXPECT_EQ(red.tiles[0]->opacity(), 150);
    EXPECT_EQ(red.tiles[0]->color().r, 255);
    red.showTile(2, 0);
    // The row may be gone after this, so red is only compared by address and not read again.
    stepUntil([&] { return rows[0] != &red; }, 0.2);
    EXPECT_EQ(game.score, score + 2);

    // A black row clears the row above on the next frame.
    score = game.score;
    BrickStackRow* above = rows[1];
    rows[0]->kind = Node112::black;
    rows[0]->fillAll();
    step();
    EXPECT_EQ(rows[0], above);
    // The row above is now full but still in the list; after one more step both rows have scored.
    EXPECT_EQ(above->filled.size(), 4u);
    step();
    EXPECT_EQ(game.score, score + 2);

    // A magenta row knocks out, in the row above, the brick of the column that completed it.
    above = rows[1];
    above->fillAll();
    // Column 3 is left open, so this row is not complete by itself when the magenta row reaches
    // it.
    above->filled = {0, 1, 2};
    above->tiles[3]->setVisible(false);
    rows[0]->kind = Node112::magenta;
    // fillAll involves no touch, so the completing column is named here: column 1 is the one
    // missing from the row above afterwards.
    rows[0]->lastShown = 1;
    rows[0]->fillAll();
    step();
    EXPECT_EQ(rows[0], above);
    EXPECT_EQ(above->filled, (std::vector<int>{0, 2}));
    EXPECT_FALSE(above->tiles[1]->isVisible());
}

TEST_F(Mode112Play, ABombThatBlastsEveryRowLeavesTheNextRowOnTheScreen) {
    Mode112& game = open();
    stepSeconds(3);
    game.bombTile(100);
    ASSERT_TRUE(game.rowList().empty());
    step();
    ASSERT_FALSE(game.rowList().empty());
    EXPECT_NEAR(game.worldY(*game.rowList().front()), 7.5f * rowHeight(), 1);
    stepSeconds(1);
    EXPECT_TRUE(game.isUnderWay());
}

TEST_F(Mode112Play, AtTheSecondLevelABrickUnderAFullColumnBlastsFourRows) {
    const Mode112& game = open();
    // Gives a column that the lowest row fills and that is ready for a brick, or -1. A tap
    // computed from -1 would fall left of the window, so the play below waits for 0 or more.
    const auto heldColumn = [&] {
        for (int column = 0; column < 4; ++column)
            if (game.rowList().front()->holds(column) && game.isColumnReady(column))
                return column;
        return -1;
    };
    EXPECT_TRUE(findText("Lv:1"));
    playTill(
        game, [&] { return game.energyBar().level == 2 && heldColumn() >= 0; }, 90);
    ASSERT_EQ(game.energyBar().level, 2);
    EXPECT_TRUE(findText("LV:2"));
    // Score and speed are read just before the tap, so the differences of 4 below belong to the
    // blast.
    const int score = game.score;
    const float speed = game.fallSpeed();
    tap({(heldColumn() + 0.5f) * windowSize().width / 4, 100});
    stepUntil([&] { return game.energyBar().level == 1; }, 2);
    EXPECT_EQ(game.score, score + 4);
    EXPECT_FLOAT_EQ(game.fallSpeed(), speed + 4);
    EXPECT_TRUE(findText("LV:1"));
}

} // namespace
} // namespace nivaro
