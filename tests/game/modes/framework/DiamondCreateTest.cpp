/*
 * Checks the diamonds DiamondCreate pays for a play. The first test swaps the reward table for
 * rows with the same five parameters, so that differences between the results come from the
 * formula chosen by data id and from whether the game was finished. The second puts in no rows of
 * its own and only asks that typical plays earn a sensible amount.
 */
#include "game/modes/framework/DiamondCreate.h"

#include "game/data/Date.h"
#include "tests/support/DataFixture.h"

namespace nivaro {
namespace {

using DiamondCreateTest = DataFixture;

TEST_F(DiamondCreateTest, EachFormulaGivesItsValue) {
    // For 4 seconds, an alternative score of 300, a score of 149 and a bonus of 12, with P1 to P5 = 2, 3, 64, 5, 7.
    const struct {
        int dataID;
        int finished;
        // Defaults to the finished value, so a row with two numbers expects the same pay either
        // way. Data id 201 pays 69 both times, while 101 pays 21 when finished and 208 when given
        // up.
        int givenUp = finished;
    } cases[] = {
        {101, 21, 208}, {201, 69},   {304, 86, 69},   {501, 69},       {601, 3},    {701, 32},   {1109, 100},
        {1603, 109},    {2302, 100}, {2401, 61, 139}, {2901, 61, 208}, {3001, 21},  {5402, 11},  {3904, 11},
        {5703, 745},    {5801, 229}, {5905, 745},     {6001, 149},     {6101, 269}, {6201, 496}, {6802, 1500},
        {6501, 23},     {6601, 300}, {6701, 140},     {105, 1},
    };
    // Row 901 has 0 as its third parameter, where the other rows have 64, to provoke the division
    // by zero checked below.
    std::vector<tagDataDate> rows{{.id = 901, .reward = {1, 1, 0, 1, 1}}};
    for (const auto& row : cases)
        rows.push_back({.id = row.dataID, .reward = {2, 3, 64, 5, 7}});
    // From here on the table holds just these rows, which is why game 10003 has none in the last
    // check.
    tables().modeData = Table<tagDataDate>(rows);

    const DiamondCreate& rewards = DiamondCreate::GetInstance();
    for (const auto& [dataID, finished, givenUp] : cases) {
        // The inputs are the same for every row. Some results can be recognised in them: 6001
        // gives the score, 149, and 6601 the alternative score, 300.
        EXPECT_EQ(rewards.getDiamondMunByDataID(dataID, 4, 300, 149, 12, true), finished) << dataID;
        EXPECT_EQ(rewards.getDiamondMunByDataID(dataID, 4, 300, 149, 12, false), givenUp) << dataID;
    }
    EXPECT_EQ(rewards.getDiamondMunByDataID(2302, 0, 0, 64, 12, false), 59);
    EXPECT_EQ(rewards.getDiamondMunByDataID(101, 0, 0, 64, 0, true), 37) << "no time counts as one second";
    EXPECT_EQ(rewards.getDiamondMunByDataID(201, 0, 0, 0, 0, false), 1) << "a game with a row earns something";
    EXPECT_EQ(rewards.getDiamondMunByDataID(901, 0, 0, 5, 0, false), 1) << "a division by zero";
    EXPECT_EQ(rewards.getDiamondMun(10003, 1, 0, 0, 500, 0, false), 0) << "a game without a row";
}

TEST_F(DiamondCreateTest, OrdinaryGamesEarnFiveToThirtyDiamonds) {
    const struct {
        int game, mode, seconds, altScore, score;
        // Left out in most rows, which then count as given up.
        bool finished = false;
    } plays[] = {
        {10001, 1, 4, 0, 20, true}, {10001, 4, 40, 0, 200, true}, {10003, 1, 0, 0, 100},       {10004, 1, 0, 0, 50},
        {10004, 4, 0, 0, 450},      {10006, 1, 20, 0, 5},         {10010, 2, 12, 0, 50, true}, {10013, 9, 0, 0, 80},
        {10015, 1, 0, 0, 1600},     {10028, 1, 10, 0, 50, true},  {10035, 1, 13, 0, 50, true}, {10048, 1, 0, 0, 220},
        {10067, 1, 0, 100, 0},
    };
    for (const auto& [game, mode, seconds, altScore, score, finished] : plays)
        EXPECT_THAT(DiamondCreate::GetInstance().getDiamondMun(game, mode, seconds, altScore, score, 0, finished),
                    testing::AllOf(testing::Ge(5), testing::Le(30)))
            << game << " " << mode;
}

} // namespace
} // namespace nivaro
