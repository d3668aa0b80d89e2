#include "game/festivals/halloween/HallowMode3.h"

#include "game/modes/action/jumpers/Mode108.h"
#include "game/shell/ChangeSceneLoad.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(HallowMode3Test, ThePerfectMiddleGrowsWithTheDeck) {
    struct Case {
        float offset, width;
        bool perfect;
    };
    // The narrowest deck of 22 points is perfect within 11.4 of its middle, a deck of 83 within 29.7.
    for (const Case& c : {Case{11.4f, 22, true}, Case{-11.4f, 22, true}, Case{11.5f, 22, false}, Case{29.6f, 83, true},
                          Case{-29.8f, 83, false}}) {
        EXPECT_EQ(HallowMode3::isPerfect(c.offset, c.width), c.perfect) << c.offset << " on " << c.width;
    }
    // Where the light-sky jumper keeps a narrow middle whatever the deck.
    EXPECT_FALSE(Mode108::isPerfect(11.4f));
}

class HallowBounce : public MixTest {};

TEST_F(HallowBounce, ALandingBesideTheMiddleIsPerfectAndTheReplayComesBackThroughTheHalloweenDoor) {
    const auto& game = openGame<HallowMode3>(400002019, 3);
    stepUntil([&] { return game.isTouchEnabled(); });
    tap({320, 300});
    stepUntil([&] { return game.score > 0; });
    EXPECT_GE(game.score, 2);
    EXPECT_EQ(game.flight().state, HallowMode3Ball::perfectBounce);
    EXPECT_GT(findText("PERFECT!!")->opacity(), 0);

    // A landing 9 points off the middle of a 22-point deck: perfect here, not on the light sky.
    playTill(game, [&] {
        const auto landing = game.diveLanding();
        return landing && std::abs(landing->offset) > 6 && game.isPerfectOn(landing->offset, 22) &&
               game.flight().state != HallowMode3Ball::dive;
    });
    const int before = game.score;
    tap({320, 300});
    stepUntil([&] { return game.score > before; });
    EXPECT_GE(game.score - before, 2);

    stepUntil([&] { return !game.diveLanding() && game.flight().state != HallowMode3Ball::dive; });
    tap({320, 300});
    EXPECT_FALSE(continueIsOffered(5));
    awaitResult(10);
    stepSeconds(3);
    tapName("again_button");
    stepUntil([&] { return isSettled() && find<HallowMode3>() && find<HallowMode3>() != &game; });
    EXPECT_EQ(get<HallowMode3>().modeID, 3);
    // Its own replay asks for a Halloween game.
    static_cast<ModeBase&>(get<HallowMode3>()).onAgainGame();
    stepUntil([] { return isSettled(); });
    EXPECT_EQ(ChangeSceneLoad::GetInstance().curSceneType, Screen::halloweenGame);
    EXPECT_EQ(get<HallowMode3>().gameID, 400002019);
}

} // namespace
} // namespace nivaro
