/*
 * Checks how a stick laid over a gap is judged and how gaps and widths are drawn, then plays the
 * bridge by holding and letting go. Growing takes a touch that begins while the game accepts one,
 * which is later than the moment touches are enabled, because the platform must first slide in.
 * growTo takes care of that order, and the tests then allow 1.5 s for the crossing before they
 * read score, gap and width.
 */
#include "game/modes/action/timing/Mode41.h"

#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(StickBridge, AStickLandsWithinTenOfThePlatformAndIsPerfectOnItsMark) {
    using Landing = Mode41::Landing;
    struct Case {
        float length;
        Landing landing;
        float laid;
    };
    // A gap of 100 to a platform 60 wide, whose mark spans 120 to 140.
    const Case cases[] = {
        {89.9f, Landing::miss, 89.9f}, {90, Landing::land, 100},        {99, Landing::land, 100},
        {100, Landing::land, 100},     {119.9f, Landing::land, 119.9f}, {120, Landing::perfect, 120},
        {140, Landing::perfect, 140},  {140.1f, Landing::land, 140.1f}, {161, Landing::land, 160},
        {170, Landing::land, 160},     {170.1f, Landing::miss, 170.1f}, {5.2f, Landing::miss, 5.2f},
    };
    // The platform runs from 100 to 160. A stick up to 10 short or over is laid to the nearer
    // edge, so 90 becomes 100 and 170 becomes 160; a miss keeps its length.
    for (const Case& row : cases) {
        const Mode41::Judgement judgement = Mode41::judge(row.length, 100, 60);
        EXPECT_EQ(judgement.landing, row.landing) << row.length;
        EXPECT_FLOAT_EQ(judgement.laidLength, row.laid) << row.length;
    }
}

TEST(StickBridge, RandomGapsRunInSixteenStepsAndWidthsInSix) {
    // 640 wide: the first platform is 121 wide, the gap runs from 20 to 319.
    EXPECT_FLOAT_EQ(Mode41::randomGround(640, 0).first, 20);
    // The widest gap still leaves room for a platform of 200: 121 + 319 + 200 = 640. The number
    // wraps after 16 for the gap, so 16 gives 20 again.
    EXPECT_FLOAT_EQ(Mode41::randomGround(640, 15).first, 319);
    EXPECT_FLOAT_EQ(Mode41::randomGround(640, 16).first, 20);
    EXPECT_FLOAT_EQ(Mode41::randomGround(640, 0).second, 30);
    EXPECT_FLOAT_EQ(Mode41::randomGround(640, 5).second, 30 + 170 * 5 / 6.0f) << "never 200";
}

class StickBridgePlay : public MixTest {
protected:
    const Mode41& open(int subMode) {
        const auto& game = openGame<Mode41>(10039, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
    /// Holds until the stick is that long, and lets go.
    void growTo(const Mode41& game, float length) {
        stepUntil([&] { return game.takesTouch(); });
        fingerDown({320, 300});
        // The stick grows frame by frame, so it ends at the wanted length or slightly over it.
        stepUntil([&] { return game.stickLength() >= length; });
        fingerUp({320, 300});
        step();
    }
};

TEST_F(StickBridgePlay, APerfectScoresTwoAndAnyOtherCrossingOne) {
    const Mode41& game = open(1);
    // Aims 5 short of the middle; the mark reaches 10 to either side, which leaves room for the
    // last frame's growth.
    growTo(game, game.gap() + game.nextPlatformWidth() / 2 - 5);
    stepSeconds(1.5);
    EXPECT_EQ(game.score, 2);
    EXPECT_GT(findText("PERFECT!!")->opacity(), 0);
    growTo(game, game.gap() + 2);
    stepSeconds(1.5);
    EXPECT_EQ(game.score, 3);
}

TEST_F(StickBridgePlay, ATouchBeforeThePlatformArrivesGrowsNothing) {
    const auto& game = openGame<Mode41>(10039, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    ASSERT_FALSE(game.takesTouch()) << "the first platform is still sliding in";
    fingerDown({320, 300});
    step(30);
    // The finger stays down from before the platform's arrival, and such a touch does not begin to
    // grow a stick later on.
    EXPECT_FALSE(game.isGrowing());
    EXPECT_FALSE(game.stickSprite().isVisible());
    fingerUp({320, 300});
    step();
    EXPECT_TRUE(game.takesTouch());
}

TEST_F(StickBridgePlay, HeldLongTheStickStopsAtAboutItsPictureWidth) {
    const Mode41& game = open(1);
    stepUntil([&] { return game.takesTouch(); });
    fingerDown({320, 300});
    step(150);
    EXPECT_NEAR(game.stickLength() / game.stickSprite().size().width, 1.01f, 0.001f);
    fingerUp({320, 300});
}

TEST_F(StickBridgePlay, TheHiddenStickShowsOnlyWhenLetGo) {
    const Mode41& game = open(3);
    stepUntil([&] { return game.takesTouch(); });
    fingerDown({320, 300});
    step(20);
    EXPECT_EQ(game.stickSprite().opacity(), 0);
    fingerUp({320, 300});
    step();
    EXPECT_EQ(game.stickSprite().opacity(), 255);
}

TEST_F(StickBridgePlay, TheShrinkingModeKeepsItsGapAndNarrowsEachPlatformByATenth) {
    const Mode41& game = open(2);
    const float gap = game.gap();
    float width = game.nextPlatformWidth();
    EXPECT_FLOAT_EQ(width, 300);
    for (int crossing = 0; crossing < 3; ++crossing) {
        // Aiming at the middle keeps the crossing sure as platforms shrink from 300 to 270, 243
        // and 218.7.
        growTo(game, game.gap() + game.nextPlatformWidth() / 2);
        stepSeconds(1.5);
        EXPECT_FLOAT_EQ(game.gap(), gap);
        EXPECT_FLOAT_EQ(game.nextPlatformWidth(), width * 0.9f);
        width = game.nextPlatformWidth();
    }
}

} // namespace
} // namespace nivaro
