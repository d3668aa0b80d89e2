/*
 * Tests a snake game on two levels: SnakeGrid alone, stepped cell by cell without a window, and
 * the mode that drives such a grid from touches and time. Cells count from 1 and rows grow
 * upwards. On the grid a turn or swipe only sets the direction, and step() then moves, eats or
 * crashes. In the mode the helpers turn the game's own suggested moves into drags until the run is
 * over.
 */
#include "game/modes/action/grid/Mode83.h"

#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

#include <set>

namespace nivaro {
namespace {

using Direction = SnakeGrid::Direction;
using Step = SnakeGrid::Step;

/// Steps on the shortest way to the food until it is eaten.
void eat(SnakeGrid& grid) {
    // The way is sought anew before each step because the body has moved; where there is none, the
    // snake goes straight on. A crash also ends the loop, so the caller has to check isCrashed().
    // The grid must have food on entry, as the optional is read unchecked.
    for (int steps = 0; steps < 200; ++steps) {
        if (const auto way = grid.wayTo(*grid.food()))
            grid.turn(*way);
        if (grid.step() != Step::moved)
            return;
    }
    FAIL() << "the food was never reached";
}

TEST(SnakeGrid, EveryEdgeLeadsRoundToTheOppositeOne) {
    const SnakeGrid grid({.columns = 10, .rows = 8});
    struct Case {
        SnakeCell from;
        Direction way;
        SnakeCell to;
    };
    const Case cases[] = {
        {{10, 3}, Direction::right, {1, 3}}, {{1, 3}, Direction::left, {10, 3}}, {{4, 8}, Direction::up, {4, 1}},
        {{4, 1}, Direction::down, {4, 8}},   {{5, 5}, Direction::up, {5, 6}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(grid.neighbour(row.from, row.way), row.to) << row.from.column << "," << row.from.row;
}

TEST(SnakeGrid, FromFiveCellsOnTheTailCellIsDeadlyAndShorterSnakesPassIt) {
    // A snake as long as its row, heading round onto its own tail.
    for (const int length : {4, 5, 6}) {
        // The cells are listed from tail to head. With length 4 the head at column 4 steps round
        // to column 1, which the tail leaves in the same step; from five cells on the same step is
        // a crash.
        std::vector<SnakeCell> snake;
        for (int column = 1; column <= length; ++column)
            snake.push_back({column, 1});
        SnakeGrid grid({.columns = length, .rows = 3}, snake, Direction::right);
        EXPECT_EQ(grid.step() == Step::crashed, length >= 5) << length << " cells";
    }
}

TEST(SnakeGrid, ASwipeIsJudgedAgainstTheBodyNeverAgainstTheLastSwipe) {
    // The new snake lies along row 1 with its head at column 3, so only vertical swipes can turn
    // it. Up may become down before a step, since the body has not bent yet.
    SnakeGrid grid({});
    grid.swipe({0, 30});
    EXPECT_EQ(grid.direction(), Direction::up);
    grid.swipe({-60, 0});
    EXPECT_EQ(grid.direction(), Direction::up) << "along the body's line";
    grid.swipe({0, -30});
    EXPECT_EQ(grid.direction(), Direction::down) << "across it";
    // Only the part across the body counts: 20 points here, too few, however long the swipe is
    // along it.
    grid.swipe({-80, 20});
    EXPECT_EQ(grid.direction(), Direction::down) << "25 points or less across it";
    // The step down from row 1 leads round to row 10. The body at the head is now vertical, so the
    // horizontal swipe that follows is accepted.
    grid.step();
    EXPECT_EQ(grid.head(), (SnakeCell{3, 10}));
    grid.swipe({-30, 0});
    EXPECT_EQ(grid.direction(), Direction::left);
}

TEST(SnakeGrid, EachFoodBringsOneToThreeBombsOnFreeCellsAndTakesTheOldOnesAway) {
    SnakeGrid grid({.columns = 12, .rows = 12, .bombs = true});
    std::set<std::size_t> counts;
    for (int food = 0; food < 12; ++food) {
        // A copy, because eating draws new bombs and the old cells are compared with them
        // afterwards.
        const std::vector<SnakeCell> before = grid.bombs();
        counts.insert(before.size());
        ASSERT_GE(before.size(), 1u);
        ASSERT_LE(before.size(), 3u);
        for (const SnakeCell bomb : before) {
            EXPECT_NE(grid.food(), bomb);
            EXPECT_FALSE(grid.isOnSnake(bomb));
        }
        const int length = static_cast<int>(grid.snake().size());
        eat(grid);
        ASSERT_FALSE(grid.isCrashed());
        EXPECT_EQ(grid.snake().size(), static_cast<std::size_t>(length + 1));
        // One old bomb gone is proof enough and ends the test. A new draw may happen to pick the
        // same cells again, hence up to twelve foods.
        for (const SnakeCell bomb : before)
            if (!grid.isBomb(bomb))
                return SUCCEED();
    }
    ADD_FAILURE() << "the bombs never moved";
}

TEST(SnakeGrid, WithFewFreeCellsItDrawsWhatThereAreAndWithNoneTheGameEnds) {
    // Five cells in a row: two free, the food and at most one bomb.
    SnakeGrid crowded({.columns = 5, .rows = 1, .bombs = true});
    EXPECT_TRUE(crowded.food());
    EXPECT_LE(crowded.bombs().size(), 1u);

    // The three cells of the snake leave only (4, 1) for the food, so the draw is certain. Eating
    // it fills the row: that step still reports ate, but the grid is already over.
    SnakeGrid full({.columns = 4, .rows = 1});
    EXPECT_EQ(full.food(), (SnakeCell{4, 1}));
    EXPECT_EQ(full.step(), Step::ate);
    EXPECT_FALSE(full.food());
    EXPECT_TRUE(full.isCrashed());
    EXPECT_EQ(full.step(), Step::crashed);
}

class Snake : public MixTest {
protected:
    Mode83& open(int game) {
        auto& mode = openGame<Mode83>(game);
        stepUntil([&] { return mode.isTouchEnabled(); });
        return mode;
    }

    /// Plays the swipes that lead to the cell, until the game is over.
    void steerInto(const Mode83& game, const std::function<SnakeCell()>& target) {
        for (int frames = 0; frames < 6000 && !game.isOver(); ++frames) {
            const Move move = game.steerTowards(target());
            if (move.points.empty()) {
                step();
                continue;
            }
            drag(move.points[0], move.points[0] + move.swipe, 1);
        }
    }
};

TEST_F(Snake, ASwipeUpTurnsItAndTheSnakeStepsFourCellsASecond) {
    auto& game = open(10080);
    tap({320, 300});
    // Four steps take the head from column 3 to 7; the extra 0.02 s makes sure the fourth has
    // happened. The half second after the swipe is two steps, from row 1 to 3.
    stepSeconds(1.02);
    EXPECT_EQ(game.grid().head(), (SnakeCell{7, 1}));
    drag({320, 300}, {320, 360}, 1);
    stepSeconds(0.5);
    EXPECT_EQ(game.grid().head().column, 7);
    EXPECT_EQ(game.grid().head().row, 3);
}

TEST_F(Snake, TheLargeGridEndsOnABomb) {
    auto& game = open(20002);
    ASSERT_EQ(game.grid().columns(), 12);
    tap({320, 300});
    steerInto(game, [&] { return game.grid().bombs().front(); });
    ASSERT_TRUE(game.isOver());
    // The crash leaves the head where it was, so the deadly cell is the one it was about to enter.
    EXPECT_TRUE(game.grid().isBomb(game.grid().nextPlace()));
    const gameOverParam& result = awaitResult(2);
    EXPECT_EQ(result.diamonds, 1);
    EXPECT_FALSE(game.reliveOffered);
}

TEST_F(Snake, CoilingIntoItselfEndsItAndEachPointPaysThreeDiamonds) {
    auto& game = open(10080);
    playTill(game, [&] { return game.score >= 4; });
    for (int frames = 0; frames < 600 && !game.isOver(); ++frames) {
        const Move move = game.curl();
        if (move.points.empty())
            step();
        else
            drag(move.points[0], move.points[0] + move.swipe, 1);
    }
    EXPECT_TRUE(game.grid().isOnSnake(game.grid().nextPlace()));
    // Four points at three diamonds each; a fifth point won while coiling would make it 15.
    EXPECT_EQ(awaitResult(2).diamonds, 12);
}

} // namespace
} // namespace nivaro
