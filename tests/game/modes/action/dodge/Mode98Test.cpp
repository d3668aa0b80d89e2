/*
 * Checks the turret game through drags, its growing fire and the end of a shell's flight. The ball
 * moves by 1.2 times the finger's way, counted from where the touch began, and the tests divide by
 * 1.2 to put it on an exact spot. Shells are watched through handles, which turn false when the
 * sprite goes.
 */
#include "game/modes/action/dodge/Mode98.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class Turrets : public MixTest {
protected:
    const Mode98& open() {
        const auto& game = openGame<Mode98>(10088);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST_F(Turrets, TheFirstTouchScoresAndADragMovesTheBallFurtherUnlessItWouldNearAnEdge) {
    const Mode98& game = open();
    const Vec2 centre = game.ball().position();
    fingerDown({300, 300});
    step();
    EXPECT_EQ(game.score, 1);
    EXPECT_TRUE(game.shells().empty());
    fingerMove({400, 250});
    step();
    // The finger went 100 right and 50 down, so the ball is 120 right and 60 down from where it
    // began.
    EXPECT_LT(game.ball().position().distanceTo(centre + Vec2{120, -60}), 0.01f);
    // Within ten points of the right edge: the ball stays where the last move left it.
    fingerMove({300 + (windowSize().width - 5 - centre.x) / 1.2f, 300});
    step();
    EXPECT_LT(game.ball().position().distanceTo(centre + Vec2{120, -60}), 0.01f);
    fingerUp({300, 300});
    step();
    // A new touch drags from where the ball is now.
    fingerDown({100, 100});
    fingerMove({100, 150});
    step();
    EXPECT_LT(game.ball().position().distanceTo(centre + Vec2{120, 0}), 0.01f);
    fingerUp({100, 150});
}

TEST_F(Turrets, ASecondCannonJoinsAtSixAndTheShellsFlyFaster) {
    const Mode98& game = open();
    playTill(game, [&] { return game.score >= 5; });
    EXPECT_EQ(game.turretCount(), 1);
    EXPECT_EQ(game.shellSpeed(), 1000);
    EXPECT_EQ(game.fireInterval(), 1.1f);
    playTill(game, [&] { return game.score >= 6; });
    EXPECT_EQ(game.turretCount(), 2);
    // The division drops the remainder, so a score from 6 to 9 pays one diamond.
    EXPECT_EQ(lose(game).diamonds, game.score / 5);
}

TEST_F(Turrets, AShellIsSpentWhereItsFlightEndsEvenInsideTheWindow) {
    // On the tablet the upper left cannon's shells fly less far than the bottom right corner lies from it.
    useTablet();
    const Mode98& game = open();
    const Vec2 corner{750, 12};
    const Vec2 thumb{300, 300};
    fingerDown(thumb);
    step();
    fingerMove(thumb + (corner - game.ball().position()) / 1.2f);
    step();
    ASSERT_LT(game.ball().position().distanceTo(corner), 0.01f);
    // Two unit vectors with a dot product above 0.9999 differ by less than a degree, so this picks
    // a shell from the upper left cannon flying at the corner.
    const auto aimedAtCorner = [&] {
        return std::ranges::find_if(game.shells(), [&](const Mode98::Shell& shell) {
            return shell.velocity.normalized().dot((corner - Vec2{20, 816}).normalized()) > 0.9999f;
        });
    };
    stepUntil([&] { return aimedAtCorner() != game.shells().end(); }, 3);
    const Handle<Sprite> shell = aimedAtCorner()->sprite;
    Vec2 last;
    // The last place is noted in each frame while the sprite lives, since it cannot be asked once
    // the handle is false.
    stepUntil(
        [&] {
            if (shell)
                last = shell->position();
            return !shell;
        },
        2);
    EXPECT_TRUE(Rect(Vec2{}, windowSize()).contains(last));
    // So far from the ball, the shell ended by the length of its flight and not by a hit.
    EXPECT_GT(last.distanceTo(corner), 55);
    EXPECT_TRUE(std::ranges::all_of(game.shells(), [](const Mode98::Shell& flying) { return bool(flying.sprite); }));
    EXPECT_TRUE(game.isUnderWay());
    fingerUp(thumb);
}

} // namespace
} // namespace nivaro
