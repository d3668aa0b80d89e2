/*
 * Steps a scene frame by frame and checks the path of each motion: shakes, a circling move, frame
 * animation and a fading streak. Expected values follow from the duration and size given to the
 * motion at 60 frames a second, with a few frames to spare at the end so that rounding cannot
 * leave it unfinished.
 */
#include "engine/draw/FrameCache.h"
#include "game/shell/CircleTo.h"
#include "game/shell/FrameAction.h"
#include "game/shell/MotionStreak_N.h"
#include "game/shell/Shake.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace nivaro {
namespace {

using testing::ElementsAre;

class MotionTest : public Stage {
protected:
    static constexpr Vec2 home{100, 200};

    /// The furthest that the node strays from home on each axis.
    static Vec2 reachOver(int frames, const Node& node) {
        Vec2 reach;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            reach = {std::max(reach.x, std::abs(node.x() - home.x)), std::max(reach.y, std::abs(node.y() - home.y))};
        }
        return reach;
    }

    static std::vector<int> alphas(const MotionStreak_N& streak) {
        std::vector<int> found;
        for (std::size_t i = 0; i < streak.vertices().size(); i += 2)
            found.push_back(streak.vertices()[i].color.a);
        return found;
    }

    Node& node = scene().add<Node>({.at = home});
};

TEST_F(MotionTest, AShakeSwellsAndAFallOffShakeDiesDownAndBothEndAtHome) {
    node.run(Shake::createWithStrength(2, 40, 0));
    // The reach grows with time: 30 of 120 frames allow a quarter of 40, which is 10. The next 95
    // frames run past the end, so the node must be home again.
    EXPECT_LE(reachOver(30, node).x, 10);
    const Vec2 late = reachOver(95, node);
    EXPECT_THAT(late.x, testing::AllOf(testing::Gt(25), testing::Le(40)));
    EXPECT_EQ(late.y, 0);
    EXPECT_EQ(node.position(), home);

    node.run(FallOffShake::create(2, 40));
    EXPECT_GT(reachOver(91, node).y, 25);
    // After 91 frames 29 remain, and 40 * 29 / 120 is just under 10.
    EXPECT_LE(reachOver(35, node).y, 10);
    EXPECT_EQ(node.position(), home);
}

TEST_F(MotionTest, CirclingGoesClockwiseAndFacesTheWayAhead) {
    // The node starts 100 points above the centre, so a quarter turn clockwise brings it to the
    // right of the centre, heading down.
    node.run(CircleTo::create(1, {100, 100}, 90));
    step(62);
    EXPECT_LT(node.position().distanceTo({200, 100}), 0.001);
    EXPECT_NEAR(node.rotation(), 90, 1);

    node.run(CircleTo::create(0.1f, {100, 100}, 0));
    step(10);
    EXPECT_NEAR(node.rotation(), 90, 1);
}

TEST_F(MotionTest, FramesPlayOnceOrInALoopUntilTheIdlePicture) {
    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    auto& sprite = scene().add<FrameAction>();
    sprite.addFrameActor("bangzhu_", 2);
    int ends = 0;
    const auto countEnd = [&] { ++ends; };

    sprite.play("bangzhu_", 0.1f, true, countEnd);
    // Neither an unknown name nor a missing idle picture may stop the loop that is running.
    sprite.play("unknown", 0.1f, false, countEnd);
    sprite.playDefaultAnimate();
    std::vector<std::string> shown;
    // Each picture lasts 0.1 s, or 6 frames; starting at frame 3 samples each one in its middle.
    for (step(3); shown.size() < 3; step(6))
        shown.push_back(sprite.shownPicture());
    EXPECT_THAT(shown, ElementsAre("bangzhu_1.png", "bangzhu_2.png", "bangzhu_1.png"));
    EXPECT_EQ(ends, 0);

    sprite.playAnimate("bangzhu_", false, countEnd);
    step(60);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite.shownPicture(), "bangzhu_2.png");

    sprite.playAnimate("bangzhu_", true);
    sprite.setDefaultAnimate("bangzhu_", 1);
    sprite.playDefaultAnimate();
    step(9);
    EXPECT_EQ(sprite.shownPicture(), "bangzhu_1.png");
}

TEST_F(MotionTest, AStreakFollowsItsNodeAndFadesWhenItRests) {
    auto& streak = scene().add<MotionStreak_N>({}, 0.2f, MotionStreak_N::automaticSegment, 40, colors::red, "icon.png");
    step(3);
    EXPECT_THAT(alphas(streak), testing::IsEmpty());

    // The move to 27 is shorter than a fifth of the stroke.
    for (const int x : {10, 20, 27, 30, 40}) {
        streak.setPosition({x, 100});
        step();
    }
    // Five moves leave four points. Alpha rises by place, from 255 * 1 / 4 = 63 at the tail up to
    // 255 at the node.
    ASSERT_THAT(alphas(streak), ElementsAre(63, 127, 191, 255));
    EXPECT_EQ(streak.toWorld(streak.vertices().front().at), Vec2(10, 120));
    EXPECT_EQ(streak.toWorld(streak.vertices().back().at), Vec2(40, 80));

    // Points live 0.2 s, or 12 frames; after 14 at rest just one is left.
    step(14);
    EXPECT_EQ(alphas(streak).size(), 1u);
}

} // namespace
} // namespace nivaro
