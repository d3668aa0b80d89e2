// What sets apart the games that turn, hide, shake or crowd the scrolling board.

#include "game/modes/framework/LightningMask.h"
#include "game/modes/framework/Relive.h"
#include "game/modes/tilelane/CoinTileMode.h"
#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TwistedBoards : public TileBot {
protected:
    // Compares where the node's own up direction ends in the window, so turns of all its parents
    // count too.
    static bool isUpright(const Node& node) { return node.toWorld({0, 1}).y > node.toWorld({}).y; }
    static Vec2 scoreAt(const TileMode& game) { return game.child(ModeBase::scoreLabelTag)->worldBox().centre(); }

    /// How far the tiles move across the window in the frame after the first hit.
    Vec2 firstMotion(const TileMode& game) {
        // The board stands still until a hit, so one is made before measuring. Positions are taken
        // as window points, which shows the motion as the player sees it on a turned board.
        playTiles(game, 1);
        const Tile& tile = *game.tileField().lowestDue();
        const Vec2 before = game.tapPointOf(tile);
        step();
        return game.tapPointOf(tile) - before;
    }

    /// The mask's opacity at each of these seconds of faultless play from now.
    std::vector<int> darknessAt(const TileMode& game, const Node& mask, std::initializer_list<double> moments) {
        const auto start = director().frame();
        std::vector<int> opacities;
        for (const double moment : moments) {
            // Moments count from the call, not from one another, at 60 frames a second: 1.3 is
            // frame 78. They must be given in ascending order.
            playUntil(game, [&] { return static_cast<double>(director().frame() - start) >= 60 * moment; });
            opacities.push_back(mask.opacity());
        }
        return opacities;
    }

    static bool slides(const Tile& tile) { return tile.tag() == 111; }
    static bool isShrinkTile(const Tile& tile) { return tile.child("SCALETILE") != nullptr; }
    Tile& playUpToShrinking(const TileMode& game) {
        return playUpTo(game, [](const Tile& tile) { return tile.tag() == 9; });
    }
};

TEST_F(TwistedBoards, TheReversedBoardRisesWhileAllThatIsReadStaysUpright) {
    // A stored best of 2 is passed by the third tile: one is played in firstMotion and two more
    // before BEYOND is looked for. It is set before the game opens.
    settings().setInt("bestNumMode13", 2);
    settings().setInt("Bg_In_collect_ID", 102);
    auto& game = openScroller(10019);
    const Node& scenery = *findPicture("scene20.jpg");
    EXPECT_TRUE(isUpright(scenery));
    EXPECT_NEAR(scenery.worldBox().centre().y, 568, 1);
    // 568 is half the window's height of 1136. The first tile lies above it because this board
    // starts from the top, and the motion is upwards.
    EXPECT_GT(game.tapPointOf(*nextTile(game)).y, 568);
    EXPECT_NEAR(firstMotion(game).y, 15, 0.1);
    EXPECT_NEAR(scoreAt(game).x, 560, 1);
    EXPECT_NEAR(scoreAt(game).y, 1076, 1);
    EXPECT_TRUE(isUpright(*findText("1")));
    EXPECT_TRUE(isUpright(*game.tileField().lowestDue()->skin()));

    playTiles(game, 2);
    EXPECT_TRUE(isUpright(*findName("BEYOND")));
    awaitResult();
    EXPECT_TRUE(isUpright(get<GameOverSence>()));
}

TEST_F(TwistedBoards, TheSidewaysBoardRunsEitherWayAndIsContinuedInBoth) {
    std::set<bool> directions;
    // The direction differs between openings, so games are opened until both were seen, twelve at
    // most.
    for (int round = 0; round < 12 && directions.size() < 2; ++round) {
        auto& game = openScroller(10017);
        const Vec2 motion = firstMotion(game);
        const bool leftward = motion.x < 0;
        directions.insert(leftward);
        EXPECT_NEAR(std::abs(motion.x), 12, 0.1);
        EXPECT_NEAR(motion.y, 0, 0.01);
        EXPECT_NEAR(scoreAt(game).x, leftward ? 560 : 320, 1);

        playTiles(game, 10);
        takeContinue();
        // The next tile waits in the first cell at the edge it runs towards: its centre is 80 from
        // the left, or 80 from the right of a window 640 wide.
        EXPECT_NEAR(game.tapPointOf(*nextTile(game)).x, leftward ? 80 : 560, 1);
        playTiles(game, 5);
        // One tile from firstMotion, ten before the continue and five after it; the missed tile
        // adds nothing.
        EXPECT_EQ(game.score, 16);
    }
    EXPECT_EQ(directions.size(), 2U);
}

TEST_F(TwistedBoards, TheRushIsRatedByTilesAndTimeAndItsSpeedHasACeiling) {
    settings().setFloat("bestSpeedMode4", 4.25f);
    auto& game = openScroller(10006);
    // The stored rate of 4.25 is handled in thousandths.
    EXPECT_EQ(game.best, 4250);
    EXPECT_TRUE(findText("0.00/s"));
    playTiles(game, 1);
    // The rate is 3 plus 0.045 for each tile and 0.06 for each second, so the first hit gives
    // 3.045, shown as 3.05.
    EXPECT_TRUE(findText("3.05/s"));

    playTiles(game, 11);
    // Reads the playing time back from the speed, which starts at 20 and gains 0.003 a frame: at
    // 20.36 that is 120 frames, or 2 seconds, plus the 0.1 added here.
    const double seconds = 0.1 + (game.speed() - 20) / 0.003 / 60;
    tapWrong(game);
    // Solves the rate for the tiles needed to reach 4.25 at this time, less the 12 already hit. At
    // 3 seconds, 1.07 / 0.045 is 23.8, cut to 23, which leaves 11.
    const int tilesToBest = static_cast<int>((4.25 - 3 - 0.06 * seconds) / 0.045) - 12;
    EXPECT_THAT(texts(&waitFor<Relive>()), Contains(std::to_string(tilesToBest)));

    takeContinue();
    // Ninety seconds would add 16.2 to the speed, enough to pass 35 even from 20, so the exact 35
    // proves the ceiling.
    playFor(game, 90);
    EXPECT_EQ(game.speed(), 35);
    const double rate = 3 + 0.045 * game.score + 0.06 * (seconds + 90);
    const gameOverParam& result = awaitResult();
    EXPECT_NEAR(result.score, 1000 * rate, 100);
    // Compares the first two decimals alone, as the third may be rounded differently.
    EXPECT_EQ(result.scoreText.substr(0, 4), fmt::format("{:.3f}", result.score / 1000.0).substr(0, 4));
    EXPECT_EQ(result.bestText, "4.250/s");
}

TEST_F(TwistedBoards, FadingTilesAreGoneByTheMiddleAndComeBackAfterAMiss) {
    auto& game = openScroller(10049);
    std::vector<int> firstBoard;
    for (const Tile* tile : tilesIn(game, tiles::waiting))
        firstBoard.push_back(tile->opacity());
    // From the first row upwards: on the opening board the farther a tile is, the fainter it
    // starts.
    EXPECT_THAT(firstBoard, ElementsAre(255, 150, 80, 50, 40, 30));

    // Row 8 is not among the six tiles of the opening board; it is looked at soon after it enters.
    Tile& early = playUpTo(game, [](const Tile& tile) { return tile.row == 8 && tile.y() < 950; });
    EXPECT_GT(early.opacity(), 30) << "it must be seen as it comes in";
    tapTile(game, early);
    EXPECT_EQ(early.opacity(), 5);

    Tile& missed = playUpTo(game, [](const Tile& tile) { return tile.row == 14 && tile.y() < 568; });
    // The tile cannot be seen any more but is still there to be tapped, and missing it ends the
    // run, which brings it back at full opacity.
    EXPECT_EQ(missed.opacity(), 0);
    stepUntil([&] { return !game.isUnderWay(); });
    EXPECT_EQ(game.tileField().lowestDue()->opacity(), 255);
    takeContinue();
    // After the continue just the tiles that are due can be seen; the rest are fully transparent.
    for (const Tile* piece : game.tileField().pieces())
        EXPECT_EQ(piece->opacity(), piece->isDue() ? 255 : 0);
    EXPECT_EQ(game.speed(), 18);
}

TEST_F(TwistedBoards, TheStormDarkensEverySixSecondsUntilALossAndBeginsAgainAtTheContinue) {
    auto& game = openScroller(10007);
    const Node& mask = get<LightningMask>();
    // Time before the first hit must not count: if it did, the dark would not be due as the
    // moments below expect.
    stepSeconds(7);
    playTiles(game, 1);
    EXPECT_THAT(darknessAt(game, mask, {2}), ElementsAre(0));
    EXPECT_TRUE(findText("Warning: It is getting dark!"));
    // These moments follow the 2 seconds already played, so the mask is dark at 5.7 and 11.7
    // seconds of play, six apart, and clear at 3.3, 6.7 and 9.3.
    EXPECT_THAT(darknessAt(game, mask, {1.3, 3.7, 4.7, 7.3, 9.7}), ElementsAre(0, 255, 0, 0, 255));

    tapWrong(game);
    EXPECT_EQ(mask.opacity(), 0);
    takeContinue();
    // No tile is tapped after the continue, yet the storm keeps its timetable from there: clear at
    // 9 seconds and dark at 11.6, as in the first leg.
    stepSeconds(9);
    EXPECT_EQ(mask.opacity(), 0);
    stepSeconds(2.6);
    EXPECT_EQ(mask.opacity(), 255);
}

TEST_F(TwistedBoards, SlidingTilesComeAtIntervalsAndEachIsFasterThanTheLast) {
    // Sliding tiles come every five rows in sub-mode 1 and every seven in sub-mode 2.
    for (const auto& [subMode, rows] : {std::pair{1, std::array{6, 11, 16}}, {2, {8, 15, 22}}}) {
        auto& game = openScroller(10040, subMode);
        int made = 0;
        for (const int row : rows) {
            // Accepting one row less lets a tile that comes early be caught, and the next line
            // then fails, while the slider before it is left out.
            const Tile& tile = playUpTo(game, [&](const Tile& piece) { return slides(piece) && piece.row >= row - 1; });
            EXPECT_EQ(tile.row, row);
            // The first slider may be in place before the board has started, and its speed can be
            // measured only once it runs.
            playUntil(game, [&] { return game.isUnderWay(); });
            const float x = tile.x();
            step();
            // The sideways step is 12 for the first slider, then 13 and 14. The sign is dropped,
            // as a tile may go either way.
            EXPECT_FLOAT_EQ(std::round(std::abs(tile.x() - x)), static_cast<float>(12 + made++));
        }
    }
}

TEST_F(TwistedBoards, TwoSlidingTilesThatPassOppositeEdgesTogetherStayOnTheBoard) {
    auto& game = openScroller(10040);
    const std::vector<Tile*> waiting = tilesIn(game, tiles::waiting);
    Tile& upper = *game.tileField().lowest(slides);
    Tile& lower = *waiting.back();
    // Taking over the state is enough to make this tile slide as well. Both are then put 5 units
    // from opposite edges, 0 and 480, so that they pass them at nearly the same time.
    lower.setState(upper.state());
    lower.setX(475);
    upper.setX(5);
    playTiles(game, 1);
    for (int frame = 0; frame < 20; ++frame, step()) {
        // A step is 12 wide, so a tile may overshoot an edge by less than 13 before it is turned
        // back.
        EXPECT_LE(lower.x(), 480 + 13);
        EXPECT_GE(upper.x(), -13);
    }
    EXPECT_GT(upper.x(), 100);

    // The one that waited slides on once it is alone.
    upper.setState(tiles::tapped);
    step(4);
    EXPECT_LT(lower.x(), 480);
}

TEST_F(TwistedBoards, AShrinkingTilePaysMoreTheSmallerItIs) {
    auto& game = openScroller(10110);
    // Frames waited after the tile is found, and the points it then pays. The size falls as the
    // frames pass, so 25 frames pay 4 where a single one pays 1.
    for (const auto& [frames, points] : {std::pair{1, 1}, {8, 2}, {17, 2}, {25, 4}}) {
        Tile& tile = playUpToShrinking(game);
        // The tile is found at about 909, four fifths of the window's height, give or take three
        // frames of travel.
        EXPECT_NEAR(tile.y(), 0.8 * 1136, 3 * game.speed());
        playFor(game, frames / 60.0);
        const int before = game.score;
        tapTile(game, tile);
        // The two taps together must bring the points once, not twice.
        tapTile(game, tile);
        EXPECT_EQ(game.score, before + points) << frames;
        EXPECT_EQ(findText(fmt::format("+{}", points)) != nullptr, points > 1);
        playFor(game, 1);
    }
    playUntil(game, [&] { return game.score >= 45; });
    EXPECT_EQ(awaitResult().diamonds, 2);
}

TEST_F(TwistedBoards, ShrinkTilesComeSinglyOrInPairsAndCostNothingUntilOneIsTappedTooLate) {
    auto& game = openScroller(10110);
    std::set<int> shrinkRows;
    std::map<int, int> lanes;
    // The condition serves as a probe that runs during play, noting the lane of each waiting tile
    // and which rows shrink, since rows leave the board long before 150 are seen.
    playUntil(game, [&] {
        for (const Tile* tile : tilesIn(game, tiles::waiting)) {
            lanes[tile->row] = laneOf(*tile);
            if (isShrinkTile(*tile))
                shrinkRows.insert(tile->row);
        }
        return lanes.size() > 150;
    });
    std::map<int, int> countByPlace;
    for (const int row : shrinkRows)
        ++countByPlace[(row - 9) % 7];
    EXPECT_THAT(countByPlace, ElementsAre(testing::Pair(0, 21), testing::Pair(1, testing::Lt(20))));
    // Neighbouring rows must not share a lane, whether or not their tiles shrink.
    for (int row = 2; row <= 150; ++row)
        EXPECT_NE(lanes[row], lanes[row - 1]);

    playFor(game, 0.1);
    // Tapping a tile that has reached tag 11 ends the run, although many shrink tiles were passed
    // before without harm.
    tapTile(game, playUpTo(game, [](const Tile& tile) { return tile.tag() == 11 && tile.y() > 100; }));
    EXPECT_FALSE(game.isUnderWay());
    takeContinue();
    EXPECT_EQ(game.tileField().lowestDue()->opacity(), 255);
    playFor(game, 3);
    EXPECT_TRUE(game.isUnderWay());
}

TEST_F(TwistedBoards, AWrongTapWithNoDarkTileInSightGetsNoContinueOnTheShrinkingBoard) {
    auto& game = openScroller(10110);
    playTiles(game, 12);
    playUntil(game, [&] { return !game.tileField().lowest(isShrinkTile); });
    // Marks all targets from a quarter of the window's height below its bottom to 60 above its top
    // as tapped, so that the wrong tap finds no dark tile in sight.
    for (Tile* tile : game.tileField().targetsBetween(-284, 1136 + 60))
        tile->setState(tiles::tapped);
    tapWrong(game);
    EXPECT_FALSE(continueIsOffered());
}

TEST_F(TwistedBoards, EveryRowOfTheQuadBoardHasFourColoursInFourLanes) {
    auto& game = openGame<ScrollingTileMode>(10033, 2);
    EXPECT_TRUE(find<ThanksPanel>());
    playTiles(game, 60);
    std::map<int, std::set<int>> lanes, reds;
    for (const Tile* tile : game.tileField().pieces()) {
        lanes[tile->row].insert(laneOf(*tile));
        // The red part alone tells the colours of a row apart. A set sorts them, which is why the
        // expected values ascend.
        reds[tile->row].insert(tile->color().r);
    }
    EXPECT_EQ(lanes.size(), 11U);
    for (const auto& [row, taken] : lanes) {
        EXPECT_EQ(taken.size(), 4U);
        // A row must match one palette in full; colours mixed from both would fail.
        EXPECT_THAT(reds[row], testing::AnyOf(ElementsAre(70, 91, 155, 209), ElementsAre(70, 75, 144, 205)));
    }
    EXPECT_TRUE(findText(std::to_string(game.score)));

    // Five seconds are 300 frames, so the speed climbs from 4 to 4.6 in sub-mode 1 and to 4.9 in
    // sub-mode 2.
    for (const auto& [subMode, rise] : {std::pair{1, 0.002}, {2, 0.003}}) {
        auto& again = openScroller(10033, subMode);
        playFor(again, 5);
        EXPECT_NEAR(again.speed(), 4 + 300 * rise, 0.01);
    }
}

TEST_F(TwistedBoards, AFirstHitAfterAWrongTapOfTheSameEventScoresButStartsNothing) {
    auto& game = openScroller(10033);
    const Tile& first = *nextTile(game);
    // The start band reaches no further than its first cell, and row 1 no lower than its margin.
    tapTogether({{600, 20}, game.tapPointOf(first)});
    stepSeconds(1);
    EXPECT_EQ(game.score, 1);
    // The row has not moved from its place, although its tile was hit and scored.
    EXPECT_FLOAT_EQ(rowOf(game, first), 1);
    EXPECT_FALSE(continueIsOffered());
}

TEST_F(TwistedBoards, ARowMadeInTheFrameOfAMissSlidesBackWithTheOthers) {
    auto& game = openScroller(10033);
    // Twelve tiles are three rows of four, so row 4 is the next.
    playTiles(game, 12);
    // The row's leader leaves tapped, and so makes a new row, in the very frame in which its neighbours are missed.
    Tile& leader = *game.tileField().lowest([](const Tile& tile) { return tile.row == 4 && tile.leadsRow; });
    leader.setState(tiles::tapped);
    takeContinue();
    for (const Tile* tile : game.tileField().pieces())
        EXPECT_NEAR(rowOf(game, *tile), static_cast<float>(tile->row - 4), 0.01);
    EXPECT_EQ(game.tileField().pieces().back()->row, 15);
    EXPECT_EQ(game.tileField().lowestDue()->row, 5) << "the continue forgives the rest of the missed row";
}

TEST_F(TwistedBoards, TheCloudHidesTilesButEachCanBeSeenInTime) {
    auto& game = openScroller(10054);
    playTiles(game, 1);
    // The cloud comes a second after the first hit: it is absent at 0.9 and there at 1.1.
    playFor(game, 0.9);
    EXPECT_FALSE(findPicture("cloudMask.png"));
    playFor(game, 0.2);
    const Node& cloud = *findPicture("cloudMask.png");

    std::map<int, int> looks;
    float lowest = cloud.y();
    bool hasHiddenOne = false;
    playUntil(game, [&] {
        const Rect cover = cloud.worldBox();
        lowest = std::min(lowest, cloud.y());
        for (const Tile* tile : tilesIn(game, tiles::waiting)) {
            const float top = std::min(tile->y() + tile->height(), 1136.0f);
            // The height of the tile that the cloud covers, with the part above the window left
            // out. A tile from 900 to 1184 under a cloud that begins at 1000 has 136 hidden and
            // 100 in view.
            const float hidden = std::max(std::min(top, cover.top()) - std::max(tile->y(), cover.y), 0.0f);
            hasHiddenOne |= hidden >= tile->height() - 1;
            // Counts the frames in which more than 40 units of the tile are in view; the row
            // passes with a single one.
            looks[tile->row] += top - tile->y() - hidden > 40;
        }
        return game.score == 120;
    });
    EXPECT_TRUE(hasHiddenOne);
    // The lowest point reached must lie between 274 and 284, about a quarter of the window's
    // height.
    EXPECT_NEAR(lowest, 284 - 5, 5);
    for (int row = 10; row <= 120; ++row)
        EXPECT_GT(looks[row], 0) << "row " << row << " was unseen until it was two thirds down";

    // The run is lost with the cloud well down, so that its return above the window at the
    // continue can be noticed.
    playUntil(game, [&] { return cloud.y() < 600; });
    takeContinue();
    EXPECT_GT(cloud.worldBox().y, 1136);
    playFor(game, 0.7);
    EXPECT_LT(cloud.worldBox().y, 1136) << "it does not wait a second again";
}

TEST_F(TwistedBoards, ACoinScoresNothingAndATappedTileShieldsItsNeighbour) {
    auto& game = openScroller(10054);
    Tile& carrier = playUpTo(game, [](const Tile& tile) { return tile.is(CoinTileMode::withCoin); });
    const int score = game.score;
    // The coin's tap has a sound and a +1 of its own but leaves the score alone.
    tapTile(game, carrier);
    EXPECT_EQ(heard("getScore.mp3"), 1);
    EXPECT_TRUE(findText("+1"));

    Tile& next = *game.tileField().lowestDue();
    // Puts the next tile in the lane of the one just tapped. A touch 120 below its tap point must
    // then neither score nor end the run.
    next.setX(carrier.x());
    tap(game.tapPointOf(next) - Vec2{0, 120});
    EXPECT_EQ(game.score, score);
    EXPECT_TRUE(game.isUnderWay());
}

TEST_F(TwistedBoards, EachQuakeAddsToTheLast) {
    // What each sub-mode should show: its lanes, the seconds to the first quake, how far the board
    // is thrown, whether tiles change lanes, and the deepest opacity of the mask.
    struct Case {
        int subMode, lanes;
        double interval, jolt;
        bool jumps;
        int darkness;
    };
    for (const Case& quake : {Case{1, 4, 3, 200, false, 0}, {2, 4, 3, 400, true, 0}, {3, 6, 1.2, 400, true, 255}}) {
        SCOPED_TRACE(quake.subMode);
        auto& game = openScroller(10030, quake.subMode);
        EXPECT_EQ(game.tileField().grid.lanes, quake.lanes);
        const Node& mask = get<LightningMask>();
        const auto start = director().frame();
        // A quake moves the whole game node, so any y other than 0 marks its start.
        playUntil(game, [&] { return game.y() != 0; });
        EXPECT_NEAR(static_cast<double>(director().frame() - start) / 60, quake.interval, 0.08);

        std::map<int, int> lanes;
        bool hasJumped = false;
        float highest = 0;
        int darkest = 0;
        playUntil(game, [&] {
            highest = std::max(highest, game.y());
            darkest = std::max(darkest, mask.opacity());
            for (const Tile* tile : tilesIn(game, tiles::waiting))
                hasJumped |= lanes.emplace(tile->row, laneOf(*tile)).first->second != laneOf(*tile);
            return game.score == 50;
        });
        // A third either way allows for the peak falling between frames and still tells a throw of
        // 200 from one of 400.
        EXPECT_NEAR(highest, quake.jolt, quake.jolt / 3);
        EXPECT_EQ(hasJumped, quake.jumps);
        EXPECT_EQ(darkest, quake.darkness);

        // Makes sure that sub-mode 3 is lost in the dark, so the clear mask at the end is the work
        // of the continue.
        playUntil(game, [&] { return mask.opacity() == quake.darkness; });
        takeContinue();
        // Five idle seconds are longer than any of the three intervals, and still the board must
        // be at rest with the mask clear.
        stepSeconds(5);
        EXPECT_EQ(mask.opacity(), 0);
        EXPECT_EQ(game.y(), 0);
    }
}

} // namespace
} // namespace nivaro
