#include "game/modes/action/stage3d/ModeGeometry134.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Sprite3D.h"
#include "engine/scene/Director.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Road = ModeGeometry134;

/// Draws nothing, by a command of its own, which has the frame drawn with depth and stencil.
class WithDepth final : public Node {
    void draw(DrawList& list, const Matrix&) override {
        list.custom([](const Matrix&) {});
    }
};

class RotatingRoad : public MixTest {
protected:
    const Road& open() {
        bootOnce();
        const auto& game = openGame<Road>(300018);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST_F(RotatingRoad, NothingButTheSkyMovesBeforeTheFirstTouch) {
    const auto& game = open();
    step(60);
    EXPECT_EQ(game.ball().position3D(), Vec3(0, 6, 60));
    EXPECT_EQ(game.world().rotation3D(), Vec3());
    EXPECT_EQ(game.roadIcons().front()->positionZ(), 80) << "the first row stands at 80";
    EXPECT_EQ(game.pillars().front()->positionZ(), -50);
    EXPECT_EQ(game.score, 0);
}

TEST_F(RotatingRoad, HoldingAHalfSteersAndTiltsThatWayAndLettingGoStraightensIt) {
    const auto& game = open();
    fingerDown({500, 300});
    // A second finger on the other half does not change the way: the first of the event steers.
    fingerDown({100, 300}, 1);
    step(30);
    EXPECT_EQ(game.steering(), Road::right);
    EXPECT_NEAR(game.ball().x(), 40 * 29 / 60.0f, 1);
    EXPECT_FLOAT_EQ(game.ball().rotation3D().z, 20) << "the tilt stops at 20 degrees";
    EXPECT_NEAR(game.ball().positionZ(), 60 - 100 * 29 / 60.0f, 2);
    fingerUp({500, 300});
    fingerUp({100, 300}, 1);
    step(6);
    const float x = game.ball().x();
    EXPECT_NEAR(game.ball().rotation3D().z, 20 - 90 * 5 / 60.0f, 1.6f);
    step(30);
    EXPECT_EQ(game.ball().x(), x) << "the sideways motion stops at once";
    EXPECT_EQ(game.ball().rotation3D().z, 0);
    EXPECT_LT(game.world().rotation3D().x, 0) << "the world turns once the run has started";
    EXPECT_FLOAT_EQ(game.worldCamera().positionZ() - game.ball().positionZ(), 15);
}

TEST_F(RotatingRoad, RowsBehindTheBallGiveWayToRowsAheadOnItsLine) {
    const auto& game = open();
    fingerDown({100, 300});
    step(240);
    fingerUp({100, 300});
    step(360);
    // Ten seconds take the ball 1000 ahead: rows went and came, as many as ever.
    EXPECT_EQ(game.roadIcons().size(), 35u);
    EXPECT_EQ(game.pillars().size(), 50u);
    const float ball = game.ball().positionZ();
    EXPECT_LT(game.roadIcons().front()->positionZ() - ball, 70 + 1);
    EXPECT_LT(game.pillars().back()->positionZ(), ball);
    // The newest rows follow the ball's x, which went left.
    EXPECT_LT(game.ball().x(), -100);
    EXPECT_FLOAT_EQ(game.pillars().back()->x() - 200, game.ball().x());
    EXPECT_FLOAT_EQ(game.roadIcons().back()->x() - 300, static_cast<int>(game.ball().x()) / 50 * 50 - 120.0f);
}

TEST_F(RotatingRoad, TheFloorPillarsAndBallShowTheirPicturesWithoutReadingThemAsIfSampled) {
    const auto& game = open();
    fingerDown({500, 300});
    step(90);
    std::vector<Sprite3D*> models;
    for (Node* child : game.world().children())
        if (auto* model = dynamic_cast<Sprite3D*>(child); model && model->shader())
            models.push_back(model);
    // The floor, the ball and fifty pillars.
    ASSERT_EQ(models.size(), 52u);
    const Image drawn = renderer().screenshot();
    for (Sprite3D* model : models)
        model->setShader(nullptr);
    const Image sampled = renderer().screenshot();
    ASSERT_EQ(drawn.size(), sampled.size());
    int off = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const Color one = drawn.at(x, y), other = sampled.at(x, y);
            off += std::abs(one.r - other.r) > 1 || std::abs(one.g - other.g) > 1 || std::abs(one.b - other.b) > 1;
        }
    // The rims and the slices' edges too.
    EXPECT_EQ(off, 0);
}

TEST_F(RotatingRoad, DrawnBackToFrontItShowsWhatADepthBufferWouldAlsoWhereTheBallMeetsAPillar) {
    const auto& game = open();
    // Six to the side of a pillar of each row, the ball runs into it, and then the pillar passes beside the camera
    // over the ball.
    fingerDown({500, 300});
    step(10);
    fingerUp({500, 300});
    const auto models = [&] {
        std::vector<Sprite3D*> found;
        for (Node* child : game.world().children())
            if (auto* model = dynamic_cast<Sprite3D*>(child))
                found.push_back(model);
        return found;
    };
    // Both pictures are drawn with a depth buffer beside them: without one, software GL rasterises an edge pixel here
    // and there otherwise, with or without the test.
    director().runningScene()->add<WithDepth>();
    int frames = 0;
    for (const int frame : {30, 58, 62, 63, 64, 66, 90, 120, 200}) {
        step(frame - frames);
        frames = frame;
        const Image drawn = renderer().screenshot();
        for (Sprite3D* model : models())
            model->setDepthUsed(true);
        const Image tested = renderer().screenshot();
        ASSERT_EQ(drawn.size(), tested.size());
        int off = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const Color one = drawn.at(x, y), other = tested.at(x, y);
                off += std::abs(one.r - other.r) > 1 || std::abs(one.g - other.g) > 1 || std::abs(one.b - other.b) > 1;
            }
        EXPECT_EQ(off, 0) << "at frame " << frame;
    }
}

} // namespace
} // namespace nivaro
