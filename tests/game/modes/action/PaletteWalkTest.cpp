/*
 * Checks a walk through the entries of a palette: begin() picks the entry shown, target() is the
 * one walked to, and step() answers true when a new target was chosen. A second test checks the
 * arithmetic that moves a colour towards its target in equal steps.
 */
#include "game/modes/action/boards/PaletteWalk.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

TEST(PaletteWalk, TurnsToANewTargetAfterEveryStrideOfStepsNeverTheSameTwice) {
    struct Case {
        int entries;
        int stride;
        std::vector<int> turningSteps;
    };
    // The shade game's backdrop turns at the 4th, 7th and 10th hit; the decks of the bottle game every fifth step.
    const Case cases[] = {{7, 3, {4, 7, 10}}, {18, 4, {5, 9}}};
    for (const Case& row : cases)
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            // The targets are drawn at random, so 50 fixed seeds are tried; a failure then comes
            // back on the next run.
            seedRandom(seed);
            PaletteWalk walk(row.entries, row.stride);
            const int shown = walk.begin();
            ASSERT_TRUE(shown >= 0 && shown < row.entries);
            ASSERT_NE(walk.target(), shown);
            std::vector<int> turning;
            // The first turn comes one step after a full stride, then one at each stride: with 3
            // that is 4, 7 and 10, with 4 it is 5 and 9.
            for (int step = 1; step <= 10; ++step) {
                const int before = walk.target();
                if (walk.step()) {
                    turning.push_back(step);
                    EXPECT_NE(walk.target(), before);
                    EXPECT_TRUE(walk.target() >= 0 && walk.target() < row.entries);
                } else
                    EXPECT_EQ(walk.target(), before);
            }
            EXPECT_EQ(turning, row.turningSteps) << row.stride;
        }
}

TEST(PaletteWalk, FourQuarterStepsTakeAColourCloseToTheNext) {
    const Color from{243, 255, 186}, to{255, 103, 14};
    // A quarter of the way in each channel: (255 - 243) / 4 = 3, (103 - 255) / 4 = -38 and (14 -
    // 186) / 4 = -43. They divide evenly, so four steps land exactly on the target.
    const auto step = walkStep(from, to, 4);
    EXPECT_FLOAT_EQ(step[0], 3);
    EXPECT_FLOAT_EQ(step[1], -38);
    EXPECT_FLOAT_EQ(step[2], -43);
    Color colour = from;
    for (int i = 0; i < 4; ++i)
        colour = walkColor(colour, step);
    EXPECT_EQ(colour, to);
}

} // namespace
} // namespace nivaro
