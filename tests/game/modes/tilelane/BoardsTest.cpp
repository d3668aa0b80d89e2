/*
 * Covers the two kinds of tile board that other games build on. A stepping board moves on with
 * each hit and judges a touch by its live row, while a scrolling board moves by itself once the
 * first tile is hit and loses when a tile leaves untapped. The tests take a board to a chosen
 * state through the bot, then look at its rows, clock, speed and score. Losses go through the
 * continue offer, so a test that reads the final result first lets that offer pass.
 */
#include "game/modes/framework/Relive.h"
#include "game/modes/tilelane/RaceTileMode.h"
#include "game/modes/tilelane/ScrollingTileMode.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

constexpr int race = 10001;
constexpr int arcade = 10003;
constexpr const char* lossSound = "error_piano.mp3";

class SteppingBoard : public TileBot {};
class ScrollingBoard : public TileBot {};

TEST_F(SteppingBoard, JudgesATouchByTheLiveRowAndItsMargins) {
    enum Verdict { hit, wrong, ignored };
    struct Case {
        const char* what;
        Vec2 touch;
        Verdict verdict;
        int nextLane = 3;
        /// How far the rows have still to move.
        float lag = 0;
    };
    // The live tile spans x 160 to 320 and y 284 to 568.
    const Case cases[] = {
        {"just inside the side margin", {11, 400}, hit},
        {"on the margin's edge", {470, 400}, wrong},
        {"beside it, near the row's edge", {500, 310}, ignored},
        {"in the start band below it", {200, 20}, hit},
        {"a little too high", {200, 710}, hit},
        {"too high", {200, 730}, ignored},
        {"on the next tile in the same lane", {200, 840}, hit, 1},
        {"in the top row", {200, 860}, ignored, 1},
        {"on the next tile in another lane", {600, 700}, ignored},
        {"while it slides in", {200, 500}, hit, 3, 200},
        {"in the start band while it slides in", {200, 20}, ignored, 3, 200},
        {"before it has begun to slide in", {200, 600}, ignored, 3, 284},
    };
    for (const Case& each : cases) {
        Node parent;
        TileField field(parent, {{640, 1136}});
        const Tile& live = field.addTile(1, 284 + each.lag, colors::black);
        field.addTile(each.nextLane, 568 + each.lag, colors::black);
        const StepTouch touch = judgeStep(field, each.touch, {});
        EXPECT_EQ(touch.tile, each.verdict == hit ? &live : nullptr) << each.what;
        EXPECT_EQ(touch.isWrong, each.verdict == wrong) << each.what;
    }
}

TEST_F(SteppingBoard, RowsStayInStepUnderTheFastestTapsAndTheFinishFollowsTheLastTile) {
    useTablet();
    auto& game = openBoard<RaceTileMode>(race, 2);
    // Each tap comes as soon as the tile has begun to slide in, long before the board rests.
    while (game.hits() < 49)
        tap({game.tileField().lowestDue()->centre().x, 400});
    stepSeconds(0.5);
    EXPECT_EQ(rowOf(game, *game.tileField().lowestDue()), 1);
    const Tile* finish = game.tileField().lowest([](const Tile& piece) { return piece.color() == colors::finishBand; });
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(rowOf(game, *finish), 2);
    EXPECT_LE(game.tileField().pieces().size(), 8u);
}

TEST_F(SteppingBoard, TheRaceClockRunsOnlyWhileThePlayerCan) {
    auto& game = openBoard<RaceTileMode>(race);
    stepSeconds(1);
    EXPECT_EQ(game.time(), 0);
    playTiles(game, 6);
    // The race clock runs at 0.85 of the stepped time, so 70 / 0.85, about 82.4 seconds of frames,
    // adds 70 seconds. The six tiles before it account for the remaining half second expected
    // below.
    stepSeconds(70 / 0.85);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"1", ":"}));
    tapWrong(game);
    const float timeAtLoss = game.time();
    EXPECT_NEAR(timeAtLoss, 70.5, 0.3);

    waitFor<Relive>();
    stepSeconds(1);
    EXPECT_THAT(texts(), testing::Contains("14"));
    takeContinue();
    stepSeconds(1);
    // Exact equality is meant: the clock must not move at all between the continue and the next
    // touch.
    EXPECT_EQ(game.time(), timeAtLoss);
    tap({10, 1100});
    EXPECT_GT(game.time(), timeAtLoss);
}

TEST_F(ScrollingBoard, WaitsForTheFirstHitAndThenSpeedsUpWithoutGapsBetweenRows) {
    auto& game = openBoard<ScrollingTileMode>(arcade);
    tap({20, 20});
    stepSeconds(1);
    EXPECT_EQ(rowOf(game, *nextTile(game)), 1);
    EXPECT_EQ(game.score, 0);

    playFor(game, 20);
    // Twenty seconds of 60 frames at 0.005 each add 6, which takes the speed from 15 to 21.
    EXPECT_NEAR(game.speed(), 15 + 20 * 60 * 0.005, 0.05);
    const std::vector<Tile*> rows = game.tileField().pieces();
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i]->y() - rows[i - 1]->y(), 284, 0.1);
}

TEST_F(ScrollingBoard, AMissedTileComesBackAndTakesTheFingerUntilTheContinuesAreUsedUp) {
    auto& game = openBoard<ScrollingTileMode>(arcade);
    playTiles(game, 10);
    // Each round spends one continue and taps one tile, which is how the score gets from 10 to 12.
    // After the second round no further continue is offered.
    for (int continues = 1; continues <= 2; ++continues) {
        // Picked before the loss, so that the checks below prove the very same tile is put back at
        // y 0.
        Tile& missed = *game.tileField().lowestDue();
        takeContinue();
        stepSeconds(1);
        EXPECT_EQ(missed.y(), 0);
        EXPECT_TRUE(missed.isVisible());
        EXPECT_THAT(pictures(&missed), testing::Contains(testing::StartsWith("bangzhu_")));
        EXPECT_EQ(heard(lossSound), continues);
        tapTile(game, missed);
        EXPECT_THAT(pictures(), testing::Not(testing::Contains(testing::StartsWith("bangzhu_"))));
    }
    EXPECT_FALSE(continueIsOffered());
    EXPECT_EQ(awaitResult().score, 12);
}

TEST_F(ScrollingBoard, AWrongTapFlashesItsCellAndAContinueForgivesWhatHasBegunToLeave) {
    auto& game = openBoard<ScrollingTileMode>(arcade);
    playTiles(game, 10);
    Tile& leaving = *game.tileField().lowestDue();
    // The tile has to be partly out of the window, but not yet missed, when the wrong tap ends the
    // run.
    stepUntil([&] { return leaving.y() < -20; });
    const Vec2 point = wrongPoint(game);
    tap(point);
    waitFor<Relive>();
    const std::vector<ColorLayer*> layers = findAll<ColorLayer>(&game);
    const auto flash = std::ranges::find(layers, colors::wrongTap, &Node::color);
    ASSERT_NE(flash, layers.end());
    EXPECT_TRUE((*flash)->boundingBox().contains(point));

    takeContinue();
    EXPECT_FALSE((*flash)->isVisible());
    // The continue marks the leaving tile as tapped without paying for it, so the score stays at
    // 10.
    EXPECT_TRUE(leaving.is(tiles::tapped));
    EXPECT_EQ(game.score, 10);
}

TEST_F(ScrollingBoard, BelowTheThresholdThereIsNoContinue) {
    // Nine tiles are one short: the tests above get their continue after ten.
    playTiles(openBoard(arcade), 9);
    EXPECT_FALSE(continueIsOffered());
}

} // namespace
} // namespace nivaro
