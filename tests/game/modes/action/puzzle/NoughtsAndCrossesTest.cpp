/*
 * Checks the rules of noughts and crosses on their own, without a window or a running game.
 * boardOf() sets up a position, and the tests ask it for the outcome, the worth of a cell or the
 * computer's choice. Cells are (x, y) from 0 to 2 with y growing upwards, and a cell holds 0 when
 * empty or the number of its player. Further tests follow the state that outlives a round: who
 * started, whose turn it is and the rounds won.
 */
#include "game/modes/action/puzzle/NoughtsAndCrosses.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

namespace nivaro {
namespace {

using Cell = NoughtsAndCrosses::Cell;
using Outcome = NoughtsAndCrosses::Outcome;

struct Piece {
    Cell cell;
    int player;
};

NoughtsAndCrosses boardOf(const std::vector<Piece>& pieces) {
    NoughtsAndCrosses match;
    match.resetChessData(false);
    for (const auto& [cell, player] : pieces) {
        // Laying a piece passes the turn on, so it is set anew before each one. That lets a case
        // give one player several pieces in a row, in positions no real round would reach.
        match.turn = player;
        match.createChessData(player, cell);
    }
    return match;
}

TEST(NoughtsAndCrosses, TheFirstCompleteLineInItsOrderEndsTheRound) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        Outcome outcome;
        // Compared only when a line was made; the tie and the open round carry a filler here.
        std::pair<Cell, Cell> line;
    };
    // Where two lines are complete at once, the expected one shows the order of search: columns,
    // then rows, then diagonals. The first case fills both column 0 and row 0 and must report the
    // column.
    const Case cases[] = {
        {"a column before the row of its number",
         {{{0, 0}, 1}, {{0, 1}, 1}, {{0, 2}, 1}, {{1, 0}, 1}, {{2, 0}, 1}},
         Outcome::lineOfOne,
         {{0, 0}, {0, 2}}},
        {"a row before a diagonal",
         {{{0, 0}, 2}, {{1, 1}, 2}, {{2, 2}, 2}, {{0, 1}, 2}, {{2, 1}, 2}},
         Outcome::lineOfTwo,
         {{0, 1}, {2, 1}}},
        {"the rising diagonal from its lower right end",
         {{{2, 0}, 2}, {{1, 1}, 2}, {{0, 2}, 2}},
         Outcome::lineOfTwo,
         {{2, 0}, {0, 2}}},
        {"a full board whose last piece makes a line is won",
         {{{0, 0}, 1},
          {{1, 0}, 2},
          {{2, 0}, 1},
          {{0, 1}, 2},
          {{1, 1}, 1},
          {{2, 1}, 2},
          {{0, 2}, 2},
          {{1, 2}, 1},
          {{2, 2}, 1}},
         Outcome::lineOfOne,
         {{0, 0}, {2, 2}}},
        {"a full board without a line is a tie",
         {{{0, 0}, 1},
          {{1, 0}, 2},
          {{2, 0}, 1},
          {{0, 1}, 1},
          {{1, 1}, 2},
          {{2, 1}, 2},
          {{0, 2}, 2},
          {{1, 2}, 1},
          {{2, 2}, 1}},
         Outcome::tie,
         {{0, 0}, {0, 0}}},
        {"anything else goes on", {{{1, 1}, 1}, {{0, 0}, 2}}, Outcome::goesOn, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoughtsAndCrosses match = boardOf(c.pieces);
        EXPECT_EQ(match.CheckGameContinue(), c.outcome);
        EXPECT_EQ(match.roundOver, c.outcome != Outcome::goesOn);
        if (c.outcome == Outcome::lineOfOne || c.outcome == Outcome::lineOfTwo) {
            EXPECT_EQ(match.winLine, c.line);
        }
        // The round is already marked as over by now, and that must not change the answer.
        EXPECT_EQ(match.CheckGameContinue(), c.outcome) << "asked again, the same";
    }
}

TEST(NoughtsAndCrosses, AWinningCellCountsBeforeABlockingOne) {
    // (0, 2) completes column 0 for player one and row 2 for player two.
    const NoughtsAndCrosses match = boardOf({{{0, 0}, 1}, {{0, 1}, 1}, {{1, 2}, 2}, {{2, 2}, 2}, {{2, 0}, 1}});
    // The answer is 2 where player two would complete a line, 1 where only player one would, and 5
    // where neither would. Here both would, and the 2 takes precedence.
    EXPECT_EQ(match.checkThePointCanWin({0, 2}), 2);
    EXPECT_EQ(match.checkThePointCanWin({1, 0}), 1) << "row 0 for player one";
    EXPECT_EQ(match.checkThePointCanWin({2, 1}), 5);
    EXPECT_EQ(match.at({0, 2}), 0) << "the test leaves the board as it was";
}

TEST(NoughtsAndCrosses, TheComputerWinsOrBlocksEachAboutHalfTheTime) {
    // Player two wins at (2, 2); player one would win at (0, 2).
    const NoughtsAndCrosses match = boardOf({{{0, 0}, 1}, {{0, 1}, 1}, {{2, 0}, 2}, {{2, 1}, 2}});
    int wins = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const Cell cell = match.getComputerNextPoint();
        ASSERT_TRUE(cell == (Cell{2, 2}) || cell == (Cell{0, 2}));
        wins += cell == Cell{2, 2} ? 1 : 0;
    }
    // A fair draw gives 200 wins of 400 with a standard deviation of 10, so these limits lie six
    // deviations out and chance practically never fails the test.
    EXPECT_THAT(wins, testing::AllOf(testing::Gt(140), testing::Lt(260)));

    // Only a block: always the block. An empty board: any cell alike.
    const NoughtsAndCrosses blocking = boardOf({{{0, 0}, 1}, {{0, 1}, 1}, {{2, 0}, 2}});
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(blocking.getComputerNextPoint(), (Cell{0, 2}));
    const NoughtsAndCrosses empty = boardOf({});
    std::map<Cell, int> drawn;
    for (int draw = 0; draw < 900; ++draw)
        ++drawn[empty.getComputerNextPoint()];
    EXPECT_EQ(drawn.size(), 9u);
    // About 100 draws of the 900 fall to each of the nine cells; 50 is more than five standard
    // deviations below that.
    for (const auto& [cell, count] : drawn)
        EXPECT_GT(count, 50) << cell.x << "," << cell.y;

    NoughtsAndCrosses full = boardOf({});
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            full.createChessData(1, {x, y});
    // With no free cell the answer is still (0, 0), which looks like an ordinary choice, so a
    // caller has to know beforehand that the board has room.
    EXPECT_EQ(full.getComputerNextPoint(), (Cell{0, 0}));
}

TEST(NoughtsAndCrosses, ATieLeavesTheStartToTheTurnAndAWinAlternatesIt) {
    NoughtsAndCrosses match;
    // resetGame() clears the match and resetChessData() sets up a round, answering whether the
    // computer has to open it.
    match.resetGame(true);
    EXPECT_FALSE(match.resetChessData(true)) << "player one opens the first round";
    // A tied round of nine pieces, started by player one, leaves player two to move.
    for (const Cell cell : {Cell{0, 0}, {1, 1}, {2, 2}, {0, 2}, {2, 0}, {1, 0}, {1, 2}, {2, 1}, {0, 1}})
        match.createChessData(match.turn, cell);
    ASSERT_EQ(match.CheckGameContinue(), Outcome::tie);
    EXPECT_TRUE(match.resetChessData(true)) << "the computer opens after the tie";
    EXPECT_EQ(match.roundStarter, 1);
    match.countWin(2);
    // After a win the turn left on the board does not matter: the new starter is the opposite of
    // roundStarter, here 1 becoming 2. The tie before had left roundStarter alone.
    EXPECT_TRUE(match.resetChessData(true)) << "the starter was still player one, so player two starts now";
    EXPECT_EQ(match.roundStarter, 2);
    EXPECT_FALSE(match.resetChessData(true));
    EXPECT_EQ(match.turn, 1);
    EXPECT_TRUE(match.freeCells().size() == 9 && !match.roundOver);
}

TEST(NoughtsAndCrosses, ThreeWonRoundsEndTheMatch) {
    struct Case {
        std::array<int, 2> wins;
        bool over;
        bool oneWon;
    };
    for (const auto& [wins, over, oneWon] :
         {Case{{3, 0}, true, true}, Case{{3, 1}, true, true}, Case{{2, 3}, true, false}, Case{{2, 2}, false, false}}) {
        NoughtsAndCrosses match;
        // The rounds won are set directly, since the check needs no board. At 2:2 nobody has
        // three, so neither winner's flag may be set.
        match.wins = wins;
        EXPECT_EQ(match.checkShowGameOver(), over) << wins[0] << ":" << wins[1];
        EXPECT_EQ(match.playerOneWon, oneWon);
        EXPECT_EQ(match.playerTwoWon, over && !oneWon);
    }
}

} // namespace
} // namespace nivaro
