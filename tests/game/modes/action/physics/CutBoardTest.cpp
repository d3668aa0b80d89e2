/*
 * Checks the geometry behind the cut board without a running game: triangulating outlines, cutting
 * a board and following the ball. A cut goes through getCutPoint, which finds where the lines from
 * a point meet the sides, and then through split, which returns the piece to keep for a given ball
 * position. Contours are compared corner by corner, so the corner a piece starts from and its
 * direction matter as well as its shape. A signed area tells direction: positive is anticlockwise,
 * negative clockwise.
 */
#include "game/modes/action/physics/CutBoard.h"
#include "game/modes/action/physics/PolygonTools.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nivaro {
namespace {

using Points = std::vector<Vec2>;

// Each expected list holds three points per triangle in the exact order in which the ears are
// clipped, so a change in the clipping order fails here even if the triangles cover the same
// shape.
TEST(PolygonTools, ClipsEarsIntoAnticlockwiseTriangles) {
    struct Case {
        const char* name;
        Points contour;
        bool complete;
        Points triangles;
    };
    const Case cases[] = {
        {"a clockwise square, as the board starts",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
         true,
         {{0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}}},
        {"the same square anticlockwise",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         true,
         {{0, 10}, {0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"a clockwise triangle", {{0, 0}, {0, 10}, {10, 0}}, true, {{0, 0}, {10, 0}, {0, 10}}},
        {"an anticlockwise triangle", {{0, 0}, {10, 0}, {0, 10}}, true, {{0, 10}, {0, 0}, {10, 0}}},
        {"three points in a line", {{0, 0}, {5, 0}, {10, 0}}, false, {}},
        {"two points", {{0, 0}, {5, 0}}, false, {}},
        // The point in the middle of the bottom, where a cut ends on a side, is a corner but never an ear's tip.
        {"a rectangle with a point on a side",
         {{0, 0}, {0, 10}, {20, 10}, {20, 0}, {10, 0}},
         true,
         {{10, 0}, {20, 0}, {20, 10}, {20, 10}, {0, 10}, {0, 0}, {0, 0}, {10, 0}, {20, 10}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The marker point at the front shows that Process appends to the result and leaves
        // earlier points alone, also when it fails and adds nothing.
        Points result{{-1, -1}};
        EXPECT_EQ(PolygonTools::Process(row.contour, result), row.complete);
        Points expected{{-1, -1}};
        expected.insert(expected.end(), row.triangles.begin(), row.triangles.end());
        EXPECT_EQ(result, expected) << "appended to what was there";
        // Starts at 1 to pass over the marker. The failing rows leave just the marker, so the loop
        // body does not run for them.
        for (std::size_t t = 1; t + 2 < result.size(); t += 3)
            EXPECT_GT(PolygonTools::Area({result[t], result[t + 1], result[t + 2]}), 0);
    }
}

TEST(PolygonTools, AnL) {
    // Six corners make four triangles, which cover the L's 300 square points.
    const Points l{{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}};
    Points result;
    ASSERT_TRUE(PolygonTools::Process(l, result));
    // A contour of n corners gives n - 2 triangles: 6 - 2 = 4, at three points each. The area is
    // the 20 by 20 square less the missing 10 by 10 corner, 400 - 100 = 300.
    ASSERT_EQ(result.size(), 12u);
    float covered = 0;
    for (std::size_t t = 0; t < result.size(); t += 3)
        covered += PolygonTools::Area({result[t], result[t + 1], result[t + 2]});
    EXPECT_FLOAT_EQ(covered, 300);
    EXPECT_FLOAT_EQ(PolygonTools::Area(l), -300) << "clockwise";
    EXPECT_EQ(PolygonTools::Area({}), 0);
    EXPECT_EQ(PolygonTools::Area({{3, 4}}), 0);
}

TEST(PolygonTools, APointOnAnEdgeOfTheCandidateBlocksTheEar) {
    EXPECT_TRUE(PolygonTools::InsideTriangle(0, 0, 10, 0, 0, 10, 5, 0)) << "on an edge";
    EXPECT_TRUE(PolygonTools::InsideTriangle(0, 0, 10, 0, 0, 10, 0, 0)) << "at a corner";
    EXPECT_TRUE(PolygonTools::InsideTriangle(0, 0, 10, 0, 0, 10, 2, 2));
    EXPECT_FALSE(PolygonTools::InsideTriangle(0, 0, 10, 0, 0, 10, 6, 6));
    // The fourth point (5, 0) lies on the edge from (0, 0) to (10, 0). With a count of 4 it is
    // looked at and blocks the ear; with a count of 3 it is out of consideration and the same ear
    // can be cut.
    const Points contour{{0, 0}, {10, 0}, {0, 10}, {5, 0}};
    const int V[] = {0, 1, 2, 3};
    EXPECT_FALSE(PolygonTools::Snip(contour, 0, 1, 2, 4, V));
    EXPECT_TRUE(PolygonTools::Snip(contour, 0, 1, 2, 3, V));
}

// The starting board of a 640 point wide window: 600 points square about (320, 643).
const CutBoard start = CutBoard::square({320, 643}, 300);
// The corners follow from the centre and half the side: 320 - 300 = 20 and 320 + 300 = 620 across,
// 643 - 300 = 343 and 643 + 300 = 943 up. Y grows upwards.
const Vec2 lowerLeft{20, 343}, upperLeft{20, 943}, upperRight{620, 943}, lowerRight{620, 343};
const Vec2 centre{320, 643};

TEST(CutBoard, SplitsAlongTheCutAndKeepsThePieceWithTheBall) {
    struct Case {
        const char* name;
        CutBoard board;
        CutDirection direction;
        Vec2 at;
        Vec2 ball;
        Points kept;
    };
    // The kept pieces are listed clockwise like the starting board. For a downRight cut at the
    // centre the board loses or keeps the quarter right of x 320 and below y 643; the larger
    // remainder therefore has six corners, with the cut's own corner at the centre.
    const Case cases[] = {
        {"up and down, ball on the left: the left half from the upper cut point",
         start,
         CutDirection::upDown,
         centre,
         {100, 500},
         {{320, 943}, {320, 343}, lowerLeft, upperLeft}},
        {"up and down, ball on the right: the right half from its lower left corner",
         start,
         CutDirection::upDown,
         centre,
         {500, 500},
         {{320, 343}, {320, 943}, upperRight, lowerRight}},
        {"left and right, ball below",
         start,
         CutDirection::leftRight,
         {300, 700},
         {500, 400},
         {lowerLeft, {20, 700}, {620, 700}, lowerRight}},
        {"down and right, ball elsewhere: the lower right quarter goes",
         start,
         CutDirection::downRight,
         centre,
         {100, 800},
         {{620, 643}, centre, {320, 343}, lowerLeft, upperLeft, upperRight}},
        {"down and right, ball in that quarter",
         start,
         CutDirection::downRight,
         centre,
         {500, 400},
         {{320, 343}, centre, {620, 643}, lowerRight}},
        {"up and right across one corner, ball in it: no corner twice",
         start,
         CutDirection::upRight,
         {520, 843},
         {580, 900},
         {{520, 843}, {520, 943}, upperRight, {620, 843}}},
        {"a ball on a side of the piece counts as outside it",
         start,
         CutDirection::upDown,
         centre,
         {100, 343},
         {{320, 343}, {320, 943}, upperRight, lowerRight}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A cut may find no side to end on, so the path has to be checked before it is
        // dereferenced.
        const std::optional<CutPath> path = row.board.getCutPoint(row.direction, row.at);
        ASSERT_TRUE(path);
        EXPECT_EQ(row.board.split(*path, row.ball).corners, row.kept);
    }
}

TEST(CutBoard, EachLineEndsOnTheNearestSideInItsDirection) {
    // A U: two towers on a base. From inside the left tower a line up meets its top, not the far one; a line down
    // from the base meets the bottom.
    const CutBoard u{{{0, 0}, {0, 300}, {100, 300}, {100, 100}, {200, 100}, {200, 300}, {300, 300}, {300, 0}}};
    // Side i runs from corner i to the next one. Side 1 is the left tower's top, from (0, 300) to
    // (100, 300), and side 7 closes the contour along the bottom, from (300, 0) back to (0, 0).
    const std::optional<CutPath> upDown = u.getCutPoint(CutDirection::upDown, {50, 200});
    ASSERT_TRUE(upDown);
    EXPECT_EQ(upDown->a, (Vec2{50, 300}));
    EXPECT_EQ(upDown->b, (Vec2{50, 0}));
    EXPECT_EQ(upDown->sideA, 1);
    EXPECT_EQ(upDown->sideB, 7);
    // Sideways from the base under the gap: the left line meets the outer left side, the right one the outer right.
    const std::optional<CutPath> across = u.getCutPoint(CutDirection::leftRight, {150, 50});
    ASSERT_TRUE(across);
    EXPECT_EQ(across->a, (Vec2{0, 50}));
    EXPECT_EQ(across->b, (Vec2{300, 50}));
    EXPECT_FALSE(across->corner);
    // From the left tower to the right, the nearest side is the tower's own.
    const std::optional<CutPath> corner = u.getCutPoint(CutDirection::downRight, {50, 200});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->b, (Vec2{100, 200}));
    EXPECT_EQ(corner->corner, (Vec2{50, 200}));
    EXPECT_FALSE(u.getCutPoint(CutDirection::upDown, {400, 50})) << "outside, no side above";
}

TEST(CutBoard, InsideIsStrictlyInside) {
    const CutBoard l{{{0, 0}, {0, 200}, {100, 200}, {100, 100}, {200, 100}, {200, 0}}};
    struct Case {
        Vec2 point;
        bool inside;
    };
    // Points on a side or a corner count as outside. (50, 100) and (-10, 100) are level with the
    // side from (100, 100) to (200, 100), the awkward height for a test that scans sideways, and
    // must still come out inside and outside.
    const Case cases[] = {
        {{50, 50}, true},    {{150, 50}, true},   {{50, 150}, true}, {{150, 150}, false}, {{0, 50}, false},
        {{100, 150}, false}, {{150, 100}, false}, {{50, 100}, true}, {{250, 50}, false},  {{50, 0}, false},
        {{-10, 100}, false}, {{50, 200}, false},  {{0, 0}, false},   {{199, 1}, true},
    };
    for (const Case& row : cases)
        EXPECT_EQ(l.isInPolygon(row.point), row.inside) << row.point.x << ", " << row.point.y;
}

TEST(CutBoard, TheOutlineOfABoardLeftWithStraightCornersIsFilledWhole) {
    // An L whose sides carry the points of earlier cuts, one of them twice.
    const CutBoard l{{{197, 343},
                      {197, 943},
                      {441, 943},
                      {441, 820},
                      {441, 820},
                      {441, 460},
                      {380, 460},
                      {290, 460},
                      {290, 400},
                      {290, 343},
                      {250, 343}}};
    // The outline drops the repeated (441, 820) and the points lying in line between their
    // neighbours, such as (380, 460) and (250, 343), which takes eleven points down to six. The
    // area must not change by it.
    const Points outline = l.outline();
    EXPECT_EQ(outline, (Points{{197, 343}, {197, 943}, {441, 943}, {441, 460}, {290, 460}, {290, 343}}));
    Points triangles;
    EXPECT_TRUE(PolygonTools::Process(outline, triangles));
    float covered = 0;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        covered += PolygonTools::Area({triangles[t], triangles[t + 1], triangles[t + 2]});
    EXPECT_FLOAT_EQ(covered, l.area());
}

TEST(CutBoard, AreaAndTheFitBetweenLevels) {
    EXPECT_FLOAT_EQ(start.area(), 360000);
    EXPECT_EQ(CutBoard{}.area(), 0);
    // A 300 by 600 remainder becomes 302 by 604 about the board's centre.
    const CutBoard half{{{20, 343}, {20, 943}, {320, 943}, {320, 343}}};
    // The longer side sets the scale: 604 / 600 turns the width of 300 into 302. The middle of the
    // piece, (170, 643), moves to the given centre, so its lower left corner lands at 320 - 151 =
    // 169 and 643 - 302 = 341.
    const CutBoard::Fit fit = half.fitTo(centre, 604);
    const auto expectAt = [&](Vec2 from, Vec2 to) {
        EXPECT_NEAR(fit(from).x, to.x, 1e-3);
        EXPECT_NEAR(fit(from).y, to.y, 1e-3);
    };
    expectAt({20, 343}, {169, 341});
    expectAt({320, 943}, {471, 945});
    expectAt({170, 643}, centre);
}

TEST(CutBoard, ALineMeetsTheBallAlongItsLengthAndWithinItsReach) {
    // The reach is exclusive: a ball 19 points beside the line meets it, one 20 points away does
    // not. The margin lengthens the line past its head, so with a head at x 200 and a margin of 10
    // a ball at x 210 still meets it.
    struct Case {
        const char* name;
        Vec2 head, ball;
        float margin;
        bool meets;
    };
    // From (100, 100), 20 points of reach.
    const Case cases[] = {
        {"beside a level line", {200, 100}, {150, 119}, 0, true},
        {"out of its reach", {200, 100}, {150, 120}, 0, false},
        {"beyond its head", {200, 100}, {201, 100}, 0, false},
        {"beyond its head, within the margin", {200, 100}, {210, 100}, 10, true},
        {"behind its start", {200, 100}, {99, 100}, 0, false},
        {"beside an upright line going down", {100, 0}, {85, 50}, 0, true},
        {"level with an upright line, but off it", {100, 0}, {150, 100}, 0, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CutPath::meets({100, 100}, row.head, row.ball, 20, row.margin), row.meets);
    }
}

TEST(CutBoard, ABallBouncesOffTheSidesItMeetsAndNotOffThoseItLeaves) {
    // Towards the left side of the start, 60 points a second across and 30 down.
    const Points path = start.ballPath({44, 643}, {-60, -30}, 1, 20, 2);
    ASSERT_GE(path.size(), 60);
    EXPECT_FLOAT_EQ(path[0].x, 43);
    // The ball turns once it is 22 points from the side at x 20, and keeps its fall.
    EXPECT_GT(path.back().x, path[10].x);
    EXPECT_LT(path.back().y, path[10].y);
    EXPECT_TRUE(std::ranges::all_of(path, [](Vec2 at) { return at.x >= 41; }));
}

} // namespace
} // namespace nivaro
