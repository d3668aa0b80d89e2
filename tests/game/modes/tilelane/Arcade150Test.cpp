/*
 * Checks a scrolling tile game that is drawn with ice blocks in place of plain tiles. The fixture
 * shows the scene directly and waits until touches are accepted, after which the tests tap, miss
 * and replay through the shared bot. One test follows a good run to a result without a continue,
 * the other ends the game with its first touch and expects the replay to be a new object.
 */
#include "game/modes/tilelane/Arcade150.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/io/Settings.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

constexpr int arcade = 10003;

class WinterArcade : public TileBot {
protected:
    Arcade150& open() {
        bootOnce();
        showScene(Arcade150::scene(arcade, 1));
        // The first half guards the second, since the game does not exist until the scene is up.
        stepUntil([] { return find<Arcade150>() && find<Arcade150>()->isTouchEnabled(); });
        return get<Arcade150>();
    }

    static const Node& skinOf(const Tile& tile) { return *tile.child("SP"); }
};

TEST_F(WinterArcade, IsPlayedOnIceBlocksToAMissWithoutAContinue) {
    settings().setInt("bestNumArcade150", 7);
    Arcade150& game = open();
    EXPECT_EQ(game.best, 7) << "the older best is taken over";
    EXPECT_NE(findPicture("image/Whack/xuejian_iph5.png"), nullptr);
    const std::vector<Tile*> waiting = tilesIn(game, tiles::waiting);
    ASSERT_EQ(waiting.size(), 6u);
    for (const Tile* tile : waiting) {
        EXPECT_THAT(skinOf(*tile).shownPicture(), testing::MatchesRegex("image/Whack/xuejian_[1-4]_iph5.png"));
        EXPECT_EQ(tile->shownColor().a, 0) << "the block is all that shows of a tile";
    }

    Tile& first = *nextTile(game);
    tapTile(game, first);
    EXPECT_EQ(skinOf(first).opacity(), 60);
    EXPECT_EQ(findAll<ParticleSystem>(&first).size(), 3u);
    const float speed = game.speed();
    step(30);
    // The speed grows by 0.005 a frame, so 30 frames add 0.15.
    EXPECT_NEAR(game.speed(), speed + 30 * 0.005f, 1e-3f);

    playUntil(game, [&] { return game.score >= 40; });
    // A touch on a block that was tapped already does no harm.
    std::vector<Tile*> tapped = tilesIn(game, tiles::tapped);
    // Blocks that have sunk below the window or lost their skin are dropped, because the touch
    // below needs one that can still be reached.
    std::erase_if(tapped, [](const Tile* tile) { return tile->y() < 0 || !tile->child("SP"); });
    ASSERT_FALSE(tapped.empty());
    const int score = game.score;
    tap(tapped.front()->worldBox().centre());
    EXPECT_TRUE(game.isUnderWay());
    EXPECT_EQ(game.score, score);
    EXPECT_FALSE(continueIsOffered());
    const gameOverParam& result = awaitResult();
    EXPECT_GE(result.score, 40);
    EXPECT_GT(result.diamonds, 0);
}

TEST_F(WinterArcade, AFirstTouchBesideEveryTileEndsItAndTheReplayIsItsOwn) {
    Arcade150& game = open();
    // A quarter of 1136 is 284, so the touch lands at y = 40 + 1420 + 150 = 1610.
    tap({600, 40 + 1136 * 0.25f * 5 + 150});
    EXPECT_FALSE(game.isTouchEnabled());
    EXPECT_EQ(game.speed(), 15);
    EXPECT_EQ(awaitResult().score, 0);
    tapPicture("Button_Replay.fw.png");
    stepSeconds(1);
    ASSERT_NE(find<Arcade150>(), nullptr);
    EXPECT_NE(find<Arcade150>(), &game);
    EXPECT_TRUE(settings().getBool("isAgain"));
}

} // namespace
} // namespace nivaro
