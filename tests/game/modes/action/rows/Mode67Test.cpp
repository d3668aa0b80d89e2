/*
 * Checks the rules for placing boxes on a screen, the swipe control and the scoring by time. The
 * placing rules are called directly with rectangles and seeds, while the other tests play a
 * running game.
 */
#include "game/modes/action/rows/Mode67.h"

#include "engine/core/Random.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class BoxWall : public MixTest {
protected:
    const Mode67& open() {
        const auto& game = openGame<Mode67>(10062, 1);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST(BoxWallPlacing, ThePiecesKeepWiderMarginsToTheLeftAndBelowThanToTheRightAndAbove) {
    // Spans 200 to 300 across and 400 to 500 up, so a box at x 370 leaves a gap of 70 on the
    // right, and one at x 30 ends at 130 and leaves 70 on the left.
    const Rect earlier{200, 400, 100, 100};
    struct Case {
        Vec2 at;
        bool isClear;
    };
    const Case cases[] = {
        {{370, 400}, true},  // level, 70 to the right
        {{30, 400}, false},  // level, 70 to the left
        {{200, 570}, true},  // 70 above
        {{200, 230}, false}, // 70 below
        {{200, 190}, true},  // 110 below, past the wide margin
    };
    for (const Case& row : cases)
        EXPECT_EQ(Mode67::keepsClear({row.at, {100, 100}}, earlier), row.isClear) << row.at.x << ", " << row.at.y;
}

TEST(BoxWallPlacing, EveryPiecePlacedKeepsClearOfThoseBeforeItAndStaysOnItsScreen) {
    const Size window{640, 1136};
    // Side lengths indexed by piece kind; the coin does not use the table and takes the 60 by 60
    // size passed to placePieces.
    const std::array sides{0.0f, 64.0f, 640.0f / 6, 160.0f, 256.0f};
    int shortScreens = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        seedRand31(seed);
        const std::vector<Mode67::Placed> placed = Mode67::placePieces(window, {60, 60});
        ASSERT_FALSE(placed.empty());
        EXPECT_EQ(placed.front().kind, Mode67::large) << "the first piece is never refused";
        // Adds one for a screen with fewer than eleven pieces.
        shortScreens += placed.size() < 11;
        for (std::size_t index = 0; index < placed.size(); ++index) {
            const auto box = [&](const Mode67::Placed& piece) {
                const float side = piece.kind == Mode67::coin ? 60 : sides[piece.kind];
                // Pieces are placed by their centres, while keepsClear compares rectangles from
                // their lower left corner.
                return Rect{piece.centre - Vec2{side / 2, side / 2}, {side, side}};
            };
            const Rect mine = box(placed[index]);
            EXPECT_GE(mine.x, -0.01f);
            EXPECT_LE(mine.right(), window.width + 0.01f);
            EXPECT_GE(mine.y, 0);
            EXPECT_LE(mine.top(), window.height);
            // The later piece goes first and the earlier one second, as the margins differ by
            // direction and swapping the two would test another rule.
            for (std::size_t before = 0; before < index; ++before)
                EXPECT_TRUE(Mode67::keepsClear(mine, box(placed[before])));
        }
        if (placed[1].kind == Mode67::side) {
            // Both centres lie 80 from an edge of the 640 window, half of a side of 160.
            EXPECT_TRUE(placed[1].centre.x == 80 || placed[1].centre.x == 560) << "the side box stands at an edge";
        }
    }
    EXPECT_GT(shortScreens, 0) << "a crowded screen leaves a piece out once its budget runs out";
}

TEST_F(BoxWall, ASwipeMovesTheBallByAThirdMoreAndStopsItAtTheEdge) {
    const Mode67& game = open();
    const float x = game.ballX();
    drag({320, 150}, {420, 150}, 4);
    // A drag of 100 moves the ball 130.
    EXPECT_NEAR(game.ballX(), x + 130, 0.01f);
    // 500 of finger travel would carry the ball 650, more than the whole width, so it meets the
    // edge from any starting place.
    drag({100, 150}, {600, 150}, 4);
    EXPECT_EQ(game.ballX(), 640) << "at the edge exactly";
    drag({600, 150}, {20, 150}, 4);
    EXPECT_EQ(game.ballX(), 0);
}

TEST_F(BoxWall, OnlyTheSecondsOfRunningScore) {
    const Mode67& game = open();
    // Stops just as the sixth point arrives, so the count that follows spans one whole point.
    playTill(game, [&] { return game.score >= 6; });
    const int frames = playTill(game, [&] { return game.score == 7; });
    EXPECT_NEAR(frames, 60, 4) << "a point a second";
    // Left alone, the ball meets a box; the seconds of the blinking and of the offer do not count.
    stepUntil([&] { return !game.isUnderWay(); }, 60);
    const int atTheLoss = game.score;
    // Long enough for about three more points if the clock still scored.
    stepSeconds(3);
    ASSERT_TRUE(game.reliveOffered);
    EXPECT_EQ(game.score, atTheLoss);
}

} // namespace
} // namespace nivaro
