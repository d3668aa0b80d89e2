/*
 * Checks the rules of a flight game as pure functions (the plane's scale, crashes, the world's
 * speed), then in whole runs stepped frame by frame. Scale stands for height: true shrinks the
 * plane towards 0.6, false brings it back to 1, and the obstacle's kind decides which end is
 * deadly. The runs start from open(), and score and diamonds follow from the frames flown.
 */
#include "game/modes/action/flight/ModeUpUnder119.h"

#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using UpUnder = ModeUpUnder119;

TEST(UpUnderRules, ThePlaneDivesToSixTenthsInTwelveFramesAndMayTouchABlockOnlyAboveNineTenths) {
    float scale = 1;
    // The limit must be reached on frame 12 and not on frame 11. The small margin takes up the
    // rounding of repeated float steps.
    for (int frame = 1; frame <= 12; ++frame) {
        scale = UpUnder::scaleAfter(scale, true);
        EXPECT_EQ(scale <= 0.6f + 1e-6f, frame >= 12) << frame;
    }
    EXPECT_FLOAT_EQ(UpUnder::scaleAfter(0.6f, true), 0.6f);
    EXPECT_FLOAT_EQ(UpUnder::scaleAfter(0.99f, false), 1);
    // Both bounds count as crashes: kind 1 is hit at 0.9 and below, kind 2 at 0.7 and above, so
    // between the two either kind is deadly.
    const struct {
        int kind;
        float scale;
        bool crashes;
    } cases[] = {{1, 1, false},    {1, 0.91f, false}, {1, 0.9f, true}, {1, 0.6f, true},
                 {2, 0.6f, false}, {2, 0.69f, false}, {2, 0.7f, true}, {2, 1, true}};
    for (const auto& row : cases)
        EXPECT_EQ(UpUnder::crashesInto(row.kind, row.scale), row.crashes) << row.kind << " " << row.scale;
}

TEST(UpUnderRules, TheWorldSpeedsUpFromTheEighthPointToSixteen) {
    // 79 / 10 is still seven points, so 13 stays; frame 80 makes the eighth and the speed begins
    // to grow.
    EXPECT_FLOAT_EQ(UpUnder::speedAfter(79, 13), 13);
    EXPECT_GT(UpUnder::speedAfter(80, 13), 13);
    float speed = 13;
    for (int frame = 80; frame < 2000; ++frame)
        speed = UpUnder::speedAfter(frame, speed);
    EXPECT_FLOAT_EQ(speed, 16);
}

class UpUnderFlight : public MixTest {
protected:
    const UpUnder& open() {
        bootOnce();
        const auto& game = openGame<UpUnder>(10101);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
    /// The obstacle that the plane touches.
    static const Sprite* touched(const UpUnder& game) {
        for (const Sprite* obstacle : game.obstacles())
            if (obstacle->boundingBox().intersects(game.plane().boundingBox()))
                return obstacle;
        return nullptr;
    }
};

TEST_F(UpUnderFlight, WithoutAFingerThePlaneFliesHighOverBlocksIntoTheFirstBridge) {
    const auto& game = open();
    tap({320, 300});
    stepUntil([&] { return !game.isUnderWay(); });
    EXPECT_FLOAT_EQ(game.plane().scale(), 1);
    // touched() may return null, so the test has to stop here before the tag is read.
    ASSERT_NE(touched(game), nullptr);
    EXPECT_EQ(touched(game)->tag(), 2) << "a bridge stops it";
    EXPECT_EQ(game.score, game.framesFlown() / 10);
}

TEST_F(UpUnderFlight, AfterAContinueTheNextObstacleWaitsFiveHundredAboveThePlane) {
    const auto& game = open();
    playTill(game, [&] { return game.framesFlown() >= 300; });
    playOnlyWhere([](Vec2) { return false; });
    stepUntil([&] { return !game.isUnderWay(); });
    ASSERT_TRUE(continueIsOffered(5));
    takeContinue();
    stepUntil([&] { return game.isUnderWay(); }, 3);
    EXPECT_NEAR(UpUnder::bottomOf(*game.obstacles().front()) - game.plane().y(), 500, 20);
    EXPECT_EQ(touched(game), nullptr);
}

TEST_F(UpUnderFlight, TheResultShowsTenthsOfTheFramesFlownAndADiamondForEveryFifty) {
    const auto& game = open();
    // 640 frames give 64 points and so one diamond. Both divisions drop the remainder: 999 frames
    // would still pay one.
    playTill(game, [&] { return game.framesFlown() >= 640; });
    playOnlyWhere([](Vec2) { return false; });
    stepUntil([&] { return !game.isUnderWay(); });
    const int frames = game.framesFlown();
    const gameOverParam& result = awaitResult(20);
    EXPECT_EQ(result.score, frames / 10);
    EXPECT_EQ(result.diamonds, frames / 10 / 50);
}

} // namespace
} // namespace nivaro
