// What sets each of the first tile games apart from its board.

#include "game/data/ModeBaseData.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/tilelane/RaceTileMode.h"
#include "game/modes/tilelane/ScrollingTileMode.h"
#include "game/modes/tilelane/TileEffects.h"
#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

#include <set>

namespace nivaro {
namespace {

using FirstVariants = TileBot;

// The set sorts and drops repeats, so ElementsAre demands that exactly these four greens turn up
// in the 45 hits, in rising order. The colour number is stored before the board opens, so a board
// that read it would already have it.
TEST_F(FirstVariants, TheRainbowRaceNeverUsesThePlayersColour) {
    settings().setInt(ColorManage::numberKey, 117);
    auto& game = openBoard<RaceTileMode>(10028);
    std::set<int> greens;
    // The stop condition is also the sampler: each time it is asked, it notes the green of the
    // tile due next, and it ends the play at the 45th hit.
    playUntil(game, [&] {
        greens.insert(game.tileField().lowestDue()->color().g);
        return game.hits() == 45;
    });
    EXPECT_THAT(greens, testing::ElementsAre(41, 112, 187, 203));
}

// A finish would stop the stepping board short of 210 points, and a rise would show in the
// scrolling one, because the speed is compared exactly with the 20 it starts from.
TEST_F(FirstVariants, TheEndlessBoardsHaveNoFinishAndNoRiseInSpeed) {
    TileMode& stepping = openBoard(10051, 1);
    playTiles(stepping, 210);
    EXPECT_EQ(stepping.score, 210);
    auto& scrolling = openScroller(10051, 2);
    playFor(scrolling, 5);
    EXPECT_EQ(scrolling.speed(), 20);
}

TEST_F(FirstVariants, TheSubModeSetsTheLanesTheirSpeedsAndWhatAContinueForgives) {
    auto& two = openScroller(10013, 1);
    playFor(two, 80);
    EXPECT_EQ(two.tileField().grid.lanes, 2);
    // By the figures in ParticularsTest.cpp this board starts at 23 points a frame and gains 0.005
    // each frame. Eighty seconds at 60 frames would add 24 and give 47, so 46, twice the start, is
    // where the rise stops.
    EXPECT_NEAR(two.speed(), 46, 0.01);

    auto& ten = openScroller(10013, 12);
    EXPECT_EQ(ten.tileField().grid.lanes, 10);
    EXPECT_EQ(ten.speed(), 7);
    EXPECT_EQ(ten.scoreBoardId, "com.quillmere.NV4_amazing_10");
    playTiles(ten, 10);
    // The row is noted while its tile is still due, because the continue changes which tile is
    // lowest. Finding the next row up afterwards shows that the missed row alone was forgiven.
    const int missedRow = ten.tileField().lowestDue()->row;
    takeContinue();
    EXPECT_EQ(ten.tileField().lowestDue()->row, missedRow + 1);
}

TEST_F(FirstVariants, EverySeventhRowIsCoveredUntilItIsAThirdOfTheWayDown) {
    auto& game = openScroller(10067);
    for (const int row : {6, 13}) {
        Tile& tile = playUpTo(game, [](const Tile& piece) { return piece.tag() == 111; });
        const Node& cover = *tile.child(222);
        EXPECT_EQ(tile.row, row);
        // The cover is a child of the tile but has to begin at the left edge of the window,
        // whichever lane the tile is in, so its box is compared in world coordinates.
        EXPECT_EQ(cover.worldBox().x, 0);
        playUntil(game, [&] { return cover.opacity() < 255; });
        // Heights count from the bottom, so a third of the way down is two thirds of 1136, about
        // 757. The speed is in points a frame, which makes the tolerance four frames of travel.
        EXPECT_NEAR(tile.y(), 1136 * 2 / 3.0, 4 * game.speed());
        // The tile has to be done with before the loop looks for the next covered one, since the
        // same tag would match this tile again.
        playUntil(game, [&] { return !tile.isDue(); });
    }
    playTiles(game, 20);
    EXPECT_GT(awaitResult().diamonds, 1);
    EXPECT_EQ(heard("error_piano.mp3"), 0) << "a miss is silent here";
}

TEST_F(FirstVariants, APulsingTileDodgesAndScoresTwiceAndTilesGoInOrder) {
    auto& game = openScroller(10041, 2);
    // The fourth waiting tile is out of turn. Tapping it scores nothing, and it does not lose
    // either, because the same game is played on below.
    tapTile(game, *tilesIn(game, tiles::waiting)[3]);
    EXPECT_EQ(game.score, 0);

    playTiles(game, 8);
    Tile& pulsing = *game.tileField().lowestDue();
    // There are six lanes, and the tile dodges to the outer lane on the other side: from lanes 0
    // to 2 it goes to 5, from 3 to 5 it goes to 0. The lane is read before the tap, since the tap
    // moves the tile.
    const int farLane = laneOf(pulsing) < 3 ? 5 : 0;
    playTiles(game, 1);
    stepSeconds(0.2);
    // Eight taps made 8 points and the ninth hit the pulsing tile for its first point, which
    // leaves it due in its new lane. The next seven taps are its second point and six more, hence
    // 16.
    EXPECT_EQ(game.score, 9);
    EXPECT_TRUE(pulsing.isDue());
    EXPECT_EQ(laneOf(pulsing), farLane);
    playTiles(game, 7);
    EXPECT_EQ(game.score, 16);

    // Row 16 pulses and is missed. The continue credits both its points, and the rows stay one tile each.
    takeContinue();
    EXPECT_EQ(game.score, 18);
    playTiles(game, 8);
    takeContinue();
    playFor(game, 5);
    // Heights are rounded to steps of 10 points, so two waiting tiles side by side in one row
    // would give the same number and the second insert would fail.
    std::set<int> rows;
    for (const Tile* tile : tilesIn(game, tiles::waiting))
        EXPECT_TRUE(rows.insert(static_cast<int>(std::lround(tile->y() / 10))).second);
}

TEST_F(FirstVariants, ABombMayLeaveButNotBeTapped) {
    auto& game = openScroller(10009);
    ASSERT_EQ(tilesIn(game, bomb::armed).size(), 1u);
    EXPECT_THAT(tilesIn(game, bomb::armed)[0]->row, testing::AnyOf(2, 3));
    playTiles(game, 12);
    // The bomb is taken between heights 300 and 500, well inside the window, so that the tap
    // surely lands on it and it cannot leave first.
    Tile& bomb =
        playUpTo(game, [](const Tile& piece) { return piece.is(bomb::armed) && piece.y() > 300 && piece.y() < 500; });
    tapTile(game, bomb);
    EXPECT_FALSE(game.isUnderWay());
    takeContinue();
    // The continue forgives the tap and not the bomb: it stays armed, so tapping it again would
    // still be a fault, and it carries a row line.
    EXPECT_TRUE(bomb.is(bomb::armed));
    EXPECT_NE(bomb.child(Tile::rowLineTag), nullptr);
}

// Level n takes n tiles, so nine hits clear level 9 and ten more clear level 10, and the stored
// number moves on at each clearing. It has to be stored before the board opens to be the level
// that is played.
TEST_F(FirstVariants, EachLevelIsOneTileLongerAndIsKeptUntilItIsReset) {
    settings().setInt("mode76_level", 9);
    auto& game = openScroller(10070);
    playTiles(game, 9);
    EXPECT_EQ(settings().getInt("mode76_level"), 10);
    EXPECT_NE(findText("LEVEL 9 CLEARED!"), nullptr);
    playTiles(game, 10);
    EXPECT_EQ(settings().getInt("mode76_level"), 11);

    // Touch is off for a while after a level is cleared, so the reset button can only be pressed
    // once it is back.
    stepUntil([&] { return game.isTouchEnabled(); });
    tapPicture("Icon_reset.png");
    tapText("RESET");
    stepSeconds(1);
    EXPECT_NE(findText("LEVEL:1"), nullptr);
    tap({320, 900});
    playTiles(game, 2);
    // The hits add up over the levels and over the reset: 9 and 10 before it and 2 after it make
    // 21, and integer division gives 10 diamonds.
    EXPECT_EQ(awaitResult().diamonds, 21 / 2);
}

TEST_F(FirstVariants, AContinueThatForgivesTheLastTileClearsTheLevel) {
    settings().setInt("mode76_level", 8);
    auto& game = openScroller(10070);
    playTiles(game, 7);
    const Tile& last = *game.tileField().lowestDue();
    // Seven of the eight tiles are hit and the last has just begun to sink below the window. The
    // wrong tap goes to the opposite edge, so that it cannot touch that tile, and the continue
    // then forgives the one tile the level still needed.
    stepUntil([&] { return last.y() < -1; });
    tap({last.x() < 320 ? 639 : 1, 20});
    takeContinue();
    stepSeconds(2);
    EXPECT_NE(findText("LEVEL:9"), nullptr);
    playTiles(game, 1);
}

TEST_F(FirstVariants, TilesJumpToAnotherLaneOnlyWithinTheirBand) {
    // The second number is the height below which tiles keep their lane: half of the 1136 window
    // in sub mode 1, a quarter of it in sub mode 2.
    for (const auto& [subMode, calmHeight] : {std::pair{1, 568}, std::pair{2, 284}}) {
        auto& game = openScroller(10026, subMode);
        float lowestJump = 1136;
        for (int jump = 0; jump < 8; ++jump) {
            Tile& tile = playUpTo(game, [](const Tile& piece) { return piece.is(tiles::changing); });
            const int lane = laneOf(tile);
            lowestJump = std::min(lowestJump, tile.y());
            // The lane was read as the change began. It is compared again only once the tile is
            // due, when it has settled in its new lane.
            stepUntil([&] { return tile.isDue(); });
            EXPECT_NE(laneOf(tile), lane);
        }
        // The lowest of eight jumps is held from both sides. It may be at most 30 points under the
        // limit, which allows for travel between frames, and it must come within 200 above it,
        // which shows that the band reaches down that far.
        EXPECT_GT(lowestJump, calmHeight - 30);
        EXPECT_LT(lowestJump, calmHeight + 200);
    }
}

TEST_F(FirstVariants, TwoFingersTakeAPairWithOneNote) {
    auto& game = openScroller(10022, 2);
    const std::vector<Tile*> pairs = tilesIn(game, tiles::waiting);
    // The waiting tiles come two to a row. Lane numbers that add up to 3 leave only the mirrored
    // pairs, 0 with 3 and 1 with 2.
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        EXPECT_EQ(laneOf(*pairs[i]) + laneOf(*pairs[i + 1]), 3);
    // One tap on a board of its own gives the yardstick for the sounds of a single note. The
    // second board forgets earlier events before its joint tap, so that only that tap is counted.
    tapTogether({pairs[0]->centre()});
    const std::size_t soundsOfOneNote = sounds().size();

    auto& again = openScroller(10022, 2);
    const std::vector<Tile*> tiles = tilesIn(again, tiles::waiting);
    forgetEvents();
    tapTogether({tiles[0]->centre(), tiles[1]->centre()});
    EXPECT_EQ(again.score, 2);
    EXPECT_EQ(sounds().size(), soundsOfOneNote);
}

TEST_F(FirstVariants, AHitInTheSameEventAsAWrongTapScoresButStartsNothing) {
    auto& game = openScroller(10022);
    const Tile& first = *nextTile(game);
    // The wrong tap is listed first, so the game is already lost when the hit in the same event is
    // handled. The hit still earns its point, but the tile stays in row 1 because the board does
    // not start to move.
    tapTogether({{639, 20}, first.centre()});
    stepSeconds(1);
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(rowOf(game, first), 1);
    EXPECT_EQ(awaitResult().score, 1);
}

TEST_F(FirstVariants, TheBigTileCountsForThirtySecondsFromTheFirstTapOrUntilAMiss) {
    auto& game = openBoard<ModeBase>(10048);
    stepSeconds(5);
    // Five idle seconds come first to show that the clock waits for a tap. The tap 29.9 seconds
    // later still counts, the one a tenth later falls on the thirtieth second and does not, so the
    // score stays at 2.
    tap(windowSize().centre());
    stepSeconds(29.9);
    tap(windowSize().centre());
    stepSeconds(0.1);
    tap(windowSize().centre());
    EXPECT_EQ(game.score, 2);
    stepUntil([] { return findText("Time out!!!") != nullptr; }, 0.3);

    openBoard<ModeBase>(10048);
    tap(windowSize().centre());
    tap({200, 568});
    EXPECT_EQ(awaitResult(1.3).score, 1);
}

TEST_F(FirstVariants, NeonRowsSometimesHoldTwoTilesAndAWrongTapNeedsDiamondsForAContinue) {
    auto& game = openScroller(10086);
    // A tile that does not lead its row is the second one in it, so reaching one proves that
    // double rows occur.
    playUpTo(game, [](const Tile& piece) { return piece.row > 0 && !piece.leadsRow; });
    playFor(game, 55);
    // At 0.005 a frame, 55 seconds would add 16.5 to the starting 15. The exact 30 shows that the
    // rise stops at twice the start.
    EXPECT_EQ(game.speed(), 30);
    // After a wrong tap 49 diamonds are too few for a continue, while further down a missed tile
    // gets one with none at all.
    ModeBaseData::GetInstance().setCurCoinNum(49);
    tapWrong(game);
    EXPECT_FALSE(continueIsOffered());
    EXPECT_EQ(awaitResult().diamonds, game.score / 4);

    ModeBaseData::GetInstance().setCurCoinNum(0);
    playTiles(openScroller(10086), 1);
    takeContinue();
}

TEST_F(FirstVariants, AContinueForgivesANeonTileOnlyOnceItsMiddleHasLeft) {
    // The depth is how far the tile has sunk below the window when the wrong tap ends the game. At
    // 60 its middle is still inside, so it stays due after the continue; at 160 the middle is out
    // and the tile is let off.
    for (const auto& [depth, isForgiven] : {std::pair{60, false}, {160, true}}) {
        auto& game = openScroller(10086);
        ModeBaseData::GetInstance().setCurCoinNum(100);
        playTiles(game, 1);
        const Tile& leaving = *game.tileField().lowestDue();
        stepUntil([&, depth = depth] { return leaving.y() < -depth; });
        tapWrong(game);
        takeContinue();
        EXPECT_EQ(leaving.isDue(), !isForgiven) << depth;
    }
}

TEST_F(FirstVariants, TheNeonRaceStartsWithAnyTouchAndIsTimedToAThousandth) {
    auto& game = openBoard<RaceTileMode>(10086, 2);
    tap({10, 1100});
    EXPECT_GT(game.time(), 0);
    playTiles(game, 50);
    // The pattern allows one digit before the point, so the fifty tiles must also be done in under
    // ten seconds.
    EXPECT_THAT(awaitResult().scoreText, testing::MatchesRegex("[0-9]\\.[0-9]{3}\""));
}

TEST_F(FirstVariants, TheCandleTakesTwentyFiveFaultsAndTheNextOneLoses) {
    auto& game = openScroller(10025);
    tapWrong(game);
    EXPECT_EQ(heard("tileDrop.wav"), 0);
    playTiles(game, 1);
    tapWrong(game);
    EXPECT_EQ(heard("tileDrop.wav"), 1);
    stepUntil([] { return findText("Darkness!") != nullptr; });
    // The wrong tap before the first hit was free. The one after it is the first fault, and 24
    // tiles left to pass make up the rest. The game can still be played at 25, and the next tile
    // that leaves ends it.
    EXPECT_EQ(heard("tileDrop.wav"), 25);
    playTiles(game, 5);
    EXPECT_TRUE(game.isUnderWay());
    stepUntil([&] { return !game.isUnderWay(); }, 1);
    EXPECT_EQ(findText("Darkness!"), nullptr);
}

TEST_F(FirstVariants, BurningTilesMayLeaveNeverTakeTheFingerAndEndTheGameWhenTapped) {
    // Burning tiles that have already sunk below the window are left out, since they may leave
    // freely and could no longer be tapped.
    const auto isBurning = [](const Tile& piece) { return piece.role() == TileRole::trap && piece.y() > 0; };
    auto& game = openScroller(10046);
    playFor(game, 7);
    playUpTo(game, isBurning);
    stepUntil([&] { return game.tileField().lowestDue()->y() < 1100; });
    tapWrong(game);
    takeContinue();
    stepSeconds(0.5);
    // The finger has to sit on the tile due next. A burning tile is never due, so it is passed
    // over even when it is the lowest in view.
    EXPECT_THAT(pictures(game.tileField().lowestDue()), testing::Contains(testing::StartsWith("bangzhu_")));

    tapTile(game, *game.tileField().lowest(isBurning));
    EXPECT_EQ(heard("burning.mp3"), 1);
    EXPECT_FALSE(continueIsOffered());
}

} // namespace
} // namespace nivaro
