/*
 * Steers a ball that drops through the gaps of a shaft of rising rows, with spikes waiting at the
 * top of the window. Two tests cover the steering and the scoring, a long run checks that the ball
 * stays in view and the number of rows stays bounded, and the last one starts the game with a
 * broken layout. That last test restarts the program itself, because it has to swap the package
 * first.
 */
#include "game/modes/action/rows/Mode100.h"

#include "tests/fuzz/ScratchPackage.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class Shaft : public MixTest {
protected:
    const Mode100& open(int subMode = 1) {
        const auto& game = openGame<Mode100>(10087, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    static Vec2 ball() { return findPicture("image/Mode100Res/falldown_ball.png")->worldBox().centre(); }
    static float ballX() { return ball().x; }
};

TEST_F(Shaft, AFingerOnEachHalfSteersLeftAndLettingGoSlowsTheBallToAStop) {
    const Mode100& game = open();
    // Finger 1 is left of the middle and finger 2 right of it; the ids let them be lifted one at a
    // time.
    fingerDown({100, 500}, 1);
    fingerDown({540, 500}, 2);
    step(2);
    EXPECT_LT(game.horizontalSpeed(), 0) << "either finger on the left half steers left";
    fingerUp({100, 500}, 1);
    step(2);
    EXPECT_GT(game.horizontalSpeed(), 0) << "the finger left on the right half turns it at once";
    fingerUp({540, 500}, 2);
    stepSeconds(1);
    EXPECT_EQ(game.horizontalSpeed(), 0);
}

TEST_F(Shaft, EachRowPassedScoresAndTheSpikesEndTheRunAtTheTopOfTheWindow) {
    const Mode100& game = open();
    playTill(game, [&] { return game.score >= 3; });
    const float x = ballX();
    EXPECT_GT(x, 0);
    const gameOverParam& result = lose(game);
    EXPECT_GE(result.score, 3);
    EXPECT_EQ(result.diamonds, std::max(std::min(result.score / 10, 100), 0));
}

TEST_F(Shaft, ABallThatDropsFasterThanTheScrollStaysInTheWindowAndTheShaftKeepsAboutTenRows) {
    // The bot drops through gap after gap, faster than the fastest scroll, and the spikes never catch it.
    const Mode100& game = open(3);
    float lowest = ball().y;
    std::size_t most = 0;
    playTill(
        game,
        [&] {
            // The condition is asked again and again during the run, so it also serves to record
            // the extremes: the lowest ball and the largest number of rows.
            lowest = std::min(lowest, ball().y);
            most = std::max(most, game.rowsInShaft());
            return game.score >= 500;
        },
        300);
    EXPECT_GT(lowest, 0);
    // Ten, and for a while those that a blast or a quick drop added.
    EXPECT_LE(most, 14u);
}

TEST_F(Shaft, ADamagedBallLayoutIsReportedAndTheBallStillRolls) {
    constexpr const char* layout = "action/qiu/qiu.csb";
    ScratchPackage package("");
    package.put(layout, "not a layout");
    // The damage is intended, so this one layout is announced as allowed to be missing.
    allowMissing(layout);
    options.packageFolder = package.path();
    // The folder has to be set before the restart, so that the fresh start works with the damaged
    // package.
    restart();
    boot();
    const Mode100& game = open();
    // The damaged layout is logged under the kind for missing ones, with its path as the name.
    EXPECT_TRUE(std::ranges::any_of(eventLog().all(), [&](const OutsideEvent& event) {
        return event.kind == OutsideEvent::Kind::missing && event.name == layout;
    }));
    // Three rows passed show that the mode plays on without the layout.
    playTill(game, [&] { return game.score >= 3; });
    EXPECT_GT(ball().x, 0);
}

} // namespace
} // namespace nivaro
