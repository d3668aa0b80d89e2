/*
 * Checks the pure rules that tilt, place and furnish the bars, then one short run of the mode. The
 * rules get the drawn number as an argument, so no random source is involved and each row has one
 * exact answer.
 */
#include "game/modes/action/minigames/Mode130.h"

#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

TEST(Mode130, BarsZigZagLeanAtMostFifteenAndCarryObstaclesFromTheSixth) {
    struct Tilt {
        float tilt, speed, seconds, expected;
    };
    // The tilt grows by speed times seconds and is held within 15 either way: 270 for 0.02 s adds
    // 5.4, 10 plus 270 is cut to 15, and 15 less 2.7 gives 12.3.
    for (const Tilt& row : {Tilt{0, 270, 0.02f, 5.4f}, Tilt{10, 270, 1, 15}, Tilt{-10, -270, 60, -15},
                            Tilt{15, -270, 0.01f, 12.3f}, Tilt{3, 0, 5, 3}})
        EXPECT_NEAR(Mode130::tiltAfter(row.tilt, row.speed, row.seconds), row.expected, 1e-4f) << row.tilt;

    struct Side {
        int previous, drawn, barCount, expected;
    };
    // After a side bar the middle; after the middle a left bar on a 1, but never as the second bar of a run.
    for (const Side& row : {Side{-1, 1, 7, 0}, Side{1, 2, 7, 0}, Side{0, 1, 7, -1}, Side{0, 2, 7, 1}, Side{0, 1, 2, 1},
                            Side{0, 1, 3, -1}})
        EXPECT_EQ(Mode130::nextSide(row.previous, row.drawn, row.barCount), row.expected)
            << row.previous << " " << row.drawn << " " << row.barCount;

    struct Obstacle {
        int drawn, barCount;
        bool expected;
    };
    // Both conditions are needed: a draw of 1 and at least six bars. A draw of 3 gives none even
    // at 40.
    for (const Obstacle& row : {Obstacle{1, 5, false}, Obstacle{1, 6, true}, Obstacle{2, 6, false},
                                Obstacle{3, 40, false}, Obstacle{1, 40, true}})
        EXPECT_EQ(Mode130::carriesObstacle(row.drawn, row.barCount), row.expected) << row.drawn << " " << row.barCount;
}

class Mode130Game : public MixTest {};

TEST_F(Mode130Game, BeforeTheFirstTapNothingLeansAndTheBallScoresOnTheFirstBar) {
    const auto& game = openGame<Mode130>(300020);
    // No tap is sent, so the point must come from the ball reaching the first bar by itself.
    stepSeconds(3);
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(game.tilt, 0);
    for (const Sprite* bar : game.bars())
        EXPECT_EQ(bar->rotation(), 0);
    EXPECT_EQ(game.bars().front()->name(), "COLLISION");
    EXPECT_FALSE(game.isOverNow());
}

} // namespace
} // namespace nivaro
