/*
 * Checks a game in which the player shifts the rows of one grid, a column at a time, to match a
 * grid that falls. The tests deal both patterns by hand, with a column number for each of three
 * rows, then swipe and compare patterns, points or the frames until the landing.
 */
#include "game/modes/action/puzzle/PatternGrid.h"
#include "tests/support/AlignBot.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

class Align : public TileBot {
protected:
    /// A game in which the player has that far to go in every row.
    Mode27& openDealt(PatternGrid::Pattern falling, PatternGrid::Pattern fixed) {
        auto& game = openGame<Mode27>(10023);
        game.fallingGrid->setPattern(falling);
        game.fixedGrid->setPattern(fixed);
        return game;
    }
};

TEST_F(Align, QuickerLevelsAreWorthMoreButTheFirstIsAlwaysWorthFive) {
    for (const auto& [seconds, points] :
         {std::pair{0.49f, 100}, {0.5f, 50}, {1, 30}, {2.9f, 20}, {3, 15}, {4.5f, 10}, {5, 5}})
        EXPECT_EQ(Mode27::pointsFor(seconds), points) << seconds;

    auto& game = openDealt({0, 0, 0}, {1, 0, 0});
    alignRows(*this, game);
    EXPECT_EQ(game.score, 5);
    game.fallingGrid->setPattern({0, 0, 0});
    game.fixedGrid->setPattern({0, 0, 1});
    const float top = game.fallingGrid->y();
    // 150 frames are 2.5 s, which puts this level in the 20-point band that still holds at 2.9 s.
    step(150);
    EXPECT_NEAR(top - game.fallingGrid->y(), 150 * 0.65, 0.1);
    alignRows(*this, game);
    EXPECT_EQ(game.score, 5 + 20);
}

TEST_F(Align, ATouchMovesOneRowByOneColumnAndOnlyIfItIsQuick) {
    auto& game = openDealt({2, 2, 2}, {0, 0, 0});
    drag({200, 170}, {400, 170}, 50);
    EXPECT_THAT(game.fixedGrid->pattern(), testing::ElementsAre(0, 0, 0));
    // The slow touch has left its row chosen.
    drag({20, 600}, {400, 600});
    drag({20, 600}, {400, 600});
    drag({200, 410}, {500, 410});
    // Had the row stayed chosen after one swipe, it would have moved twice and read 2 here.
    EXPECT_THAT(game.fixedGrid->pattern(), testing::ElementsAre(1, 0, 1));
}

TEST_F(Align, ASecondQuickSwipeCannotPushATileOutOfTheGrid) {
    auto& game = openDealt({1, 1, 1}, {1, 0, 1});
    // Both rows are pushed once more than they can go: row 0 stops at column 2 and row 2 at column
    // 0.
    for (const auto& [row, direction] : {std::pair{0, 1}, {0, 1}, {2, -1}, {2, -1}})
        swipeRow(*this, game, row, direction);
    stepSeconds(0.3);
    game.fallingGrid->setPattern({2, 0, 0});
    EXPECT_TRUE(game.fixedGrid->matches(*game.fallingGrid));
}

TEST_F(Align, TheGridFallsFromTheFirstTouchAndItsLandingEndsTheGame) {
    auto& game = openDealt({2, 2, 2}, {0, 0, 0});
    stepSeconds(20);
    tap({20, 600});
    // The 20 idle seconds are not part of the fall, which takes about 8.2 s from the tap.
    EXPECT_NEAR(stepUntil([&] { return !game.isTouchEnabled(); }), 493, 3);
    EXPECT_FALSE(continueIsOffered(0.9));
}

} // namespace
} // namespace nivaro
