/*
 * Checks which kind of object comes up at a given time, then hits objects at chosen points to test
 * shields, clocks and bombs. Types are random in play, so the tests wait for an object that is out
 * and set its type, shield and show time by hand before they tap it. The countdown stands still
 * until the first hit, which lets a test prepare its objects at a full 60 seconds.
 */
#include "game/modes/action/strike/StrikeMouseGame.h"

#include "engine/scene/Scene.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using whack::Mouse;

TEST(StrikeMouseRules, BombsComeOnlyInTheLastFortySecondsAndTheFirstClockWithTheEleventhObject) {
    struct Case {
        float secondsLeft;
        int roll, chosen;
        Mouse::E_MouseType type;
    };
    // The limits belong to the earlier stretch: at exactly 40 s a roll of 20 is still a pumpkin.
    // At 20 s a roll of 18 is a bomb, while just below 20 s even 19 is only a clock.
    for (const Case& c :
         {Case{60, 1, 10, Mouse::pumpkin}, Case{60, 1, 11, Mouse::clock}, Case{40, 20, 30, Mouse::pumpkin},
          Case{39.9f, 15, 1, Mouse::pumpkin}, Case{39.9f, 16, 1, Mouse::clock}, Case{20, 18, 1, Mouse::bomb},
          Case{19.9f, 17, 1, Mouse::pumpkin}, Case{19.9f, 19, 1, Mouse::clock}, Case{19.9f, 20, 1, Mouse::bomb}})
        EXPECT_EQ(StrikeMouseGame::typeFor(c.secondsLeft, c.roll, c.chosen), c.type)
            << c.secondsLeft << " s, roll " << c.roll << ", object " << c.chosen;
}

class StrikeMouse : public MixTest {
protected:
    StrikeMouseGame& open() {
        bootOnce();
        showScene(StrikeMouseGame::createScene(0, 1));
        stepUntil([] { return isSettled() && find<StrikeMouseGame>() != nullptr; });
        auto& game = get<StrikeMouseGame>();
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
    /// The first object out and waiting, of that type, after any others.
    Mouse& waitFor(const StrikeMouseGame& game, int after = 0) {
        const auto ready = [&] {
            int seen = 0;
            for (Mouse* mouse : game.mouseList())
                if (mouse->getState() == Mouse::waiting && seen++ == after)
                    return mouse;
            // The cast gives both returns the same type, which the lambda needs to deduce its own.
            return static_cast<Mouse*>(nullptr);
        };
        stepUntil([&] { return ready() != nullptr; }, 10);
        return *ready();
    }
    static Vec2 on(const Mouse& mouse) { return StrikeMouseGame::hitPoint(mouse); }
};

TEST_F(StrikeMouse, TheClockWaitsForTheFirstHitAndAShieldTakesATapOfItsOwn) {
    StrikeMouseGame& game = open();
    stepSeconds(6);
    EXPECT_GT(game.spawned(), 3);
    EXPECT_FLOAT_EQ(game.getTimeLeft(), 60);
    tap({5, 5});
    EXPECT_FALSE(game.isClockRunning()) << "a tap beside every object only sparks";

    // Two touches of one event, the first on a shielded pumpkin: only the shield bursts.
    Mouse& guarded = waitFor(game);
    guarded.setMouseType(Mouse::pumpkin);
    // The long show time keeps the object out while the second one is awaited and both are tapped.
    guarded.setShowTime(10);
    if (!guarded.hasShield()) {
        guarded.createShield();
        guarded.setName("shield");
    }
    Mouse& other = waitFor(game, 1);
    other.setMouseType(Mouse::pumpkin);
    other.setShowTime(10);
    other.deleteShield();
    other.setName("");
    tapTogether({on(guarded), on(other)});
    // Bursting a shield counts as the first hit and starts the clock, though it scores nothing.
    EXPECT_TRUE(game.isClockRunning());
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(guarded.hasShield());
    EXPECT_NE(std::ranges::find(game.mouseList(), &other), game.mouseList().end());

    tap(on(guarded));
    // The pumpkin that had a shield pays 4, the plain one after it 1.
    EXPECT_EQ(game.score, 4);
    tap(on(other));
    EXPECT_EQ(game.score, 5);
}

TEST_F(StrikeMouse, AClockAddsFiveSecondsUpToFiftyNineAndABombNeverLeavesLessThanOne) {
    StrikeMouseGame& game = open();
    Mouse& clock = waitFor(game);
    clock.setMouseType(Mouse::clock);
    tap(on(clock));
    // 60 + 5 would be 65, but the cap of 59 wins, so this clock really costs a second.
    EXPECT_NEAR(game.getTimeLeft(), 59, 0.05) << "the first hit, on a clock at 60 seconds";

    const auto waiting = [&] {
        return std::ranges::any_of(game.mouseList(),
                                   [](const Mouse* mouse) { return mouse->getState() == Mouse::waiting; });
    };
    stepUntil([&] { return game.getTimeLeft() < 3 && waiting(); }, 60);
    // There must be clearly more than a second left, or the drop to 1 could not be told from the
    // clock simply running down.
    ASSERT_GT(game.getTimeLeft(), 1.5f);
    Mouse& bomb = waitFor(game);
    bomb.setMouseType(Mouse::bomb);
    tap(on(bomb));
    EXPECT_NEAR(game.getTimeLeft(), 1, 0.05);

    const gameOverParam& result = awaitResult(5);
    EXPECT_EQ(result.diamonds, game.score / 5);
}

} // namespace
} // namespace nivaro
