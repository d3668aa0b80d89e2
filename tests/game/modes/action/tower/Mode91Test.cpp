/*
 * Checks a stacking game in which a sliding slab keeps only the part that overlaps the one below.
 * The first tests cover the plain rules for the overlap, the slide time and the colour walk. The
 * board tests wait for the slab to reach a wanted offset before they tap, which lets them choose
 * between perfect drops and cuts. They then follow the score and the lengths as a run of perfect
 * drops makes a slab grow back.
 */
#include "game/modes/action/tower/Mode91.h"
#include "tests/support/MixTest.h"

#include <cmath>

namespace nivaro {
namespace {

TEST(SlabDropTest, KeepsTheOverlapAndLosesBelowFourPoints) {
    using enum SlabDrop::Kind;
    // Less than 17 off counts as perfect and keeps all 280. Beyond that the offset is cut away:
    // 276 off leaves 4, which still stands, while 276.5 leaves 3.5 and loses the whole slab.
    const struct {
        float offset;
        SlabDrop expected;
    } cases[] = {
        {0, {perfect, 280, 0}}, {16.9f, {perfect, 280, 0}}, {-16.9f, {perfect, 280, 0}}, {17, {cut, 263, 17}},
        {-17, {cut, 263, 17}},  {276, {cut, 4, 276}},       {-276.5f, {miss, 0, 280}},   {420, {miss, 0, 280}},
    };
    for (const auto& [offset, expected] : cases)
        EXPECT_EQ(dropSlab(offset, 280), expected) << offset;
}

TEST(SlabDropTest, TheSlideQuickensOverSeventyDropsAndStartsAgain) {
    // The time falls evenly by 0.6 seconds over 70 drops: 35 drops give 1.5 - 0.3 = 1.2. Drop 70
    // starts again at 1.5, so 105 equals 35.
    const std::pair<int, float> cases[] = {{0, 1.5f}, {35, 1.2f}, {69, 0.9086f}, {70, 1.5f}, {105, 1.2f}};
    for (const auto& [drops, seconds] : cases)
        EXPECT_NEAR(slideSeconds(drops), seconds, 1e-4f) << drops;
}

TEST(SlabDropTest, TheColourWalkDropsFractionsAndStaysInRange) {
    Color color{100, 250, 3};
    // The sum is cut, not the change: 100 + 2.5 becomes 102 each time, while 3 - 0.5 becomes 2 and
    // so loses a whole point per step.
    for (int i = 0; i < 10; ++i)
        color = walkColor(color, {2.5f, 1.5f, -0.5f});
    // The fraction is lost at every step, so the walk falls short of 125 and 265 and stops at the edges.
    EXPECT_EQ(color, (Color{120, 255, 0}));
    EXPECT_EQ(walkColor({10, 10, 10}, {-0.5f, 0.5f, -20}), (Color{9, 10, 0}));
}

class Mode91Test : public MixTest {
protected:
    /// Drops the slab as soon as it lies within `reach` of the landing point, at least `least` from it.
    void dropWithin(const Mode91& game, float least, float reach) {
        stepUntil([&] {
            const float offset = std::abs(game.slabOffset());
            return offset >= least && offset < reach;
        });
        tap({320, 300});
    }
};

TEST_F(Mode91Test, EightPerfectDropsInARowGrowTheSmallStartBackByTheLastCut) {
    bootOnce();
    auto& game = openGame<Mode91>(97900, 2);
    stepUntil([&] { return game.isTouchEnabled(); });
    const float full = game.top().fullLength();
    // A fifth of what the small start lacks, in whole points, is what one growth gives back.
    const float regrowth = std::floor((full - 65) / 5);
    EXPECT_EQ(game.top().getSquare3DData().leftLength, 65);
    // This tap only starts the game; the seven drops after it account for all 14 points.
    tap({320, 300});
    for (int drop = 1; drop <= 7; ++drop)
        dropWithin(game, 0, 16);
    EXPECT_EQ(game.score, 14);
    EXPECT_EQ(game.top().getSquare3DData().leftLength, 65);
    // The eighth perfect drop in a row scores 5 instead of 2 and is the first to grow the slab, on
    // the left only. The ninth grows the right.
    dropWithin(game, 0, 16);
    EXPECT_EQ(game.score, 19);
    EXPECT_EQ(game.top().getSquare3DData().leftLength, 65 + regrowth);
    EXPECT_EQ(game.top().getSquare3DData().rightLength, 65);
    dropWithin(game, 0, 16);
    EXPECT_EQ(game.top().getSquare3DData().rightLength, 65 + regrowth);

    // A cut ends the run, and the next perfect drop scores 2 again.
    const auto lengths = [&] {
        return game.top().getSquare3DData().rightLength + game.top().getSquare3DData().leftLength;
    };
    const float before = lengths();
    // From 20 on the drop is clearly past the perfect limit of 17, and below 40 enough of the slab
    // is left to go on.
    dropWithin(game, 20, 40);
    EXPECT_EQ(game.score, 25);
    EXPECT_EQ(game.perfectRun(), 0);
    EXPECT_LT(lengths(), before - 19);
    dropWithin(game, 0, 16);
    EXPECT_EQ(game.score, 27);
}

TEST_F(Mode91Test, ACutAtTheFrontGrowsBackOverTheFootprintBeforeIt) {
    bootOnce();
    auto& game = openGame<Mode91>(97900, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    tap({320, 300});
    const Vec2 before = game.top().position();
    // The sign matters here: only a positive offset cuts the front, which shortens the left
    // length.
    stepUntil([&] { return game.slabOffset() > 30 && game.slabOffset() < 60; });
    const float cut = game.slabOffset();
    tap({320, 300});
    EXPECT_NEAR(game.top().getSquare3DData().leftLength, game.top().fullLength() - cut, 1e-3f);
    // Growth first comes with the eighth perfect drop, so that single growth has to restore the
    // whole cut.
    for (int drop = 1; drop <= 8; ++drop)
        dropWithin(game, 0, 16);
    // The grown slab stands on the old footprint, eight levels and one higher.
    EXPECT_NEAR(game.top().getSquare3DData().leftLength, game.top().fullLength(), 1e-3f);
    EXPECT_NEAR(game.top().x(), before.x, 1e-3f);
    // Nine levels are the cut slab and the eight perfect ones on it.
    EXPECT_NEAR(game.top().y(), before.y + 9 * Square3D::getHeight(), 1e-3f);
}

} // namespace
} // namespace nivaro
