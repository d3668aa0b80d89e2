/*
 * Checks a colour wheel on which a turning stick must be tapped while it lies over the target
 * colour. The speed rules are checked as plain functions first, and then boards are played through
 * open and hit. In sub mode 1 a level counts its hits down and the wheel slides away for the next
 * one; in sub mode 2 the count goes up without end. A new target and a reversed stick follow each
 * hit, and a stick that leaves the target without a tap loses.
 */
#include "game/modes/action/locks/Mode87.h"

#include "engine/io/Settings.h"
#include "game/modes/action/boards/LevelLadder.h"
#include "game/modes/framework/Relive.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

TEST(ColourWheelRules, TheStickTurnsFasterByLevelAndByScore) {
    const std::pair<int, float> levels[] = {{1, 120}, {2, 120}, {3, 150},  {4, 150},  {6, 180},  {7, 190},
                                            {8, 200}, {9, 210}, {10, 220}, {11, 250}, {40, 250}, {0, 250}};
    for (const auto& [level, speed] : levels)
        EXPECT_EQ(Mode87::levelSpeed(level), speed) << "level " << level;
    // The pairs stand on both sides of a step: 9 points still give 180 and 10 give 200; 39 give
    // 260 and 40 give 290, which is also the speed at 403.
    const std::pair<int, float> scores[] = {{0, 180}, {9, 180}, {10, 200}, {20, 230}, {39, 260}, {40, 290}, {403, 290}};
    for (const auto& [score, speed] : scores)
        EXPECT_EQ(Mode87::endlessSpeed(score), speed) << "score " << score;
    EXPECT_EQ(Mode87::getColorByType(4), (Color{0, 0, 255}));
}

class ColourWheel : public TileBot {
protected:
    /// Opened at that stored level, and started by a first touch.
    Mode87& open(int subMode, int level, bool touch = true) {
        settings().setInt(Mode87::levelKey, level);
        Mode87& game = openBoard<Mode87>(10081, subMode);
        // A target of 0 means that no colour has been drawn. ASSERT cannot be used here, as the
        // function returns a value.
        EXPECT_NE(game.target(), 0);
        if (touch)
            tap({20, 300});
        return game;
    }
    /// Taps as soon as the stick lies over the target.
    void hit(const Mode87& game) {
        // Both conditions are needed: the stick can lie over the target while the wheel is still
        // moving and takes no taps.
        stepUntil([&] { return game.isInTarget() && game.takesTaps(); }, 10);
        tap({320, 300});
    }
    void awaitNextLevel(const Mode87& game) {
        stepUntil([&] { return game.takesTaps(); }, 5);
    }
};

TEST_F(ColourWheel, LevelOneTakesOneTapAndTheNextLevelIsKeptForBothLadders) {
    const Mode87& game = open(1, 1);
    EXPECT_EQ(game.count(), 1);
    const bool wasCounterClockwise = game.turnsCounterClockwise();
    hit(game);
    // Taps while the wheel slides away are not taken.
    for (int i = 0; i < 10; ++i) {
        step(4);
        tap({320, 300});
    }
    awaitNextLevel(game);
    EXPECT_EQ(game.getCurLevel(), 2);
    EXPECT_EQ(game.count(), 2);
    EXPECT_NE(game.target(), 0);
    EXPECT_NE(game.turnsCounterClockwise(), wasCounterClockwise) << "the new level turns the other way";
    EXPECT_EQ(game.score, 1);
    EXPECT_FALSE(game.reliveOffered);

    const Mode87& other = open(3, game.getCurLevel());
    EXPECT_EQ(other.count(), 2);
}

TEST_F(ColourWheel, TheNextLevelStandsAsSoonAsThePiecesAndTheWheelHaveMoved) {
    const Mode87& game = open(1, 1);
    hit(game);
    // The pieces fly off in 0.35 s, the wheel slides out in 0.3 s, waits 0.1 s and slides back in 0.3 s.
    const int frames = 1 + stepUntil([&] { return findText("LEVEL:2") != nullptr; });
    // The four parts add up to 0.35 + 0.3 + 0.1 + 0.3 = 1.05 seconds, which is 63 frames, and one
    // frame either way is allowed.
    EXPECT_NEAR(frames, 1.05 * 60, 1) << "frames from the hit";
    EXPECT_TRUE(game.takesTaps());
}

TEST_F(ColourWheel, EachHitDrawsAnotherColourAndReversesTheStick) {
    // At 180 degrees a second the stick stops on the corners of the quarters.
    const Mode87& game = open(2, 5);
    // The endless game starts its count at 0 whatever level is stored.
    EXPECT_EQ(game.count(), 0);
    for (int i = 0; i < 12; ++i) {
        const int before = game.target();
        // Both values are read before the tap, as the hit replaces the target and the direction
        // together.
        const bool direction = game.turnsCounterClockwise();
        hit(game);
        step(1);
        EXPECT_NE(game.target(), before);
        EXPECT_NE(game.turnsCounterClockwise(), direction);
    }
    EXPECT_EQ(game.score, 12);
    EXPECT_EQ(game.count(), 12);
    // Twelve points lie in the step from 10 to 19, so the speed has risen from 180 to 200.
    EXPECT_EQ(game.speed(), 200);
    EXPECT_FALSE(game.reliveOffered);
}

TEST_F(ColourWheel, AStickThatLeavesTheTargetLosesAndComesBackFiveDegreesOn) {
    const Mode87& game = open(2, 1);
    for (int i = 0; i < 6; ++i)
        hit(game);
    stepUntil([&] { return game.isInTarget(); });
    // The stick is first awaited in the target and then let out of it without a tap, which is what
    // loses.
    stepUntil([&] { return !game.isUnderWay(); });
    const float stoppedAt = game.stickAngle();
    takeContinue();
    stepUntil([&] { return game.isUnderWay(); }, 2);
    // The stick returns about 5 degrees from where it stopped. The margin of 4 leaves room for the
    // frames it has already turned, at 3 degrees a frame for 180 degrees a second.
    EXPECT_NEAR(std::abs(game.stickAngle() - stoppedAt), 5, 4);
    EXPECT_FALSE(game.isInTarget());
}

TEST_F(ColourWheel, AResetWithTheStickInTheTargetStartsAFairRunAtLevelOne) {
    const Mode87& game = open(1, 4);
    hit(game);
    // The reset is made with the stick over the target, so that a remembered visit would count as
    // leaving it and lose the new run.
    stepUntil([&] { return game.isInTarget(); });
    tap(*find<ResetButton>());
    tapText("YES");
    stepSeconds(1);
    EXPECT_EQ(game.getCurLevel(), 1);
    EXPECT_EQ(game.count(), 1);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.stickAngle(), 0) << "the stick waits for the first touch";
    tap({20, 300});
    hit(game);
    awaitNextLevel(game);
    EXPECT_EQ(game.getCurLevel(), 2);
    EXPECT_FALSE(game.reliveOffered);
}

TEST_F(ColourWheel, NoToAResetBeforeTheFirstTouchLeavesTheStickStill) {
    // Opened without the first touch, so closing the question must not be taken as the start.
    const Mode87& game = open(1, 3, false);
    tap(*find<ResetButton>());
    tapText("NO");
    stepSeconds(1);
    EXPECT_EQ(game.stickAngle(), 0);
    EXPECT_EQ(game.getCurLevel(), 3);
    tap({20, 300});
    stepSeconds(0.5);
    EXPECT_NE(game.stickAngle(), 0);
}

} // namespace
} // namespace nivaro
