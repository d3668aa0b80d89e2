/*
 * Checks the ribbon that a MotionStreak leaves behind a moving node: when points are recorded,
 * where their edges lie, and how they fade and go. Each recorded point has two vertices, one for
 * either edge, so the vertex count is twice the number of points. Positions are set first and
 * recorded by the next update, which also ages the points already there.
 */
#include "engine/draw/MotionStreak.h"

#include "tests/support/Canvas.h"

#include <cmath>

namespace nivaro {
namespace {

using Streaks = Canvas;

// Takes one alpha for each pair of vertices, so the size of the result is also the number of
// points.
std::vector<int> alphas(const MotionStreak& streak) {
    std::vector<int> found;
    for (std::size_t i = 0; i < streak.vertices().size(); i += 2)
        found.push_back(streak.vertices()[i].color.a);
    return found;
}

/// Moves the streak through these places, recording each at once.
void moveThrough(MotionStreak& streak, std::initializer_list<Vec2> places) {
    for (const Vec2 place : places) {
        streak.setPosition(place);
        // No time passes, so a point is recorded without fading the earlier ones.
        streak.update(0);
    }
}

TEST_F(Streaks, RecordFromTheFirstMoveOnAndKeepTheirPointsApart) {
    auto& streak = scene().add<MotionStreak>({}, 0.2f, 2, 10, red, TexturePtr());
    step(3);
    EXPECT_FALSE(streak.isStartingPositionInitialized());
    EXPECT_TRUE(streak.vertices().empty());

    // (11, 100) is too near the first point, and (NaN, 0) is no place at all.
    moveThrough(streak, {{10, 100}, {11, 100}, {NAN, 0}, {INFINITY, 100}, {20, 100}});
    EXPECT_TRUE(streak.isStartingPositionInitialized());
    ASSERT_EQ(streak.vertices().size(), 4u);
    EXPECT_EQ(streak.vertices()[0].at, Vec2(10, 105));
    EXPECT_EQ(streak.vertices()[3].at, Vec2(20, 95));
    EXPECT_EQ(streak.vertices()[3].color, red);

    // At most 0.2 s x 60 + 2 points.
    for (int x = 30; x < 400; x += 10)
        moveThrough(streak, {{x, 100}});
    // Nothing has faded, so of the 39 points recorded the limit alone leaves 14.
    EXPECT_EQ(alphas(streak).size(), 14u);

    streak.reset();
    // With the flag cleared, the resting node records nothing until it is moved again.
    streak.setStartingPositionInitialized(false);
    step();
    EXPECT_TRUE(streak.vertices().empty());
    moveThrough(streak, {{0, 0}});
    EXPECT_EQ(streak.vertices().size(), 2u);
}

TEST_F(Streaks, FastModePlacesOnlyTheNewEdgeAndOtherwiseTheBendIsShared) {
    const float bend = 5 / std::sqrt(2.0f);
    // The path turns from right to up at (20, 100). Fast mode keeps the edge square to the first
    // stretch, 5 above it; otherwise the edge lies along the normal halfway between both
    // directions, at about (16.5, 103.5).
    for (const auto& [fast, corner] : {std::pair{true, Vec2{20, 105}}, {false, Vec2{20 - bend, 100 + bend}}}) {
        auto& streak = scene().add<MotionStreak>({}, 1, 2, 10, white, TexturePtr());
        streak.setFastMode(fast);
        moveThrough(streak, {{10, 100}, {20, 100}, {20, 110}});
        ASSERT_EQ(streak.vertices().size(), 6u);
        EXPECT_LT(streak.vertices()[2].at.distanceTo(corner), 1e-4) << fast;
        EXPECT_EQ(streak.vertices()[4].at, Vec2(15, 110)) << fast;
        streak.remove();
    }
}

TEST_F(Streaks, PointsFadeTakeTheirColourWhenLaidAndVanishWhenTheNodeRests) {
    auto& streak = scene().add<MotionStreak>({}, 0.2f, MotionStreak::automaticSegment, 40, red, TexturePtr());
    // The move to 27 is shorter than a fifth of the stroke.
    for (const int x : {10, 20, 27, 30}) {
        streak.setPosition({x, 100});
        step();
    }
    // A life of 0.2 s is 12 steps. The point at 10 has aged by 3 of them, 255 x 9 / 12 = 191, and
    // the one at 20 by 2, 255 x 10 / 12 = 212. A fifth of 40 is 8, so the move of 7 left no point.
    EXPECT_EQ(alphas(streak), (std::vector{191, 212, 255}));
    streak.setColor(green);
    moveThrough(streak, {{40, 100}});
    EXPECT_EQ(streak.vertices().back().color, green);
    EXPECT_EQ(streak.vertices().front().color.withAlpha(255), red);
    streak.tintWithColor(blue);
    // Tinting recolours the points already laid but keeps how far each has faded.
    EXPECT_EQ(streak.vertices().front().color, blue.withAlpha(191));

    // The points at 30 and 40 are then 11 steps old, one short of their end.
    step(11);
    EXPECT_EQ(alphas(streak).size(), 2u);
    // Once all have faded, the node's resting place is the one point, and one point draws nothing.
    step(2);
    EXPECT_EQ(alphas(streak).size(), 1u);
}

TEST_F(Streaks, ARibbonTurnsAndScalesWithItsParent) {
    auto& layer = scene().add<Node>({.at = {100, 100}, .scale = 2, .rotation = 180});
    auto& streak = layer.add<MotionStreak>({}, 1, 2, 10, white, TexturePtr());
    for (int x = 0; x <= 40; x += 4) {
        streak.setPosition({x, 0});
        step();
    }
    // From (100, 100) to (20, 100), 20 points wide.
    EXPECT_GT(pixel(50, 100).r, 200);
    // The parent doubles the half width of 5 to 10, so the ribbon covers 90 to 110: 108 is inside
    // and 112 outside.
    EXPECT_GT(pixel(50, 108).r, 200);
    EXPECT_EQ(pixel(50, 112), black);
    EXPECT_EQ(pixel(150, 100), black);
    streak.reset();
    EXPECT_EQ(pixel(50, 100), black);
}

} // namespace
} // namespace nivaro
