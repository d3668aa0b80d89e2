// The long stop's judgement of whether an endless game grew.

#include "bench/tour/LongPlay.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

// Wraps minutes in a run. The game's number can be the same throughout, as the expected texts do
// not mention it.
LongRun runOf(std::vector<Minute> minutes) {
    return {.game = {10114}, .minutes = std::move(minutes)};
}

TEST(LongPlay, AGameGrowsWhenTwoLaterMinutesInARowPassTheFirstByAFactorAndAFewOfEach) {
    const Minute first{.logic = 0.05, .nodes = 60, .bodies = 12, .drawCalls = 6, .actions = 8};
    struct Case {
        Minute later;
        std::string growth;
    };
    // From the first minute the limits are 60 x 1.5 + 10 = 100 nodes, 22 bodies, 13 draw calls, 22
    // actions and 0.125 ms of logic. The second row sits exactly on them and is no growth; the
    // later rows pass some by one or by far.
    const Case cases[] = {
        {first, ""},
        // A factor of 1.5 and ten nodes, four bodies, four draw calls and ten actions; 2.5 times the logic.
        {{.logic = 0.125, .nodes = 100, .bodies = 22, .drawCalls = 13, .actions = 22}, ""},
        {{.logic = 0.05, .nodes = 101, .bodies = 12, .drawCalls = 6, .actions = 8}, "nodes 60 to 101"},
        {{.logic = 0.05, .nodes = 60, .bodies = 23, .drawCalls = 14, .actions = 23},
         "bodies 12 to 23, draw calls 6 to 14, actions 8 to 23"},
        {{.logic = 0.4, .nodes = 560, .bodies = 12, .drawCalls = 6, .actions = 8},
         "nodes 60 to 560, logic ms 0.05 to 0.4"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(describeGrowth(runOf({first, first, row.later, row.later})), row.growth) << row.growth;
        // The same high minute comes twice, but with a normal one between, so no two in a row
        // pass.
        EXPECT_EQ(describeGrowth(runOf({first, row.later, first, row.later})), "") << "a minute alone " << row.growth;
    }
}

TEST(LongPlay, LogicTooSmallToMatterCountsAsTheFloor) {
    const Minute idle{.logic = 0.002, .nodes = 30};
    const Minute busier{.logic = 0.05, .nodes = 30};
    const Minute busiest{.logic = 0.06, .nodes = 30};
    // The 0.002 counts as 0.02, whose limit is 0.02 x 2.5 = 0.05: reaching it is not growth, 0.06
    // is, and the text names the floor.
    EXPECT_EQ(describeGrowth(runOf({idle, busier, busier})), "");
    EXPECT_EQ(describeGrowth(runOf({idle, busiest, busiest})), "logic ms 0.02 to 0.06");
    EXPECT_EQ(describeGrowth(runOf({})), "");
}

} // namespace
} // namespace nivaro
