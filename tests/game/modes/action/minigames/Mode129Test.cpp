/*
 * Checks two plain functions without opening a scene. Mode129::judge() takes two bodies, each with
 * a colour name and a flag for being an obstacle, and says which is caught, which dies and whether
 * the meeting is accepted. classicShuffle() is run over many seeds to show that it loses nothing
 * and favours no fixed first item.
 */
#include "game/modes/action/minigames/Mode129.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace nivaro {
namespace {

TEST(Mode129, AStickMeetingItsColourIsCaughtAndTheOtherColourEndsTheGame) {
    struct Case {
        bool aIsObstacle;
        const char* a;
        bool bIsObstacle;
        const char* b;
        Mode129::Meeting expected;
    };
    // Fields left out of an expected result keep the defaults of Meeting, so a row names only what
    // sets it apart. The last row has no obstacle, and unlike colours then change nothing.
    const Case cases[] = {
        {true, "BLACK", false, "BLACK", {.catchesA = true}},
        {false, "WHITE", true, "WHITE", {.catchesB = true}},
        {true, "BLACK", false, "WHITE", {.killsA = true, .accepted = false}},
        {false, "BLACK", true, "WHITE", {.killsB = true, .accepted = false}},
        // Two sticks in flight: alike, both are caught; unlike, the first dies and the second is not looked at.
        {true, "WHITE", true, "WHITE", {.catchesA = true, .catchesB = true}},
        {true, "WHITE", true, "BLACK", {.killsA = true, .accepted = false}},
        {false, "BLACK", false, "WHITE", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.a) + (row.aIsObstacle ? "*" : "") + " meets " + row.b +
                     (row.bIsObstacle ? "*" : ""));
        const Mode129::Meeting got = Mode129::judge(row.aIsObstacle, row.a, row.bIsObstacle, row.b);
        EXPECT_EQ(got.catchesA, row.expected.catchesA);
        EXPECT_EQ(got.catchesB, row.expected.catchesB);
        EXPECT_EQ(got.killsA, row.expected.killsA);
        EXPECT_EQ(got.killsB, row.expected.killsB);
        EXPECT_EQ(got.accepted, row.expected.accepted);
    }
}

TEST(ClassicShuffle, KeepsEveryItemAndCanPutAnyOfThemFirst) {
    std::set<int> firsts;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        seedRand31(seed);
        std::array items{1, 2, 3, 4, 5};
        classicShuffle(items);
        // Comparing as sets ignores the order; five distinct values in five places also rule out a
        // repeated one.
        EXPECT_EQ(std::set<int>(items.begin(), items.end()), (std::set<int>{1, 2, 3, 4, 5}));
        firsts.insert(items[0]);
    }
    EXPECT_EQ(firsts.size(), 5u);
}

} // namespace
} // namespace nivaro
