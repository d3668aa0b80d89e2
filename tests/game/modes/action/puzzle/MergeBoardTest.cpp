/*
 * Plays placements on a five by five board drawn as text and compares the picture, the points and
 * the first merge with a table. Each table row runs on two equal boards: settleMove carries the
 * whole move through, while MergeMove hands out merges one by one through next. The other tests
 * ask the board whether a pair still fits and count drawn numbers over many draws from a fixed
 * seed.
 */
#include "game/modes/action/puzzle/MergeBoard.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace nivaro {
namespace {

/// Pictured rows from the top (row 4) down: a digit is a square, '.' an empty cell.
MergeBoard boardOf(const std::vector<std::string>& rows) {
    // Needs five strings of at least five characters, as the indexing below is unchecked. The last
    // string becomes row 0.
    MergeBoard board;
    for (int row = 0; row < MergeBoard::side; ++row)
        for (int column = 0; column < MergeBoard::side; ++column) {
            const char square = rows[MergeBoard::side - 1 - row][column];
            board.set({column, row}, square == '.' ? 0 : square - '0');
        }
    return board;
}

std::vector<std::string> picture(const MergeBoard& board) {
    std::vector<std::string> rows;
    // Counts down so that the top row comes first, which lets the result be compared directly with
    // rows written for boardOf.
    for (int row = MergeBoard::side - 1; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < MergeBoard::side; ++column)
            line += board.at({column, row}) == 0 ? '.' : static_cast<char>('0' + board.at({column, row}));
        rows.push_back(line);
    }
    return rows;
}

struct MoveCase {
    const char* name;
    /// The landed squares already stand on it.
    std::vector<std::string> before;
    /// In tray order.
    std::vector<Cell> landed;
    std::vector<std::string> after;
    int points;
    /// Of the first merge, if any.
    std::vector<int> firstEffects = {};
    float firstPop = 0;
};

// At least three equal squares joined by their sides must include the landed one. A first merge
// earns the sum of its squares: 3 for three 1s, 21 for three 7s. In the chain the sums are 3 + 6 =
// 9 but the total is 20, so the later merge earns extra. The bomb clears the three by three cells
// around (1, 1), and the 4s lost there earn nothing.
const MoveCase moves[] = {
    {"an L round the placed corner",
     {".....", ".....", ".....", "1....", "11..."},
     {{0, 0}},
     {".....", ".....", ".....", ".....", "2...."},
     3,
     {1, 4},
     0.4f},
    {"a line with the placed square at its end",
     {".....", ".....", ".....", ".....", "111.."},
     {{0, 0}},
     {".....", ".....", ".....", ".....", "2...."},
     3,
     {8},
     0.5f},
    {"a bend",
     {".....", ".....", ".....", ".1...", "11..."},
     {{0, 0}},
     {".....", ".....", ".....", ".....", "2...."},
     3,
     {9},
     0.5f},
    {"one equal neighbour",
     {".....", ".....", ".....", ".....", "11.1."},
     {{0, 0}},
     {".....", ".....", ".....", ".....", "11.1."},
     0},
    {"corners do not touch",
     {".....", ".....", ".....", ".1...", "1.1.."},
     {{0, 0}},
     {".....", ".....", ".....", ".1...", "1.1.."},
     0},
    {"five in a line: the farthest stays",
     {".....", ".....", ".....", ".....", "11111"},
     {{0, 0}},
     {".....", ".....", ".....", ".....", "2...1"},
     4,
     {8},
     0.5f},
    {"a chain of 1s and then 2s",
     {".....", ".....", "2....", "2....", "111.."},
     {{0, 0}},
     {".....", ".....", ".....", ".....", "3...."},
     20,
     {8},
     0.5f},
    {"three 7s make a bomb",
     {".....", ".....", "4444.", "47774", "4444."},
     {{1, 1}},
     {".....", ".....", "...4.", "....4", "...4."},
     21,
     {8},
     0.5f},
    {"of a pair the smaller number goes first",
     {".....", ".....", ".....", "221..", "211.."},
     {{1, 1}, {1, 0}},
     {".....", ".....", ".....", ".....", ".3..."},
     24,
     {9},
     0.5f},
};

class MergeMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(MergeMoves, MergeScoreAndLeaveTheBoard) {
    const MoveCase& row = GetParam();
    MergeBoard board = boardOf(row.before);
    // Copied before settleMove changes the board, so that the stepped run starts from the same
    // position.
    MergeBoard stepped = board;
    EXPECT_EQ(settleMove(board, row.landed), row.points);
    EXPECT_EQ(picture(board), row.after);

    MergeMove move(stepped, row.landed);
    const std::optional<Merge> first = move.next(stepped);
    ASSERT_EQ(first.has_value(), row.points > 0);
    if (first) {
        EXPECT_EQ(first->effects, row.firstEffects);
        EXPECT_EQ(first->popDelay, row.firstPop);
    }
}

INSTANTIATE_TEST_SUITE_P(, MergeMoves, testing::ValuesIn(moves), [](const auto& row) {
    std::string name;
    // GoogleTest does not accept spaces or punctuation in these names. Case names must therefore
    // still differ once those are dropped.
    for (const char* c = row.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
});

TEST(MergeBoard, KnowsWhenAPairFitsAndWhatIsHighest) {
    // A single gap cannot hold a pair, while the two gaps side by side in the next board can.
    const MergeBoard lone = boardOf({"1.121", "21212", "12121", "21212", "12121"});
    EXPECT_FALSE(lone.pairFits());
    EXPECT_EQ(lone.emptyCount(), 1);
    EXPECT_EQ(lone.highest(2), 2);
    const MergeBoard open = boardOf({"1..21", "21212", "12161", "21212", "12121"});
    EXPECT_TRUE(open.pairFits());
    EXPECT_EQ(open.highest(2), 6);
}

TEST(MergeDeal, DealsUpToTheHighestAndSevensRarely) {
    seedRandom(95);
    std::map<int, int> fresh, late, second;
    constexpr int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        ++fresh[mergeDeal::drawType(2)];
        ++late[mergeDeal::drawType(7)];
        ++second[mergeDeal::drawSecond(7, 7)];
        EXPECT_EQ(mergeDeal::drawSecond(2, 1), 2);
    }
    EXPECT_THAT(fresh, testing::ElementsAre(testing::Key(1), testing::Key(2)));
    // Checked before late[7] is read, because operator[] would add a missing key and raise the
    // size.
    EXPECT_EQ(late.size(), 7u);
    EXPECT_NEAR(late[7] / double(draws), 2.0 / 30, 0.01);
    // Past 6 the redraw of a second 7 never gives the top of the others, 6.
    EXPECT_EQ(second.count(6), 0u);
    // About 2000 sevens are expected in 30000 draws, with 300 more or less allowed.
    EXPECT_NEAR(second[7] / double(draws), 2.0 / 30, 0.01);
    EXPECT_EQ(second.size(), 6u);
}

} // namespace
} // namespace nivaro
