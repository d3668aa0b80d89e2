#include "game/modes/action/dodge/Mode71.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

constexpr float frame = 1.0f / 60;

/// Frames until the pace spawns again, with `taken` diamonds from the start of the pause on.
int framesOfPause(ObstaclePace& pace, int taken) {
    int frames = 0;
    while (!pace.spawning && frames < 600) {
        pace.step(frame, taken);
        ++frames;
    }
    return frames;
}

// A pause ended only while the count stood exactly at 10 or 20, so one more diamond within its 0.2 s held the black
// balls back until 20, or for good after 20.
TEST(ObstaclePaceTest, APauseEndsAfterAFifthOfASecondAtThePaceOfTheCountThatBeganIt) {
    struct Case {
        int variant;
        int pauseAt;
        int takenMeanwhile;
        float interval;
        float speed;
    };
    for (const Case& c : {Case{0, 10, 10, 0.8f, 300}, Case{0, 10, 11, 0.8f, 300}, Case{0, 20, 21, 0.6f, 320},
                          Case{1, 10, 11, 1.6f, 300}, Case{1, 20, 20, 1.6f, 350}}) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " at " << c.pauseAt << " then "
                                        << c.takenMeanwhile);
        ObstaclePace pace(c.variant);
        if (c.pauseAt == 20) {
            pace.step(frame, 10);
            framesOfPause(pace, 10);
        }
        EXPECT_TRUE(pace.step(frame, c.pauseAt).pauses);
        EXPECT_EQ(framesOfPause(pace, c.takenMeanwhile), 13);
        EXPECT_EQ(pace.interval, c.interval);
        EXPECT_EQ(pace.speed, c.speed);
    }
}

TEST(ObstaclePaceTest, ThereIsNoPauseAfterTwentyAndPatternsComeEachInterval) {
    ObstaclePace pace(0);
    int launches = 0;
    for (int i = 0; i < 60 * 3; ++i)
        launches += pace.step(frame, 5).launches;
    EXPECT_EQ(launches, 1);
    pace.step(frame, 10);
    framesOfPause(pace, 10);
    pace.step(frame, 20);
    framesOfPause(pace, 20);
    for (int taken : {30, 40})
        EXPECT_FALSE(pace.step(frame, taken).pauses);
    EXPECT_TRUE(pace.spawning);
}

using NineCellsTest = MixTest;

// The bot's swipe is the one a player makes: along the larger part of the vector, one cell a touch.
TEST_F(NineCellsTest, ASwipeMovesTheBallOneCellAndNeverOffTheBoard) {
    const auto& game = openGame<Mode71>(10068, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    const Box71& board = game.board();
    const Vec2 from = board.toWorld(board.ball().position());
    struct Case {
        Vec2 swipe;
        Box71::Cell cell;
    };
    for (const Case& c : {Case{{12, 5}, {1, 1}}, Case{{80, 30}, {2, 1}}, Case{{80, 0}, {2, 1}}, Case{{-30, 90}, {2, 2}},
                          Case{{-200, 0}, {1, 2}}}) {
        ASSERT_TRUE(game.isTouchEnabled()) << "hit before the case";
        fingerDown(from, 0);
        step(1);
        fingerMove(from + c.swipe, 0);
        step(1);
        fingerMove(from + c.swipe * 2, 0);
        step(3);
        fingerUp(from + c.swipe * 2, 0);
        step(1);
        EXPECT_EQ(board.target(), c.cell) << c.swipe.x << ", " << c.swipe.y;
        EXPECT_EQ(board.ball().position(), board.centreOf(c.cell));
    }
}

} // namespace
} // namespace nivaro
