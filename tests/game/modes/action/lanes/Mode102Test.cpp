/*
 * Checks the polygon collision rules of the car game by themselves, then plays whole runs on a
 * board with two cars and four lanes. The polygon tests place shapes with initPolygon and
 * updatePolygon and compare known points, circles and shapes with the expected answers. The board
 * tests tap the left or right side to switch that car's lane and read the state back through the
 * field. Enemies come by themselves, so the tests shift them sideways between frames to decide
 * what each car meets.
 */
#include "game/modes/action/lanes/Mode102.h"

#include "engine/draw/Sprite.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

constexpr int game = 300004;
constexpr float left = 160;
constexpr float right = 480;
constexpr float middle = 568;

// The corners run counterclockwise with y up, the reverse of the order that the circle test needs,
// so these squares are only set against other polygons.
std::array<Vec2, 4> square(Vec2 centre, float half) {
    return {centre + Vec2{-half, -half}, centre + Vec2{half, -half}, centre + Vec2{half, half},
            centre + Vec2{-half, half}};
}

// The corners are relative to the shape's own origin; updatePolygon then turns them and moves them
// to their place, so a polygon has to pass through both calls before it is compared.
cars::Polygon placed(std::span<const Vec2> corners, Vec2 at = {}, float degrees = 0) {
    cars::Polygon polygon;
    polygon.initPolygon(corners);
    polygon.updatePolygon(at, degrees);
    return polygon;
}

TEST(CarsPolygon, MeetsOnlyWhereACornerLiesInTheOther) {
    const std::array wide{Vec2{-50, -5}, Vec2{50, -5}, Vec2{50, 5}, Vec2{-50, 5}};
    const std::array tall{Vec2{-5, -50}, Vec2{5, -50}, Vec2{5, 50}, Vec2{-5, 50}};
    struct Case {
        const char* what;
        cars::Polygon other;
        bool meets;
    };
    // The box spans -10 to 10 both ways. The square at {15, 15} starts at 5, so its corner {5, 5}
    // lies inside; the one at {20, 20} shares just the corner {10, 10}, which still counts as
    // meeting.
    const cars::Polygon box = placed(square({}, 10));
    const Case cases[] = {
        {"a corner inside", placed(square({15, 15}, 10)), true},
        {"the other inside this one", placed(square({}, 3)), true},
        {"corners touching", placed(square({20, 20}, 10)), true},
        {"apart", placed(square({30, 0}, 10)), false},
        // Crossed like a plus sign: the edges cross, and no corner is inside.
        {"edges crossing", placed(tall), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(box.isCollidePolygonAndPolygon(c.other), c.meets);
        // Asked from the other side too, since the answer must not depend on which polygon does
        // the asking. The small square has all its corners in the box while the box has none in
        // it, so the corners of both have to be tried.
        EXPECT_EQ(c.other.isCollidePolygonAndPolygon(box), c.meets);
    }
    EXPECT_FALSE(placed(wide).isCollidePolygonAndPolygon(placed(tall)));
}

TEST(CarsPolygon, TurnsClockwiseAndKeepsItsShapeWhenGivenTooManyCorners) {
    const std::array bar{Vec2{0, -1}, Vec2{10, -1}, Vec2{10, 1}, Vec2{0, 1}};
    // The bar reaches from 0 to 10 along x before the turn. A quarter clockwise sends {10, 0} to
    // {0, -10}, so it now covers x 99 to 101 and y 90 to 100.
    const cars::Polygon turned = placed(bar, {100, 100}, 90);
    // Turned a quarter clockwise, the bar points down from its place.
    EXPECT_TRUE(turned.isCollidePolygonAndPoint({100, 95}));
    // This point would lie inside the bar had it not been turned.
    EXPECT_FALSE(turned.isCollidePolygonAndPoint({105, 100}));
    EXPECT_TRUE(turned.isCollidePolygonAndPoint({101, 90})) << "a point on an edge is inside";

    cars::Polygon kept = placed(bar);
    // A list of 21 corners is refused as a whole and the bar stays. Had it been taken, every
    // corner would lie at the origin and {5, 0} would be outside.
    kept.initPolygon(std::vector<Vec2>(21, Vec2{}));
    kept.updatePolygon({}, 0);
    EXPECT_TRUE(kept.isCollidePolygonAndPoint({5, 0}));

    // Corners in the car's order, clockwise, so that each edge's normal points out.
    const std::array clockwise{Vec2{-10, 10}, Vec2{10, 10}, Vec2{10, -10}, Vec2{-10, -10}};
    const cars::Polygon box = placed(clockwise);
    // The right edge is at x 10. A circle of radius 6 around x 15 reaches back to 9 and meets it;
    // around x 17 it reaches only 11.
    EXPECT_TRUE(box.isCollidePolygonAndCircle({15, 0}, 6));
    EXPECT_FALSE(box.isCollidePolygonAndCircle({17, 0}, 6));
    EXPECT_TRUE(cars::Polygon{}.isCollidePolygonAndCircle({500, 500}, 1)) << "no edge keeps any circle out";
}

class Mode102Test : public MixTest {
protected:
    const cars::Box56& road(const Mode102& cars) { return cars.cars().field(); }
    /// Sends every enemy far off to the side, where it meets nobody and is never missed.
    static void clearRoad(const cars::Box56& field) {
        for (Sprite* enemy : field.circleList())
            enemy->setX(5000);
        for (Sprite* enemy : field.squareList())
            enemy->setX(5000);
    }
};

TEST_F(Mode102Test, TheFirstTapStartsAndMovesACarAndTheHintGoes) {
    const auto& cars = openBoard<Mode102>(game);
    const cars::Box56& field = road(cars);
    const auto* hint = find<GestureHint>();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(findText("Tap a side to move its car"), nullptr);
    stepSeconds(1);
    EXPECT_TRUE(field.circleList().empty() && field.squareList().empty()) << "nothing comes before the first tap";

    // The first tap does two things at once: it starts the run and moves a car. The cars begin in
    // the outer lanes 0 and 3, so the right one goes to 2.
    tap({320, middle});
    EXPECT_EQ(field.carLane(true), 0);
    EXPECT_EQ(field.carLane(false), 2) << "a tap on the middle line moves the right car";
    EXPECT_TRUE(cars.isUnderWay());
    stepSeconds(0.6);
    EXPECT_EQ(hint->opacity(), 0) << "the hint fades at the first tap";
    // The move is over within 0.6 seconds, and the car must stand exactly on the lane's point, not
    // merely near it.
    EXPECT_EQ(field.car(false).position(), field.lanePoint(2));
    EXPECT_FALSE(field.circleList().empty() && field.squareList().empty());
}

TEST_F(Mode102Test, ASecondTapBeforeTheMoveEndsTurnsTheCarStraightBack) {
    const auto& cars = openBoard<Mode102>(game);
    const cars::Box56& field = road(cars);
    tap({left, middle});
    clearRoad(field);
    // Half way, it leans towards the inner lane.
    step(6);
    const Sprite& car = field.car(true);
    EXPECT_GT(car.rotation(), -90);
    tap({left, middle});
    // Straight ahead is -90 and a lean towards the inner lane is more than that. The least value
    // over all frames would fall below -90 if the car leaned outwards on its way back.
    float leastTurn = car.rotation();
    stepUntil([&] {
        // New enemies keep coming, so the road is cleared on each frame; a crash would end the run
        // in the middle of the move.
        clearRoad(field);
        leastTurn = std::min(leastTurn, car.rotation());
        return car.actionCount() == 0;
    });
    EXPECT_EQ(car.position(), field.lanePoint(0));
    EXPECT_FLOAT_EQ(car.rotation(), -90);
    EXPECT_GE(leastTurn, -90) << "it straightens in one turn, without leaning the other way";
    EXPECT_EQ(field.carLane(true), 0);
}

TEST_F(Mode102Test, AMissedCircleEndsTheRunAndTheContinueStartsFromTheOuterLanes) {
    const auto& cars = openBoard<Mode102>(game);
    const cars::Box56& field = road(cars);
    tap({left, middle});
    tap({right, middle});
    // Both cars in the inner lanes; circles that come down the outer ones are missed.
    stepUntil([&] {
        for (Sprite* enemy : field.squareList())
            enemy->setX(5000);
        // Circles bound for an inner lane would be picked up there, so they are sent to lane 0,
        // which the left car has left. Every circle is thus missed, and the score stays 0.
        for (Sprite* enemy : field.circleList())
            if (enemy->x() == field.lanePoint(1).x || enemy->x() == field.lanePoint(2).x)
                enemy->setX(field.lanePoint(0).x);
        return !cars.cars().isTouchEnabled();
    });
    ASSERT_TRUE(continueIsOffered());
    EXPECT_EQ(cars.score, 0);
    takeContinue();
    stepSeconds(0.1);
    EXPECT_EQ(field.car(true).position(), field.lanePoint(0));
    EXPECT_EQ(field.car(false).position(), field.lanePoint(3));
    // The same taps lead to lanes 1 and 2 again, which shows that the lanes were reset along with
    // the positions. A left car still counted in lane 1 would go to 0.
    tap({left, middle});
    tap({right, middle});
    EXPECT_EQ(field.carLane(true), 1);
    EXPECT_EQ(field.carLane(false), 2);
    EXPECT_TRUE(cars.isUnderWay());
}

TEST_F(Mode102Test, ACircleUnderACarScoresAndASquareEndsTheRun) {
    const auto& cars = openBoard<Mode102>(game);
    const cars::Box56& field = road(cars);
    // The first tap moves the car to lane 1 and the second brings it back to lane 0, where the
    // circles are sent.
    tap({left, middle});
    tap({left, middle});
    // Every circle comes down on the left car, every square beside it, until a square is put in its way.
    const int picked = 3;
    stepUntil([&] {
        for (Sprite* enemy : field.circleList())
            enemy->setX(field.lanePoint(0).x);
        for (Sprite* enemy : field.squareList())
            enemy->setX(cars.score < picked ? 5000 : field.lanePoint(0).x);
        return !cars.cars().isTouchEnabled();
    });
    EXPECT_EQ(field.crashed(), &field.car(true));
    // More circles may be picked up between the third one and the square that ends the run, so the
    // score can be above 3.
    EXPECT_GE(cars.score, picked);
    const int score = cars.score;
    ASSERT_TRUE(continueIsOffered());
    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.score, score);
    // Three diamonds for ten points, rounded down: a score of 3 gives 9 / 10 = 0, and a score of 4
    // gives 12 / 10 = 1.
    EXPECT_EQ(result.diamonds, score * 3 / 10);
}

} // namespace
} // namespace nivaro
