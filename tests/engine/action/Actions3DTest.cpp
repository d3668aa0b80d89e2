/*
 * Checks actions that move, turn and stretch a node in three dimensions. Each test sets the node's
 * start, runs actions and steps whole frames of a sixtieth of a second. An action's first step
 * shows its start, so one of 0.1 seconds needs seven steps to end.
 */
#include "engine/action/Actions3D.h"
#include "engine/action/Actions.h"
#include "tests/support/Stage.h"

namespace nivaro {
namespace {

struct Actions3DTest : Stage {
    Node& node = scene().add<Node>();
};

TEST_F(Actions3DTest, MovesInDepthStackWithFlatMovesAndWithWhatCodeSets) {
    node.setPosition3D({0.1f, 0, 50});
    for (int row = 0; row < 40; ++row) {
        // A move lasts nine frames and the next starts after one to five, so several overlap.
        // Forty of them add up to -100 in height and 70 in depth, from 50 to 120.
        node.run(act::sineOut(act::moveBy(0.15f, Vec3{0, -2.5f, 1.75f})));
        step(1 + row % 5);
    }
    step(10);
    EXPECT_EQ(node.position3D(), Vec3(0.1f, -100, 120));
    node.run(act::moveBy(0.2f, Vec2{5, 0}));
    node.run(act::moveTo(0.3f, Vec3{20, 0, 0}));
    step(6);
    node.setPositionZ(node.positionZ() + 1000);
    step(30);
    // The move to a point is its distance at the start, so code's shift and the flat move are kept.
    EXPECT_EQ(node.position(), Vec2(25, 0));
    EXPECT_NEAR(node.positionZ(), 1000, 1e-3);
}

TEST_F(Actions3DTest, AMoveInDepthGoesBackAndAMoveToAPointDoesNot) {
    node.setPosition3D({1, 2, 3});
    node.run(act::thereAndBack(act::moveBy(0.1f, Vec3{4, 5, -6})));
    // Still under way here: there and back take twelve frames, and thirteen steps end them.
    step(3);
    EXPECT_NE(node.position3D(), Vec3(1, 2, 3));
    step(10);
    EXPECT_EQ(node.position3D(), Vec3(1, 2, 3));
    // A move to a point has no reverse of its own, as its distance is not known until it starts.
    EXPECT_FALSE(act::moveTo(1, Vec3{}).reversed());
}

TEST_F(Actions3DTest, TurnsAndStretchesStartFromWhereTheNodeIsAndEndOnTheMark) {
    node.setRotation3D({0, 45, 10});
    node.setScale(3, 2, 3);
    node.run(act::rotateBy(0.5f, Vec3{360, 0, -90}));
    node.run(
        act::sequence(act::scaleTo(0.1f, 3, 2.1f, 3), act::scaleTo(0.1f, 3, 1.9f, 3), act::scaleTo(0.1f, 3, 2, 4)));
    // Sixteen steps are 15 of 30 frames, so half the turn is done: 180 about x, and 10 - 45 = -35
    // about z, which is what rotation() answers.
    step(16);
    EXPECT_EQ(node.rotation3D().y, 45);
    EXPECT_NEAR(node.rotation3D().x, 180, 1e-3);
    EXPECT_NEAR(node.rotation(), -35, 1e-3);
    step(15);
    EXPECT_EQ(node.rotation3D(), Vec3(360, 45, -80));
    EXPECT_EQ(node.scaleX(), 3);
    EXPECT_EQ(node.scaleY(), 2);
    EXPECT_EQ(node.scaleZ(), 4);

    node.run(act::thereAndBack(act::rotateBy(0.1f, Vec3{10, 20, 30})));
    step(20);
    EXPECT_EQ(node.rotation3D(), Vec3(360, 45, -80));
}

TEST_F(Actions3DTest, AScaleOfOneNumberStretchesInDepthTooAndOneOfTwoDoesNot) {
    node.setScale(2);
    // Depth goes from 2 to 0.5 with the single number, then times 4 to 2. The pair 3, 5 sets only
    // width and height and leaves depth at 2.
    node.run(act::sequence(act::scaleTo(0.1f, 0.5f), act::scaleBy(0.1f, 4), act::scaleTo(0.1f, 3, 5)));
    step(7);
    EXPECT_EQ(node.scaleZ(), 0.5f);
    step(6);
    EXPECT_EQ(node.scaleZ(), 2);
    step(6);
    EXPECT_EQ(node.scaleX(), 3);
    EXPECT_EQ(node.scaleY(), 5);
    EXPECT_EQ(node.scaleZ(), 2);

    node.run(act::thereAndBack(act::scaleBy(0.1f, 2, 4, 0.5f)));
    step(20);
    EXPECT_EQ(node.scaleX(), 3);
    EXPECT_EQ(node.scaleY(), 5);
    EXPECT_EQ(node.scaleZ(), 2);
}

} // namespace
} // namespace nivaro
