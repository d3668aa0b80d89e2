/*
 * Plays a tower game in which a moving brick is dropped onto the one below. The tests cover the
 * panel at the first opening, the end of a run with its payment, and the removal of bricks that
 * the view has passed. The bot starts to play only once touches are enabled.
 */
#include "game/modes/action/tower/Mode38.h"

#include "engine/io/Settings.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/ThanksPanel.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Mode38Test = MixTest;

TEST_F(Mode38Test, ThanksOnlyAtTheFirstOpeningWhileTheBrickAlreadySlides) {
    bootOnce();
    // Both openings share one boot, so the second finds the thanks already given and takes touches
    // at once.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first opening" : "later opening");
        auto& game = openGame<Mode38>(10037);
        const float x = game.movingBrick()->x();
        step(2);
        EXPECT_NE(game.movingBrick()->x(), x);
        EXPECT_EQ(find<ThanksPanel>() != nullptr, first);
        EXPECT_EQ(game.isTouchEnabled(), !first);
        stepUntil([&] { return game.isTouchEnabled(); });
        EXPECT_EQ(find<ThanksPanel>(), nullptr);
    }
}

TEST_F(Mode38Test, AMissEndsTheGameWithoutAContinueAndPaysADiamondForFivePoints) {
    bootOnce();
    // Stored before the game opens, because the best is loaded on opening.
    settings().setInt("bestNumMode38", 4);
    auto& game = openGame<Mode38>(10037);
    EXPECT_EQ(game.best, 4);
    EXPECT_EQ(settings().getInt(game.bestKey), 4);
    stepUntil([&] { return game.isTouchEnabled(); });
    playTill(game, [&] { return game.score >= 11; });
    const int score = game.score;
    loseRun(game);
    EXPECT_FALSE(continueIsOffered(5));
    const gameOverParam& result = awaitResult();
    // Losing the run may still add points, so the payment is checked against the final score: 11
    // would give 2.
    EXPECT_GE(result.score, score);
    EXPECT_EQ(result.diamonds, result.score / 5);
    EXPECT_EQ(result.scoreBoardId, "com.quillmere.NV4_tower_1");
}

TEST_F(Mode38Test, BricksThatTheViewHasLeftBehindAreRemoved) {
    bootOnce();
    auto& game = openGame<Mode38>(10037);
    stepUntil([&] { return game.isTouchEnabled(); });
    // Fifty bricks, far more than the window holds.
    playTill(game, [&] { return game.score >= 100; });
    stepSeconds(1);
    EXPECT_LE(findAll<Block>().size(), 32u);
    // The top brick is still 340 wide, so the bot's fifty drops cut nothing off it.
    EXPECT_EQ(game.topBrick().width(), 340);
}

} // namespace
} // namespace nivaro
