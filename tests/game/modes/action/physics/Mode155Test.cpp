/*
 * Checks a game of throwing a ball from basket to basket. The rules cover the pay for clean
 * catches, the place and extras of each new basket, and the dotted preview of a throw. Random
 * placements are checked against ranges over many draws, and a final throw on a real board shows
 * that a miss before the first point costs nothing.
 */
#include "game/modes/action/physics/Mode155.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/CleanCatch.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

TEST(BasketThrowRules, CleanCatchesInARowPayMoreAndATouchedRimEndsTheRun) {
    struct Case {
        bool clean;
        int runBefore, points, runAfter;
    };
    // A clean catch pays the run before it plus 2 and lengthens the run; a touched rim pays 1 and
    // resets it, however long it was.
    const Case cases[] = {{true, 0, 2, 1}, {true, 1, 3, 2}, {true, 2, 4, 3}, {true, 3, 5, 4}, {false, 3, 1, 0}};
    for (const Case& c : cases) {
        const CleanCatch paid = CleanCatch::after(c.clean, c.runBefore);
        EXPECT_EQ(paid.points, c.points) << c.clean << " " << c.runBefore;
        EXPECT_EQ(paid.run, c.runAfter);
    }
}

TEST(BasketThrowRules, BasketsAlternateSidesAndGrowTheirGapsAndTricks) {
    seedRandom(3);
    using enum Mode155::Placement::Extra;
    // The first three baskets are fixed: the side is mirrored, the height grows by 200 and there
    // is no extra.
    for (int count = 1; count <= 3; ++count) {
        const auto placed = Mode155::placeBasket(count, {140, 500});
        EXPECT_EQ(placed.at, (Vec2{-140, 700}));
        EXPECT_EQ(placed.extra, none);
        EXPECT_EQ(Mode155::placeBasket(count, {-140, 500}).at, (Vec2{140, 700}));
    }
    for (int draw = 0; draw < 200; ++draw) {
        const auto left = Mode155::placeBasket(4 + draw % 5, {100, 0});
        EXPECT_GE(left.at.x, -160);
        EXPECT_LE(left.at.x, -60);
        EXPECT_EQ(left.at.y, 200);
        // Counts from 18 on may bring movers. A vertical one always starts 350 up and a horizontal
        // one 250 up, while other baskets fall anywhere from 200 to 350.
        const auto later = Mode155::placeBasket(18 + draw, {-100, 0});
        if (later.extra == verticalMover) {
            EXPECT_EQ(later.at.y, 350);
        } else if (later.extra == horizontalMover) {
            EXPECT_EQ(later.at, (Vec2{100, 250}));
        } else {
            EXPECT_TRUE(later.at.y >= 200 && later.at.y <= 350);
        }
        if (later.extra == tilt) {
            EXPECT_TRUE(later.rotation >= -45 && later.rotation <= 0) << "a right basket opens toward the middle";
        }
        // Counts 9 to 12 may tilt but not move. A left basket turns between 0 and 45, the mirror
        // image of a right one.
        const auto middle = Mode155::placeBasket(9 + draw % 4, {100, 0});
        EXPECT_TRUE(middle.extra == none || middle.extra == tilt);
        if (middle.extra == tilt) {
            EXPECT_TRUE(middle.rotation >= 0 && middle.rotation <= 45);
        }
    }
}

TEST(BasketThrowRules, ThePreviewFollowsItsOwnTimesAndFoldsAtTheWalls) {
    const auto dots = Mode155::previewDots({0, 0}, {100, 1000});
    // The gaps between dots shrink by 0.01 each time, from 0.195 down to 0.115.
    const double times[] = {0, 0.195, 0.38, 0.555, 0.72, 0.875, 1.02, 1.155, 1.28, 1.395};
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(dots[i].x, 100 * times[i], 0.01) << i;
        EXPECT_NEAR(dots[i].y, 1000 * times[i] - 125 * times[i] * times[i], 0.05) << i;
    }
    const auto folded = Mode155::previewDots({300, 0}, {100, 0});
    // The last dot would stand at 300 + 139.5 = 439.5; mirrored at 320 it lands at 200.5.
    EXPECT_NEAR(folded[9].x, 640 - (300 + 139.5), 0.01) << "drawn mirrored back inside the line at 320";
    EXPECT_NEAR(Mode155::previewDots({-300, 0}, {-100, 0})[9].x, -640 + 439.5, 0.01);
}

class BasketThrow : public TileBot {};

TEST_F(BasketThrow, AMissBeforeAnyScoreDropsTheBallBackIntoTheFirstBasket) {
    auto& game = openBoard<Mode155>(300029);
    stepUntil([&] { return game.isAiming() && game.ballSprite().actionCount() == 0; });
    const Node* first = game.hoops().front();
    // Low and wide, toward the far wall: the ball passes under the basket above and leaves the window.
    drag({320, 600}, {320 - 120 * 0.866f, 600 - 120 * 0.5f}, 2);
    // Waits for the flight to end before waiting for the next aim, so that the aim seen is the one
    // after the miss.
    stepUntil([&] { return !game.isFlying() || game.isOverNow(); }, 10);
    stepUntil([&] { return game.isAiming(); }, 10);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.isOverNow());
    EXPECT_EQ(game.hoops().front(), first);
    EXPECT_EQ(game.ballSprite().parent(), first) << "seated again in the first basket";
}

} // namespace
} // namespace nivaro
