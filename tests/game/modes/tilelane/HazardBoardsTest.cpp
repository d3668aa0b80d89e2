// The boards with ice, flashes, hearts, a divider and flipping tiles.

#include "engine/core/Clock.h"
#include "game/modes/tilelane/RaceTileMode.h"
#include "game/modes/tilelane/TileEffects.h"
#include "game/shell/FrameAction.h"
#include "tests/support/TileBot.h"

#include <set>

namespace nivaro {
namespace {

// Adds to the bot what these boards need: a list of the red cells that a wrong tap leaves, and a
// way to catch a flipping tile while it shows a given face.
class HazardBoards : public TileBot {
protected:
    static std::vector<Node*> redCells(const TileMode& game) {
        std::vector<Node*> cells = game.children();
        // The children are copied into a list of their own and thinned out there, so the board is
        // not changed. A hidden cell counts as gone, because the blink and the continue both
        // matter to the tests.
        std::erase_if(cells, [](const Node* node) { return node->color() != colors::wrongTap || !node->isVisible(); });
        return cells;
    }
    /// Plays up to the next flipping tile and waits until it is in view with that face.
    Tile& awaitFace(const TileMode& game, const std::string& face) {
        Tile& special = playUpTo(game, [](const Tile& tile) { return tile.tag() == 9; });
        // Other tiles are played on during the wait, as the board would otherwise be lost before
        // the face comes round.
        playUntil(game, [&] { return special.centre().y < 1100 && findPicture(face); });
        return special;
    }
};

TEST_F(HazardBoards, TheIceRaceHasSevenFrozenTilesThatTakeTwoTaps) {
    auto& race = openBoard<RaceTileMode>(10010, 2);
    const std::vector<Tile*> frozen = tilesIn(race, ice::frozen);
    ASSERT_EQ(frozen.size(), 7);
    EXPECT_THAT(frozen.front()->row, testing::AnyOf(2, 3));
    EXPECT_GT(frozen.back()->row, 43);

    // Rows count from 1 here. With the first block in row 2, two taps make one hit, and the second
    // tap only breaks the ice and leaves the bare tile to be tapped again.
    playTiles(race, frozen[0]->row);
    EXPECT_EQ(race.hits(), frozen[0]->row - 1);
    EXPECT_EQ(heard("broken.wav"), 1);
    EXPECT_EQ(frozen[0]->child(ice::blockTag), nullptr);
    EXPECT_NE(frozen[0]->skin(), nullptr);
    // Fifty tiles and seven extra taps for the ice make 57 in all, less those already spent.
    playTiles(race, 57 - frozen[0]->row);
    EXPECT_TRUE(awaitResult(1).isSuccess);
}

TEST_F(HazardBoards, AfterAContinueInTheIceRaceTheFingerPointsAtAFrozenTileToo) {
    auto& race = openBoard<RaceTileMode>(10010, 2);
    const Tile& last = *tilesIn(race, ice::frozen).back();
    // The bot stops as soon as the last frozen tile is due and before it taps it, so the ice is
    // whole when the wrong tap comes.
    playUntil(race, [&] { return race.tileField().lowestDue() == &last; });
    tapWrong(race);
    takeContinue();
    EXPECT_EQ(get<FrameAction>(&race).parent(), &last);
}

TEST_F(HazardBoards, ScrollingIceThanksAPlayerOnceAndOneTapLeavesNothingOfABlock) {
    auto& game = openGame<ScrollingTileMode>(10010, 1);
    // On the first play touch stays off for 2.8 seconds, about 168 frames. The second opening at
    // the end of the test must accept touch at once.
    EXPECT_NEAR(stepUntil([&] { return game.isTouchEnabled(); }), 2.8 * 60, 3);
    const Tile& first = *game.tileField().lowestDue();
    ASSERT_NE(first.child(ice::blockTag), nullptr);
    tapTile(game, first);
    // Here a single tap both scores and clears the block, unlike in the race, where the first tap
    // only breaks it.
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(first.opacity(), 0);
    EXPECT_EQ(first.child(ice::blockTag), nullptr);
    EXPECT_TRUE(openGame<ScrollingTileMode>(10010, 1).isTouchEnabled());
}

TEST_F(HazardBoards, AFlashBlindsEverySixSecondsAndALossEndsItAtOnce) {
    auto& game = openScroller(10057);
    const std::vector<Node*> nodes = game.children();
    // The flash is known by its size alone, twice the window each way. The search yields an
    // iterator to a pointer, hence the two stars.
    const Node& flash = **std::ranges::find(nodes, windowSize() * 2, &Node::size);
    // The steps add up to a timeline: the warning at 3 seconds, nothing yet at 5.9, full white at
    // 6.4 and about half faded at 8. The loss comes in the middle of the fade, so the zero five
    // frames later is not the fade running out.
    playFor(game, 3);
    EXPECT_NE(findText("Warning: It's gonna Blow!"), nullptr);
    playFor(game, 2.9);
    EXPECT_EQ(flash.opacity(), 0);
    playFor(game, 0.5);
    EXPECT_EQ(flash.opacity(), 255);
    playFor(game, 1.6);
    EXPECT_NEAR(flash.opacity(), 128, 10);
    tapWrong(game);
    step(5);
    EXPECT_EQ(flash.opacity(), 0);

    takeContinue();
    // The six seconds start afresh with the continue. At 5.9 the only bang heard is still the one
    // from before the loss, and at 6.2 the screen is white again.
    playFor(game, 5.9);
    EXPECT_EQ(heard("flashbang2.mp3"), 1);
    playFor(game, 0.3);
    EXPECT_EQ(flash.opacity(), 255);
}

TEST_F(HazardBoards, HeartsComeWithHitsAndGoWithFaultsAndTheResultIsTheDistance) {
    auto& game = openScroller(10015);
    const auto hearts = [&] { return game.child(ModeBase::scoreLabelTag)->shownText(); };
    // A wrong tap before the first hit is free, so this reads the starting 15. After that a hit
    // adds one heart and a fault takes five.
    tapWrong(game);
    EXPECT_EQ(hearts(), "15");
    playTiles(game, 2);
    EXPECT_EQ(hearts(), "17");
    const Vec2 next = game.tileField().lowestDue()->centre();
    // Half the window further on, wrapped round at 640, is always another lane at the same height.
    // The second tap there costs nothing, since the spot is already marked.
    const Vec2 beside{std::fmod(next.x + 320, 640), next.y};
    tap(beside);
    EXPECT_EQ(hearts(), "12");
    tap(beside);
    EXPECT_EQ(hearts(), "12");

    // The band, the two hits and three misses leave the window; the mark does not count.
    const gameOverParam& result = awaitResult();
    // One wrong tap and three missed tiles: the hearts go from 12 to 7, to 2 and then below zero,
    // which loses.
    EXPECT_EQ(heard("tileDrop.wav"), 4);
    EXPECT_EQ(result.score, 6 * 8);
    EXPECT_EQ(result.unitText, "m");
}

TEST_F(HazardBoards, TheHalfBoardIsPlayedAtTheShiftedOrTheMirroredSpot) {
    for (const auto& [subMode, lanes] : {std::pair{1, 4}, {2, 6}, {3, 8}, {4, 4}, {5, 4}}) {
        SCOPED_TRACE(subMode);
        auto& game = openScroller(10043, subMode);
        ASSERT_EQ(game.tileField().grid.lanes, lanes);
        const Vec2 tile = game.tileField().lowestDue()->centre();
        // Tiles fall in the left half and are tapped in the right. With four lanes a tile centred
        // at 80 is tapped at 400 when shifted, and at 560 when mirrored, as in sub mode 4.
        const Vec2 spot{subMode == 4 ? 640 - tile.x : tile.x + 320, tile.y};
        EXPECT_EQ(get<FrameAction>(&game).position(), spot);
        tap(tile);
        EXPECT_EQ(game.score, 0);
        tap(spot);
        EXPECT_EQ(game.score, 1);
        // The lane is checked in the stop condition, so the last tile in the list is looked at
        // again and again while twenty points are played.
        playUntil(game, [&, lanes = lanes] {
            EXPECT_LT(laneOf(*game.tileField().pieces().back()), lanes / 2);
            return game.score == 20;
        });
    }
}

TEST_F(HazardBoards, AWrongTapOnTheHalfBoardMarksBothHalvesUntilTheContinue) {
    auto& game = openScroller(10043, 4);
    playTiles(game, 12);
    const Tile& tile = *game.tileField().lowestDue();
    // Sub mode 4 is the mirrored one, so the shifted spot is the wrong one there.
    tap(tile.centre() + Vec2{320, 0});
    stepUntil([&] { return redCells(game).size() == 2; }, 0.5);
    // For a tile at x 0 the tap fell on the cell at 320. Mirrored back into the left half that is
    // the cell at 160, so the two marks name the same mistake in both halves.
    EXPECT_EQ(redCells(game)[0]->position(), Vec2(160 - tile.x(), tile.y()));
    EXPECT_NEAR(redCells(game)[1]->position().distanceTo({320 + tile.x(), tile.y()}), 0, 0.01);
    takeContinue();
    EXPECT_TRUE(redCells(game).empty());
    EXPECT_EQ(get<FrameAction>(&game).parent()->position(), game.tapPointOf(tile));
}

TEST_F(HazardBoards, TheHalfBoardOffersNoContinueWithNothingLeftToTap) {
    auto& game = openScroller(10043, 1);
    playTiles(game, 12);
    // All targets in and just above the window are marked as tapped by hand, which leaves a
    // continue nothing to resume with. The mirrored spot is then a wrong tap, because sub mode 1
    // is shifted.
    for (Tile* tile : game.tileField().targetsBetween(0, 1200))
        tile->setState(tiles::tapped);
    const Vec2 tile = game.tileField().lowest([](const Tile& piece) { return piece.y() > 300; })->centre();
    tap({640 - tile.x, tile.y});
    EXPECT_FALSE(continueIsOffered(1.4));
}

TEST_F(HazardBoards, ARiskyTileIsWorthWhatTheSecondOfTheClockMakesIt) {
    std::set<int> worths;
    for (int second = 0; second < 16; ++second) {
        auto& game = openScroller(10038);
        // The clock is set after the board opens and before the first tap. Sixteen seconds in a
        // row are tried, and between them they must bring out each worth from 1 to 3 and no other.
        manualClock().set(1800000000 + second);
        playTiles(game, 1);
        const int worth = game.score;
        playTiles(game, 1);
        EXPECT_EQ(game.score, 2 * worth);
        worths.insert(worth);
    }
    EXPECT_THAT(worths, testing::ElementsAre(1, 2, 3));
}

TEST_F(HazardBoards, EveryTenthRiskyTileFlipsBetweenABonusAndAPenalty) {
    auto& game = openScroller(10038);
    // All three flipping tiles are met in one game. The two bonuses come first, so the 200 taken
    // off in row 30 leaves the score above zero and the game goes on.
    for (const auto& [row, points] : {std::pair{10, 100}, {20, 100}, {30, -200}}) {
        const Tile& special = awaitFace(game, points > 0 ? "hardcore_add.png" : "hardcore_sub.png");
        const int before = game.score;
        EXPECT_EQ(special.row, row);
        tapTile(game, special);
        EXPECT_EQ(game.score, before + points);
    }
    EXPECT_TRUE(game.isUnderWay());
}

TEST_F(HazardBoards, APenaltyBelowZeroEndsTheGameWithNothingThoughTheTouchAlsoReachesATile) {
    auto& game = openScroller(10038);
    Tile& special = playUpTo(game, [](const Tile& tile) { return tile.tag() == 9; });
    // The tile is caught below 850 so that the one in the next row is in the window too. That one
    // is moved into the same lane, and the tap just under it is within reach of both.
    playUntil(game, [&] { return special.y() < 850 && findPicture("hardcore_sub.png"); });
    Tile& above = *game.tileField().lowest([&](const Tile& tile) { return tile.row == special.row + 1; });
    above.setX(special.x());
    // The negative score is worked out before the tap, because it is shown for a moment although
    // the result then counts as 0.
    const std::string debt = std::to_string(game.score - 200);
    tap({special.centre().x, above.y() - 20});
    EXPECT_TRUE(above.is(tiles::waiting));
    stepUntil([&] { return findText(debt) != nullptr; }, 0.5);
    EXPECT_FALSE(continueIsOffered(1.3));
    EXPECT_EQ(awaitResult().score, 0);
}

TEST_F(HazardBoards, AFlippingTileThatLeavesLosesAndAContinueLetsThePlayerOffIt) {
    auto& game = openScroller(10038);
    game.score = 50;
    Tile& special = playUpTo(game, [](const Tile& tile) { return tile.tag() == 9; });
    // Nothing is tapped from here on, so the flipping tile leaves and loses the game. The continue
    // marks it as tapped and strips its faces, and play resumes at row 11.
    playUntil(game, [&] { return game.tileField().lowestDue() == &special; });
    takeContinue();
    EXPECT_TRUE(special.is(tiles::tapped));
    EXPECT_TRUE(special.children().empty());
    EXPECT_EQ(game.tileField().lowestDue()->row, 11);
}

} // namespace
} // namespace nivaro
