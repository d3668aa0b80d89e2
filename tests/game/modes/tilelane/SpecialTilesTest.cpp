// The games whose tiles ask for more than one tap in a row: stones, ice, gift boxes and rows of three.

#include "game/modes/tilelane/RaceTileMode.h"
#include "game/modes/tilelane/ScrollingTileMode.h"
#include "game/modes/tilelane/TileEffects.h"
#include "tests/support/TileBot.h"

#include <map>
#include <set>

namespace nivaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

using Stones = TileBot;

TEST_F(Stones, EachStretchHasAStoneThatTakesThreeTaps) {
    auto& game = openBoard<RaceTileMode>(10035);
    std::vector<int> rows;
    // Collects the row numbers of the guarded tiles in the order of pieces(); ElementsAre below
    // therefore also proves that this order ascends and that there are seven stones and no more.
    for (const Tile* piece : game.tileField().pieces())
        if (piece->role() == TileRole::guarded)
            rows.push_back(piece->row);
    const auto within = [](int first, int last) { return AllOf(Ge(first), Le(last)); };
    // The first stone lies in row 2 or 3, then one in each run of eight rows from row 4 on, and
    // the last run is cut short at row 50.
    ASSERT_THAT(rows, ElementsAre(within(2, 3), within(4, 11), within(12, 19), within(20, 27), within(28, 35),
                                  within(36, 43), within(44, 50)));

    // Row 1 has no stone, so playing up to the row before the first one makes the stone the next
    // tile. With the stone in row 3, two tiles are played here.
    playTiles(game, rows.front() - 1);
    stepSeconds(0.2);
    Tile& stone = *nextTile(game);
    // A touch in the stone's lane but at height 100 must neither crack it nor sound; otherwise the
    // picture would change here and the two sounds counted below would be three.
    tap({stone.centre().x, 100});
    EXPECT_THAT(pictures(&stone), ElementsAre(testing::EndsWith("stoneBlock.jpg")));
    tapTile(game, stone);
    EXPECT_THAT(pictures(&stone), ElementsAre(testing::EndsWith("stoneBlock2.png")));
    tapTile(game, stone);
    EXPECT_EQ(heard("broken.wav"), 2);
    // The first two taps crack the stone without counting as hits. With the stone in row 3, hits
    // stay at 2 until the third tap makes them 3.
    EXPECT_EQ(game.hits(), rows.front() - 1);
    tapTile(game, stone);
    EXPECT_EQ(game.hits(), rows.front());
}

TEST_F(Stones, ATimeOverAMinuteHasAColon) {
    auto& game = openBoard<RaceTileMode>(10035);
    playTiles(game, 1);
    stepUntil([&] { return game.time() > 70; }, 90);
    // The score of a race stays 0 until it is won. The bot must finish before 80 seconds, as the
    // pattern takes 1:10.00 to 1:19.99.
    playUntil(game, [&] { return game.score > 0; });
    EXPECT_THAT(awaitResult().scoreText, testing::MatchesRegex("1:1[0-9]\\.[0-9]{2}\""));
}

using Blizzard = TileBot;

TEST_F(Blizzard, TilesInViewFreezeEveryThreeSecondsAndIceTakesATapOfItsOwn) {
    auto& game = openScroller(10032);
    // Stops a tenth of a second short of the first freeze, when the warning is out but no ice is.
    playFor(game, 2.9);
    EXPECT_TRUE(findText("Warning: The Storm is Coming!"));
    EXPECT_FALSE(findPicture("IceBlock.png"));
    Tile& frozen = playUpTo(game, [](const Tile& piece) { return piece.is(ice::frozen); });
    EXPECT_EQ(tilesIn(game, ice::frozen).size(), 3);
    const int score = game.score;
    // This tap takes off the ice and scores nothing; the tile then counts like any other.
    tapTile(game, frozen);
    EXPECT_EQ(game.score, score);
    tapTile(game, frozen);
    EXPECT_EQ(game.score, score + 1);

    // With nobody tapping, a frozen tile is missed. It must slide back to the bottom edge with its
    // ice still on.
    stepUntil([&] { return !game.isUnderWay(); });
    stepSeconds(0.2);
    EXPECT_TRUE(game.tileField().lowestDue()->is(ice::frozen));
    EXPECT_NEAR(game.tileField().lowestDue()->y(), 0, 0.01);
}

class Lucky : public TileBot {
protected:
    /// Plays until the next row of boxes is in the lower half of the window, and answers its boxes from the left.
    std::vector<Node*> playToBoxes(const TileMode& game) {
        // Asks for row number and height alone, not whether a box was opened, so callers must play
        // on a little before they look for the next row.
        Tile& row =
            playUpTo(game, [](const Tile& piece) { return piece.row % 10 == 0 && piece.y() > 300 && piece.y() < 400; });
        // The boxes of a row are siblings, so the parent of one picture leads to them all.
        return findPicture("surprise.png", &row)->parent()->children();
    }
};

TEST_F(Lucky, OneBoxOfEveryTenthRowPaysABonusAndUnopenedRowsCostNothing) {
    auto& game = openScroller(10027);
    ASSERT_EQ(playToBoxes(game).size(), 4);
    // The first row of boxes is passed unopened, and the game must still be running.
    playFor(game, 1.5);
    ASSERT_TRUE(game.isUnderWay());

    std::map<int, int> bonuses;
    // Taking row % 4 opens the four lanes in turn, so a bonus tied to one lane would not pass.
    for (int row = 0; row < 30; ++row) {
        const Vec2 opened = playToBoxes(game)[row % 4]->worldBox().centre();
        const int before = game.score;
        tap(opened);
        const int bonus = game.score - before;
        ++bonuses[bonus];
        ASSERT_TRUE(findPicture("addNum" + std::to_string(bonus) + ".png"));
        // After the opening, the row's tile must sit in the lane of the box that was chosen.
        const Tile& prize = *game.tileField().lowest([](const Tile& piece) { return piece.row % 10 == 0; });
        EXPECT_EQ(laneOf(prize), row % 4);
        playFor(game, 0.4);
    }
    using testing::Key;
    EXPECT_THAT(bonuses, testing::IsSubsetOf({Key(2), Key(5), Key(10), Key(20)}));
    EXPECT_GE(bonuses.size(), 3);
    // Must follow the size check: operator[] adds a missing key, which would make the map look
    // richer than the draws were.
    EXPECT_GT(bonuses[2] + bonuses[5], 2 * bonuses[20]);
}

TEST_F(Lucky, ASecondBoxOfTheRowIsAWrongTap) {
    auto& game = openScroller(10027);
    const std::vector<Node*> boxes = playToBoxes(game);
    tap(*boxes.front());
    tap(*boxes.back());
    EXPECT_EQ(heard("surprise.wav"), 1);
    EXPECT_FALSE(game.isUnderWay());
}

TEST_F(Lucky, TheBombEndsTheGameWithoutAContinue) {
    auto& game = openScroller(10027, 2);
    const auto hasBomb = [](Node* box) { return findPicture("sp_bomb.png", box) != nullptr; };
    std::vector<Node*> boxes = playToBoxes(game);
    ASSERT_EQ(std::ranges::count_if(boxes, hasBomb), 1);
    // A harmless box comes first, which accounts for the single sound heard by the end; the bomb
    // in the next row makes none.
    tap(**std::ranges::find_if_not(boxes, hasBomb));
    playFor(game, 0.5);
    boxes = playToBoxes(game);
    tap(**std::ranges::find_if(boxes, hasBomb));
    EXPECT_FALSE(continueIsOffered(1.4));
    EXPECT_EQ(heard("surprise.wav"), 1);
}

class Triple : public TileBot {
protected:
    // Gives all the row's tiles still on the board, tapped or not, and an empty list if the row is
    // not there.
    static std::vector<Tile*> rowNumber(const TileMode& game, int row) {
        std::vector<Tile*> found = game.tileField().pieces();
        std::erase_if(found, [&](const Tile* piece) { return piece->row != row; });
        return found;
    }
};

TEST_F(Triple, ThreeFingersPlayARowAndAContinueForgivesTheRowThatWasMissed) {
    auto& game = openScroller(10024);
    // Twelve tiles are four full rows of three, which makes row 5 the next.
    playTiles(game, 12);
    const std::vector<Tile*> row = rowNumber(game, 5);
    ASSERT_EQ((std::set{laneOf(*row[0]), laneOf(*row[1]), laneOf(*row[2])}).size(), 3);
    tapTogether({row[0]->centre(), row[1]->centre(), row[2]->centre()});
    EXPECT_EQ(game.score, 15);
    // Nobody plays row 6, so it is missed; the continue passes over it and row 7 is due.
    takeContinue();
    EXPECT_EQ(game.relivesLeft, ModeBase::relivesPerGame - 1);
    EXPECT_EQ(game.tileField().lowestDue()->row, 7);
}

TEST_F(Triple, AFirstHitAfterAWrongTouchOfTheSameEventScoresButStartsNothing) {
    auto& game = openScroller(10024);
    const Tile& first = *nextTile(game);
    const float y = first.y();
    // The wrong touch comes first in the event. The tile's hit still scores 1, but the label keeps
    // its 0 and the board does not move.
    tapTogether({{630, 10}, first.centre()});
    stepSeconds(0.5);
    EXPECT_EQ(game.score, 1);
    EXPECT_TRUE(findText("0")) << "the label stands still with the board";
    EXPECT_EQ(first.y(), y);
}

TEST_F(Triple, TheRowMadeInTheFrameOfAMissSlidesBackWithTheOthers) {
    auto& game = openScroller(10024);
    const std::vector<Tile*> row = rowNumber(game, 1);
    // The other two tiles of row 1 stay untapped, so they are missed when the leader's departure
    // calls for a new row.
    const Tile& leader = **std::ranges::find(row, true, &Tile::leadsRow);
    // Out of reach of a tile in the lane to its left.
    tap(leader.centre() + Vec2{40, 0});
    ASSERT_TRUE(leader.is(tiles::tapped));
    stepUntil([&] { return !game.isUnderWay(); });
    stepSeconds(0.2);
    // Row 10 is the new one. If it were left out of the slide back, it would not stand at place 9
    // while row 1 stands at 0.
    ASSERT_EQ(rowNumber(game, 10).size(), 3);
    for (const Tile* piece : game.tileField().pieces())
        EXPECT_NEAR(rowOf(game, *piece), piece->row - 1, 0.01);
}

} // namespace
} // namespace nivaro
