/*
 * Checks the colour helpers of the row-crossing game on their own, then the switching and the
 * continue in the running scene. A tap swaps the two role colours over several frames, and taps
 * made meanwhile are kept as pending switches, of which only the parity matters. After a miss the
 * pieces are hidden until a continue brings them back in the colours of the next row.
 */
#include "game/modes/action/match/Mode107.h"

#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(SwapRowsTest, ARandomPairNeverRepeatsAType) {
    // A fixed seed gives the same draws on each run, so the count below cannot fail by chance now
    // and then.
    seedRandom(3);
    std::array<int, 10> seconds{};
    for (int draw = 0; draw < 3000; ++draw) {
        int a = -1;
        int b = -1;
        Mode107::getRandomColorType(a, b);
        ASSERT_NE(a, b);
        ASSERT_TRUE(a >= 0 && a <= 9 && b >= 0 && b <= 9) << a << " " << b;
        ++seconds[static_cast<std::size_t>(b)];
    }
    // A second type equal to the first moves up by one, so 9 comes as often as the others.
    EXPECT_GT(seconds[9], 200);
    EXPECT_EQ(Mode107::getcolorByType(4), (Color{236, 96, 96}));
    EXPECT_EQ(Mode107::getcolorByType(10), colors::white);
}

using SwapRows = MixTest;

TEST_F(SwapRows, TheFirstRowIsCrossedAndTapsDuringASwitchCountByTheirParity) {
    const auto& game = openBoard<Mode107>(10091);
    const auto& first = game.rows().front();
    EXPECT_EQ(game.roleColours(), (std::array{0, 1}));
    EXPECT_EQ(first.types, (std::array{1, 0})) << "its types are crossed as its colours are";
    EXPECT_EQ(first.bars[0]->color(), Mode107::getcolorByType(1));
    EXPECT_EQ(first.bars[1]->color(), Mode107::getcolorByType(0));
    EXPECT_EQ(game.rolePieces()[0]->color(), Mode107::getcolorByType(0));

    // Each case starts from the colours the one before it left. One tap crosses them to 1, 0; two
    // taps cross them and back, so they stay 1, 0; three count as one and give 0, 1.
    const struct {
        int taps;
        std::array<int, 2> colours;
    } cases[] = {{1, {1, 0}}, {2, {1, 0}}, {3, {0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        for (int i = 0; i < c.taps; ++i)
            tap({320, 300});
        // A switch takes six frames.
        step(13);
        // Two switches of six frames fit into the 13 frames, so nothing may be waiting any more.
        ASSERT_EQ(game.pendingSwitches().count, 0);
        EXPECT_EQ(game.roleColours(), c.colours);
        EXPECT_EQ(game.rolePieces()[1]->color(), Mode107::getcolorByType(c.colours[1]));
    }
    EXPECT_EQ(game.score, 0) << "no row has been met yet";
}

TEST_F(SwapRows, AMissEndsTheRunAndAContinueGoesOnAtOnceWithTheNextRowsColours) {
    const auto& game = openBoard<Mode107>(10091);
    playTill(game, [&] { return game.score >= 6; });
    // Nobody taps from here on, so a coming row is missed and the run ends.
    const int frames = stepUntil([&] { return !game.isUnderWay(); }, 20);
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(game.rolePieces()[0]->isVisible());
    takeContinue();
    stepUntil([&] { return game.isUnderWay(); }, 2);
    EXPECT_TRUE(game.rolePieces()[0]->isVisible());
    const auto next = game.rows().front().types;
    const auto role = game.roleColours();
    // The role may hold the two colours of the next row in either order, since one tap can swap
    // them.
    EXPECT_TRUE(role == next || role == (std::array{next[1], next[0]}));
    const float speed = game.scrollSpeed();
    EXPECT_GE(speed, 380);
    EXPECT_LE(speed, 420);
    playTill(game, [&] { return game.score >= 12; });
    stepUntil([&] { return !game.isUnderWay(); }, 20);
    const gameOverParam& result = awaitResult(30);
    EXPECT_EQ(result.diamonds, std::min(static_cast<int>(result.score * 0.3), 300));
}

} // namespace
} // namespace nivaro
