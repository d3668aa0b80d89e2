/*
 * Checks a game in which a ball climbs through turning shapes and may pass only the parts of its
 * own colour. The rules for diamonds, spacing and the places of the points are tried as plain
 * functions. Shapes are then built on their own to see how they turn, and last the field is
 * played. Colours are the numbers 1 to 4 throughout, carried by the points of a shape and by the
 * tag of the ball.
 */
#include "game/modes/action/flight/Mode93.h"

#include "apps/drive/Inspection.h"
#include "engine/draw/Sprite.h"
#include "game/modes/action/flight/RovudUduderLayer.h"
#include "tests/support/MixTest.h"

#include <map>

namespace nivaro {
namespace {

using enum ShapeKind;

TEST(ColourSwitchRules, DiamondsAreAThirdOfTheScoreFromOneToAHundred) {
    // Plain division by 3 does not fit: 303 / 3 is 101, which the cap would make 100, yet 99 is
    // expected. A factor of 0.33 with the fraction dropped fits every row: 303 gives 99.99 and so
    // 99, 304 gives 100.32 and so 100. A result of 0 is raised to 1.
    for (const auto& [points, diamonds] :
         {std::pair{0, 1}, {3, 1}, {7, 2}, {10, 3}, {100, 33}, {303, 99}, {304, 100}, {1000, 100}})
        EXPECT_EQ(switchDiamonds(points), diamonds) << points;
}

TEST(ColourSwitchRules, ShapesStandByWhatCameBefore) {
    struct Case {
        ShapeKind previous, next;
        ShapeSpacing spacing;
    };
    // Both shapes matter, not just the next one: a double cross stands 525 above a circular shape
    // but 550 above a circle cross.
    for (const Case& c : std::initializer_list<Case>{
             {RovudUduderSquare, RovudUduderCircular, {550, 550, 275}},
             {RovudUduderThreeCircle, RovudUduderRing, {600, 600, 275}},
             {RovudUduderCross, RovudUduderFourAngle, {600, 600, 300}},
             {RovudUduderCircleCross, RovudUduderCross, {600, 715, 275}},
             {RovudUduderThreeCircle, RovudUduderOuterCircle, {600, 786, 275}},
             {RovudUduderCircular, RovudUduderDoubleCross, {525, 625, 225}},
             {RovudUduderCircleCross, RovudUduderDoubleCross, {550, 650, 225}},
             {RovudUduderCross, RovudUduderCircleCross, {725, 815, 375}},
             {RovudUduderDoubleCircle, RovudUduderThreeCircle, {700, 690, 365}},
             {RovudUduderRing, RovudUduderCircleCross, {625, 730, 355}},
         }) {
        const ShapeSpacing got = spacingAfter(c.previous, c.next);
        EXPECT_EQ(std::tuple(got.rise, got.coinRise, got.changerDrop),
                  std::tuple(c.spacing.rise, c.spacing.coinRise, c.spacing.changerDrop))
            << static_cast<int>(c.previous) << " then " << static_cast<int>(c.next);
    }
}

/// The colour of the point at that place, 0 for none.
int colourAt(const std::vector<PointSpot>& spots, Vec2 at) {
    // The places come from sines and cosines, so a small distance is allowed instead of equality.
    const auto spot = std::ranges::find_if(spots, [&](const PointSpot& s) { return s.at.distanceTo(at) < 0.01f; });
    return spot == spots.end() ? 0 : spot->colour;
}

TEST(ColourSwitchRules, PointsFollowTheirPicturesColourByColour) {
    struct Case {
        PointPattern pattern;
        Size picture, point;
        std::size_t count;
        std::vector<std::pair<Vec2, int>> spots;
    };
    // The 36 points of the ring are 10 degrees apart and begin 5 degrees from straight up, so that
    // each quarter holds nine. Their radius is (210 - 10) / 2 = 100 round the middle at 105.
    const float sin5 = std::sin(5 * std::numbers::pi_v<float> / 180),
                cos5 = std::cos(5 * std::numbers::pi_v<float> / 180);
    for (const Case& c : std::initializer_list<Case>{
             // The first point of each quarter, clockwise from straight up.
             {PointPattern::ring,
              {210, 210},
              {10, 10},
              36,
              {{{105 + sin5 * 100, 105 + cos5 * 100}, 1},
               {{105 + cos5 * 100, 105 - sin5 * 100}, 2},
               {{105 - sin5 * 100, 105 - cos5 * 100}, 3},
               {{105 - cos5 * 100, 105 + sin5 * 100}, 4}}},
             {PointPattern::cross, {70, 70}, {10, 10}, 12, {{{35, 65}, 1}, {{65, 35}, 2}, {{35, 5}, 3}, {{5, 35}, 4}}},
             // The two lower corners and the stray point of the base beyond the right one.
             {PointPattern::triangle,
              {130, 10 + 120 * 0.8660254f},
              {10, 10},
              39,
              {{{5, 5}, 4}, {{125, 5}, 1}, {{135, 5}, 2}}},
             // Each side takes the corner it starts from.
             {PointPattern::square,
              {70, 70},
              {10, 10},
              24,
              {{{65, 65}, 1}, {{65, 5}, 2}, {{5, 5}, 3}, {{5, 65}, 4}, {{15, 65}, 1}}},
             {PointPattern::rhombus,
              {100, 60},
              {10, 10},
              24,
              {{{5 + 6 * 10 * 0.8191521f, 30 + 6 * 10 * 0.5735765f}, 1}, {{95, 30}, 2}, {{5, 30}, 4}}},
         }) {
        const std::vector<PointSpot> spots = pointLayout(c.pattern, c.picture, c.point);
        // The count catches a corner placed twice or left out. A square of 70 has room for 7
        // points along a side, but each side leaves its last corner to the next one, which makes 4
        // * 6 = 24.
        EXPECT_EQ(spots.size(), c.count);
        for (const auto& [at, colour] : c.spots)
            EXPECT_EQ(colourAt(spots, at), colour) << static_cast<int>(c.pattern) << " at " << at.x << ", " << at.y;
        std::map<int, int> perColour;
        for (const PointSpot& spot : spots)
            ++perColour[spot.colour];
        // The triangle has three sides and uses the colours 1, 2 and 4, the same ones it may be
        // passed by.
        EXPECT_EQ(perColour.size(), c.pattern == PointPattern::triangle ? 3u : 4u);
    }
}

class ColourSwitch : public MixTest {};

TEST_F(ColourSwitch, EachShapeTurnsAndPassesByItsOwnRule) {
    openGame<Mode93>(97950);
    std::map<ShapeKind, std::set<int>> passes;
    std::map<ShapeKind, std::set<float>> speeds;
    // The values are drawn at random, so many shapes are built and the distinct values collected.
    // Comparing whole sets fails on a value that should not occur and also on one that never came
    // up. If six speeds are equally likely, a given one is missing after 60 draws about twice in
    // 100000 runs.
    for (int draw = 0; draw < 60; ++draw)
        for (const ShapeKind kind : {RovudUduderTriangle, RovudUduderThreeCircle, RovudUduderOuterCircle,
                                     RovudUduderDoubleCross, RovudUduderCircleCross, RovudUduderSquare}) {
            RovudUduderShape shape(kind);
            shape.initWithData(1, 30);
            passes[kind].insert(shape.passColor);
            speeds[kind].insert(shape.rotateSpeed);
        }
    EXPECT_EQ(passes[RovudUduderTriangle], (std::set{1, 2, 4}));
    EXPECT_EQ(passes[RovudUduderCircleCross], (std::set{1, 2, 3, 4}));
    EXPECT_EQ(speeds[RovudUduderThreeCircle], (std::set{1.5f}));
    EXPECT_EQ(speeds[RovudUduderOuterCircle], (std::set{-2.5f, -2.0f, -1.5f}));
    EXPECT_EQ(speeds[RovudUduderDoubleCross], (std::set{-2.5f, -2.0f, -1.5f}));
    EXPECT_EQ(speeds[RovudUduderCircleCross], (std::set{1.5f, 2.0f, 2.5f}));
    EXPECT_EQ(speeds[RovudUduderSquare], (std::set{-2.5f, -2.0f, -1.5f, 1.5f, 2.0f, 2.5f}));

    // Direction 1 turns the cross by a negative speed, direction 0 by a positive one.
    for (const int direction : {0, 1}) {
        RovudUduderShape cross(RovudUduderCross);
        cross.initWithData(1, 54, direction);
        EXPECT_EQ(cross.rotateSpeed < 0, direction == 1);
    }

    // Two crosses, each with its own twelve points, set to the turn of their pass colour and turned by the frame.
    RovudUduderShape crosses(RovudUduderDoubleCross);
    crosses.initWithData(1, 30);
    ASSERT_EQ(crosses.getItemsList().size(), 24u);
    // The points are listed cross by cross, so the first and the last belong to different parents.
    const Node* left = crosses.getItemsList().front()->parent();
    const Node* right = crosses.getItemsList().back()->parent();
    EXPECT_NE(left, right);
    EXPECT_EQ(std::ranges::count(crosses.getItemsList(), left, &Node::parent), 12);
    // An even pass colour starts the cross a quarter turn on, an odd one starts it upright.
    const float start = crosses.passColor % 2 == 0 ? 90 : 0;
    EXPECT_EQ(left->rotation(), start);
    // Each call turns by one step whatever number it is given: 0 and 5 together make two steps,
    // not five. The two crosses turn in opposite ways.
    crosses.upData(0);
    crosses.upData(5);
    EXPECT_FLOAT_EQ(left->rotation(), start + 2 * crosses.rotateSpeed);
    EXPECT_FLOAT_EQ(right->rotation(), start - 2 * crosses.rotateSpeed);
}

TEST_F(ColourSwitch, TheFirstTapThrowsHigherAndAWrongColourKillsAtTheFirstPart) {
    auto& game = openGame<Mode93>(97950);
    const RovudUduderLayer& field = *game.field();
    const Sprite& ball = field.theBall();
    const float rest = ball.y();
    // Until the first tap the ball does not fall, however long it waits.
    step(30);
    EXPECT_EQ(ball.y(), rest);
    tap({320, 300});
    // The tap lasts two frames, and each takes 0.7 off the speed before the ball moves: 16.3 +
    // 15.6 = 31.9. The later tap starts from 11 and gives 10.3 + 9.6 = 19.9.
    EXPECT_NEAR(ball.y() - rest, 2 * 17 - 3 * 0.7f, 0.01f);
    // A throw of 17 is back at its start after about 48 frames, so 60 leave the ball at rest.
    step(60);
    // Before the first ring the ball lands where it started, and a tap sets its speed anew.
    EXPECT_EQ(ball.y(), rest);
    tap({320, 300});
    EXPECT_NEAR(ball.y() - rest, 2 * 11 - 3 * 0.7f, 0.01f);

    // A colour that no part has: the first point the ball meets ends the game, with a burst.
    const_cast<Sprite&>(ball).setTag(9);
    for (int taps = 0; taps < 100 && !field.isOver(); ++taps) {
        tap({320, 300});
        step(6);
    }
    ASSERT_TRUE(field.isOver());
    // The ball died no lower than 200 below the middle of the first shape, so it was the shape
    // that ended the run and not a fall.
    EXPECT_GT(ball.y(), game.field()->inPlay().front()->y() - 200);
    EXPECT_FALSE(ball.isVisible());
    EXPECT_EQ(std::ranges::count(pictures(), "image/RovudUduder/dian_ceshi.png"), 16);
    EXPECT_FALSE(continueIsOffered(1));
    EXPECT_EQ(awaitResult().score, 0);
}

TEST_F(ColourSwitch, CoinsAndChangersThatTheBallTookGoOnceTheyHaveScrolledOutOfTheWindow) {
    const auto& game = openGame<Mode93>(97950);
    auto& field = const_cast<RovudUduderLayer&>(*game.field());
    const auto takenOnes = [&] {
        // A coin or changer that was taken is only hidden at first. The class name leaves out
        // types derived from Sprite, which the cast alone would let through.
        return std::ranges::count_if(allNodes(&field), [](const Node* node) {
            return dynamic_cast<const Sprite*>(node) && className(*node) == "Sprite" && !node->isVisible();
        });
    };
    playTill(
        game, [&] { return game.score >= 60; }, 300);
    // Those of the shapes still on the window.
    EXPECT_LE(takenOnes(), 8);
}

} // namespace
} // namespace nivaro
