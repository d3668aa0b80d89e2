/*
 * Checks the rules of a shape-fitting game twice over: first as plain functions, without a running
 * scene, then in the game itself. The rule tests pass table rows or a seeded series of draws
 * through the functions and compare what comes back. The played tests share a fixture that opens
 * the game and waits for a frame in which a tap counts. They choose that frame by the misfit a tap
 * would have at that moment, which lets them score or miss at will and follow a miss into the
 * continue or the result.
 */
#include "game/modes/action/physics/Mode148.h"

#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

#include <cmath>

namespace nivaro {
namespace {

// The rows agree with a threshold of 0.85 times the outline's scale plus 0.02 for each side beyond
// three. The allowance for sides does not scale: six sides in an outline of 0.9 need more than
// 0.765 + 0.06 = 0.825, so that row is a miss, while scaling the whole sum would give 0.819 and a
// fit.
TEST(ShapeFitRules, TheShapeFitsOnlyWhenItTouchesCloseToTheOutlinesSize) {
    struct Case {
        double shape, frame;
        int sides;
        Fit fit;
    };
    const Case cases[] = {
        // Exactly at the threshold is a miss, exactly 0.05 above it a plain fit.
        {0.85, 1, 3, Fit::miss},
        {0.8501, 1, 3, Fit::fit},
        {0.85 + 0.05, 1, 3, Fit::fit},
        {0.9001, 1, 3, Fit::perfect},
        {0.85 + 0.02, 1, 4, Fit::miss},
        {0.9, 1, 4, Fit::fit},
        {0.85 + 0.02 * 3 + 0.05, 1, 6, Fit::fit},
        {0.97, 1, 6, Fit::perfect},
        {0.5, 1, 5, Fit::miss},
        // The threshold follows the outline's scale.
        {0.96, 1.1, 4, Fit::fit},
        {0.94, 1.1, 3, Fit::fit},
        {0.93, 1.1, 3, Fit::miss},
        {0.85 * 0.9 + 0.06, 0.9, 6, Fit::miss},
    };
    for (const Case& row : cases)
        EXPECT_EQ(fitOf(row.shape, row.frame, row.sides), row.fit)
            << row.shape << " in " << row.frame << ", " << row.sides << " sides";
}

// The turn is the outline's angle less the shape's, reduced by whole steps of 360 / sides to at
// most half a step either way. For 70 against 0 with three sides, 70 - 120 = -50. Exactly half a
// step keeps its sign, so 45 and -45 stay as they are for a square. Fractions are dropped before
// the reduction: 59.9 counts as 59 and gives 59 - 60 = -1.
TEST(ShapeFitRules, TheShapeSettlesIntoItsOutlineTheShortWayRound) {
    struct Case {
        float frame, shape;
        int sides, turn;
    };
    const Case cases[] = {
        {0, 0, 4, 0},      {100, 10, 4, 0}, {50, 0, 4, -40}, {45, 0, 4, 45},  {-50, 0, 4, 40},
        {-45, 0, 4, -45},  {0, 50, 4, 40},  {30, 0, 3, 30},  {70, 0, 3, -50}, {200, 0, 6, 20},
        {59.9f, 0, 6, -1}, {-719, 0, 5, 1}, {36, 0, 5, 36},  {37, 0, 5, -35}, {0, 370, 4, -10},
    };
    for (const Case& row : cases)
        EXPECT_EQ(snapTurn(row.frame, row.shape, row.sides), row.turn)
            << row.frame << " against " << row.shape << ", " << row.sides << " sides";
}

TEST(ShapeFitRules, PlaySpeedsUpUntilTheTwentiethPolygon) {
    const std::tuple<int, float, float> periods[] = {{0, 1.5f, 10}, {1, 1.465f, 9.75f}, {10, 1.15f, 7.5f},
                                                     {20, 0.8f, 5}, {21, 0.8f, 5},      {60, 0.8f, 5}};
    for (const auto& [count, move, turn] : periods) {
        EXPECT_NEAR(Mode148::movePeriodFor(count), move, 1e-5f) << count;
        EXPECT_NEAR(Mode148::turnPeriodFor(count), turn, 1e-5f) << count;
    }
}

TEST(ShapeFitRules, TheFirstFourOnlyShiftAndNeighboursNeverShareAPatternOrAColour) {
    seedRandom(7);
    Mode148::Polygon last;
    bool repeatedEarly = false;
    for (int count = 1; count <= 400; ++count) {
        const Mode148::Polygon next = Mode148::nextPolygon(last, count);
        EXPECT_GE(next.sides, 3);
        EXPECT_LE(next.sides, 6);
        EXPECT_NE(next.colourIndex, last.colourIndex) << count;
        if (count < 5) {
            EXPECT_LE(next.pattern, 4) << count;
            repeatedEarly |= next.pattern == last.pattern;
        } else {
            EXPECT_NE(next.pattern, last.pattern) << count;
        }
        // After every fourth polygon the next one is drawn against a default Polygon, so the rule
        // is also tried without a real predecessor.
        last = count % 4 == 0 ? Mode148::Polygon{} : next;
    }
    EXPECT_TRUE(repeatedEarly) << "the first four may repeat a pattern";
}

TEST(ShapeFitRules, EachPatternMovesWhatItNamesAndComesBackToItsStart) {
    struct Case {
        int sides, pattern;
        float seconds;
        ShapePose pose;
    };
    // A move period of 1 s and a turn period of 8 s.
    const Case cases[] = {
        {3, 1, 1, {.frameOffset = {0, 40}}},
        {3, 1, 3, {.frameOffset = {0, -50}}},
        {4, 1, 2, {.frameOffset = {0, 0}}},
        {5, 3, 1, {.frameOffset = {40, 40}}},
        {6, 4, 3, {.frameOffset = {50, 50}}},
        {4, 2, 4, {.frameOffset = {0, 0}}},
        {4, 5, 2, {.frameTurn = 90}},
        {3, 6, 8.0f / 3, {.frameTurn = 120}},
        {4, 6, 2, {.frameTurn = 90}},
        {4, 6, 4, {.frameTurn = 0}},
        {5, 7, 4, {.frameTurn = 180}},
        {6, 8, 4, {.shapeTurn = 180}},
        {5, 10, 4, {.shapeTurn = 180}},
        {4, 11, 2, {.shapeTurn = 90}},
        {4, 12, 2, {.frameTurn = -90, .shapeTurn = 90}},
        {3, 13, 2, {.frameTurn = -90, .shapeTurn = 90}},
        {4, 13, 1, {.frameTurn = 45, .frameScale = 0.9f}},
        {4, 13, 3, {.frameTurn = 135, .frameScale = 1.1f}},
    };
    // A field that a row leaves out keeps its default in ShapePose, so the five checks also prove
    // that a pattern leaves the other parts of the pose alone. At 8 s a turn, 2 s make 90 degrees.
    for (const Case& row : cases) {
        const ShapeMotion motion{
            .sides = row.sides, .pattern = row.pattern, .movePeriod = 1, .turnPeriod = 8, .steps = 2};
        const ShapePose pose = motion.at(row.seconds);
        SCOPED_TRACE(testing::Message() << row.sides << " sides, pattern " << row.pattern << " at " << row.seconds);
        EXPECT_NEAR(pose.frameOffset.x, row.pose.frameOffset.x, 1e-3f);
        EXPECT_NEAR(pose.frameOffset.y, row.pose.frameOffset.y, 1e-3f);
        EXPECT_NEAR(pose.frameTurn, row.pose.frameTurn, 1e-3f);
        EXPECT_NEAR(pose.frameScale, row.pose.frameScale, 1e-4f);
        EXPECT_NEAR(pose.shapeTurn, row.pose.shapeTurn, 1e-3f);
    }
    // The outer parentheses are needed: without them the preprocessor would split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((ShapeMotion{.sides = 3, .pattern = 9}.nodeTurn(false)), 30);
    EXPECT_EQ((ShapeMotion{.sides = 5, .pattern = 9}.nodeTurn(true)), 54);
    EXPECT_EQ((ShapeMotion{.sides = 6, .pattern = 2}.nodeTurn(false)), 0);
}

class ShapeFitTest : public MixTest {
protected:
    Mode148& open() {
        auto& game = openGame<Mode148>(10112);
        stepUntil([&] { return game.takesTap() && game.current()->isPlaying(); });
        return game;
    }
    // The order of the conditions matters: current() is only asked once the game takes taps, and
    // the caller's condition only while the polygon is playing.
    void tapWhen(const Mode148& game, const std::function<bool()>& condition) {
        stepUntil([&] { return game.takesTap() && game.current()->isPlaying() && condition(); });
        tap({320, 300});
    }
};

TEST_F(ShapeFitTest, AFitScoresOnceAndAMissedPolygonComesBackAfterTheContinue) {
    auto& game = open();
    const Node148* first = game.current();
    tapWhen(game, [&] { return game.misfitOfTapNow() < 1; });
    stepUntil([&] { return game.current() != first; });
    EXPECT_GT(game.score, 0);
    EXPECT_EQ(heard("PERFECT.mp3") + heard("YES.mp3"), 1);

    // A continue is offered only from five points on, so the score has to get there before the
    // deliberate miss.
    while (game.score < 5) {
        const Node148* shown = game.current();
        tapWhen(game, [&] { return game.misfitOfTapNow() < 1; });
        stepUntil([&] { return game.current() != shown || game.isOverNow(); });
    }
    tapWhen(game, [&] { return game.misfitOfTapNow() > 8; });
    // The motion and colour are copied now because the continue replaces this node. Afterwards the
    // reference serves only for its address, to tell when another node has taken over.
    const Node148& missed = *game.current();
    const ShapeMotion motion = missed.motion();
    const Color colour = missed.shape->color();
    const int made = game.polygonsMade();
    takeContinue();
    stepUntil([&] { return game.current() != &missed && game.current()->isPlaying(); });
    EXPECT_EQ(game.current()->motion().pattern, motion.pattern);
    EXPECT_EQ(game.current()->motion().sides, motion.sides);
    EXPECT_EQ(game.current()->motion().movePeriod, motion.movePeriod);
    EXPECT_EQ(game.current()->motion().turnPeriod, motion.turnPeriod);
    EXPECT_EQ(game.current()->shape->color(), colour);
    EXPECT_EQ(game.polygonsMade(), made);
}

TEST_F(ShapeFitTest, AShapeThatTouchesItsOutlineEarlyIsMissedAndTheResultPaysAFifth) {
    settings().setInt("best_score_10112_1", 0);
    auto& game = open();
    tapWhen(game, [&] { return game.misfitOfTapNow() > 8; });
    EXPECT_FALSE(continueIsOffered(5)) << "no continue below five points";
    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(result.diamonds, 0);
}

} // namespace
} // namespace nivaro
