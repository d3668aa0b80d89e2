/*
 * Pins down the engine's random draws: known outputs for known seeds, ranges that include both
 * ends, and shuffles that reach every order. Each test opens a ServiceScope before it draws.
 */
#include "engine/core/Random.h"

#include "engine/core/Services.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace nivaro {
namespace {

TEST(Random, ASeedGivesTheSameNumbersOnEveryMachine) {
    const ServiceScope scope;
    // The published first outputs of MT19937 for 5489 and of SplitMix64 for 0.
    seedRandom(5489);
    EXPECT_EQ(randomInt(0, 999), 3499211612 % 1000);
    seedRand31(0);
    // The shift keeps the upper 31 of the 64 bits, so the result fits a non-negative int.
    EXPECT_EQ(rand31(), 0xe220a8397b1dcdaf >> 33);
    // Reseeding the one has left the other alone.
    EXPECT_EQ(randomInt(0, 999), 581869302 % 1000);
}

TEST(Random, IntegerRangesAreClosed) {
    const ServiceScope scope;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(draw % 2 ? randomInt(-1, 2) : randomInt(2, -1));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(randomInt(7, 7), 7);
    EXPECT_NE(randomInt(INT_MIN, INT_MAX), randomInt(INT_MIN, INT_MAX));
}

TEST(Random, ShufflingReachesEveryOrder) {
    const ServiceScope scope;
    std::set<std::vector<int>> orders;
    // With six orders and 100 draws, an even shuffle would miss one only about seven times in 10^8
    // runs.
    for (int draw = 0; draw < 100; ++draw) {
        std::vector items{1, 2, 3};
        shuffle(items);
        orders.insert(items);
    }
    EXPECT_EQ(orders.size(), 6u);
}

} // namespace
} // namespace nivaro
