/*
 * Plays a game of a ball jumping up platforms, steered by tilting. One test opens each sub-mode
 * and compares its platform gap, platform kinds and score board with a table; the other loses a
 * run and follows the ball through its first jump after a continue.
 */
#include "game/modes/action/jumpers/Mode36.h"

#include "tests/support/MixTest.h"

#include <algorithm>

namespace nivaro {
namespace {

using TiltJumper = MixTest;

TEST_F(TiltJumper, EachSubModeHasItsGapsItsMovingPlatformsAndItsScoreBoard) {
    struct Case {
        int subMode;
        float gap;
        /// The fastest kind of moving platform that may come.
        int fastest;
        const char* scoreBoard;
    };
    const Case cases[] = {
        {1, 80, 0, "com.quillmere.NV4_doodle_1"},
        {2, 80, 2, "com.quillmere.NV4_doodle_2"},
        {3, 80, 3, "com.quillmere.NV4_doodle_3"},
        {4, 340, 3, "com.quillmere.NV4_doodle_4"},
        {5, 80, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subMode);
        const auto& game = openBoard<Mode36>(10034, c.subMode);
        EXPECT_EQ(game.scoreBoardId, c.scoreBoard);
        const auto& platforms = game.platforms();
        EXPECT_FLOAT_EQ(platforms[2]->y() - platforms[1]->y(), c.gap);
        // Platforms come and go, so the highest kind is gathered at every check of the run. It is
        // only an upper bound: a kind that may come need not turn up before 40 points.
        int fastest = 0;
        playTill(
            game,
            [&] {
                for (const Platform* platform : platforms)
                    fastest = std::max(fastest, platform->kind);
                return game.score >= 40;
            },
            120);
        EXPECT_LE(fastest, c.fastest);
    }
}

TEST_F(TiltJumper, AfterAContinueTheBallJumpsUpThroughTheLowestStillPlatformWellUpTheWindow) {
    const auto& game = openBoard<Mode36>(10034, 1);
    playTill(game, [&] { return game.score >= 12; });
    loseRun(game);
    ASSERT_TRUE(continueIsOffered(60));
    // Held flat, the device gives no sideways pull, so the ball stays in line with the platform.
    tilt(0, 0, -1);
    takeContinue();
    EXPECT_FALSE(game.resumePending) << "the ball jumps again by itself";
    // The list runs from the bottom up, so the first match is the lowest one.
    const auto ledge = std::ranges::find_if(game.platforms(), [&](const Platform* platform) {
        return platform->kind == 0 && platform->worldBox().y > 300;
    });
    ASSERT_NE(ledge, game.platforms().end());
    EXPECT_NEAR(game.ball().x(), (*ledge)->x() + 50, 1);
    EXPECT_LT(game.ball().y(), (*ledge)->y()) << "it comes back below the platform";
    // The ball has to pass the platform on the way up without landing, turn above its top, and
    // only then bounce off it.
    stepUntil([&] { return game.flight().isFalling; });
    EXPECT_GT(game.ball().boundingBox().y, (*ledge)->boundingBox().top());
    stepUntil([&] { return !game.flight().isFalling; });
    EXPECT_NEAR(game.ball().boundingBox().y, (*ledge)->boundingBox().top(), 20);
}

} // namespace
} // namespace nivaro
