/*
 * Plays the spinner game through the general ModeBase interface and finds the spinner by its
 * picture. The tests cover how near the middle a tap must be, the change of picture as hits add
 * up, and what a run pays.
 */
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::Not;

constexpr int spinnerGame = 97955;
constexpr const char* fastPicture = "image/Mode135/NV4_Spinner_1.png";

class Spinner : public MixTest {
protected:
    const ModeBase& open() {
        const auto& game = openGame<ModeBase>(spinnerGame);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    // Looks the sprite up afresh at each call, so the place is current. The resting picture must
    // be in the scene.
    static Vec2 spinnerCentre() { return findPicture("image/Mode135/NV4_Spinner.png")->worldBox().centre(); }
};

TEST_F(Spinner, OnlyATapNearItsMiddleKnocksItUp) {
    const ModeBase& game = open();
    const Vec2 centre = spinnerCentre();
    // On the picture, but further than half its width from the middle.
    tap(centre + Vec2{92, 92});
    stepSeconds(1);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(spinnerCentre(), centre) << "the first hit switches gravity on";
    // This tap is about 99 points from the middle and the one before about 130, so the reach lies
    // between the two.
    tap(centre + Vec2{70, 70});
    stepSeconds(0.1);
    EXPECT_EQ(game.score, 1);
    EXPECT_GT(spinnerCentre().y, centre.y + 100);
}

TEST_F(Spinner, TurnsFasterUntilItShowsItsBlurAtTheThirdHitAndPaysAFifthOfTheScore) {
    const ModeBase& game = open();
    playTill(game, [&] { return game.score == 2; });
    EXPECT_THAT(pictures(), Not(Contains(fastPicture)));
    playTill(game, [&] { return game.score == 3; });
    EXPECT_THAT(pictures(), Contains(fastPicture));
    playTill(game, [&] { return game.score == 23; });
    EXPECT_FALSE(game.reliveOffered);
    const gameOverParam& result = awaitResult(5);
    EXPECT_EQ(result.score, 23);
    // 23 / 5 is 4.6, rounded down.
    EXPECT_EQ(result.diamonds, 4);
}

} // namespace
} // namespace nivaro
