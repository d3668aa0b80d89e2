/*
 * Strokes a finger across the window to move a runner between three lanes, numbered 0 to 2 from
 * the left, and measures how the blocks gain speed. What counts is the length of a single step
 * between two move events, not of the whole stroke. awaitAGap() comes before the strokes, so that
 * no block ends the run while a lane is being tested.
 */
#include "game/modes/action/rows/Mode16.h"

#include "engine/io/Settings.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class ThreeLanes : public MixTest {
protected:
    const Mode16& open() {
        settings().setBool("isThanksMode16", false);
        const auto& game = openGame<Mode16>(10011);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    /// One finger stroke from the middle of the window by those steps, a move event each frame.
    void stroke(std::initializer_list<float> steps) {
        // The position adds up: three steps of 20 end at x 380.
        Vec2 at{320, 600};
        fingerDown(at);
        step(1);
        for (const float dx : steps) {
            fingerMove(at += Vec2{dx, 0});
            step(1);
        }
        fingerUp(at);
        // A few frames for the lane change to take effect before the test reads the lane.
        step(6);
    }

    /// Plays until a block has just gone clear by the runner, which leaves time for a few strokes before the next
    /// one comes.
    void awaitAGap(const Mode16& game) {
        playTill(game, [&, goal = game.score + 1] { return game.score >= goal; });
        step(12);
    }
};

TEST_F(ThreeLanes, AStrokeMovesTheRunnerOneLaneAtMostOnlyByQuickStepsAndNeverOffTheTrack) {
    const Mode16& game = open();
    awaitAGap(game);
    int lane = game.runnerLane();
    // From lane 2 only the left is open; from 0 and 1 the stroke goes right.
    float inward = lane == 2 ? -20 : 20;
    stroke({inward, inward, inward});
    EXPECT_EQ(game.runnerLane(), lane + (inward > 0 ? 1 : -1)) << "three steps of 20 in one stroke: one lane";
    for (const float slow : {9.0f, -9.0f}) {
        awaitAGap(game);
        lane = game.runnerLane();
        // Eight steps of 9 make 72, farther than the 60 that changed the lane above.
        stroke({slow, slow, slow, slow, slow, slow, slow, slow});
        EXPECT_EQ(game.runnerLane(), lane) << "steps under 10 never change lane, however far they go";
    }

    awaitAGap(game);
    // From lane 0 the stroke goes left and from the others right, so two strokes reach an edge
    // from any lane, and the third tests the edge itself.
    const float outward = game.runnerLane() == 0 ? -20 : 20;
    const int edge = outward < 0 ? 0 : 2;
    stroke({outward});
    stroke({outward});
    EXPECT_EQ(game.runnerLane(), edge);
    stroke({outward});
    EXPECT_EQ(game.runnerLane(), edge) << "no lane beyond the edge";
    EXPECT_TRUE(game.isUnderWay());
}

TEST_F(ThreeLanes, TheBlocksSpeedUpTo33PointsAFrameInAbout9000FramesAndNoFurther) {
    const Mode16& game = open();
    const int frames = playTill(
        game, [&] { return game.scrollSpeed() >= 33; }, 200);
    EXPECT_NEAR(frames, 9000, 30);
    // Plays on past the top speed to show that it stays at exactly 33.
    play(game, 300);
    EXPECT_EQ(game.scrollSpeed(), 33);
    EXPECT_GT(game.score, 100) << "a point for each block passed";
}

} // namespace
} // namespace nivaro
