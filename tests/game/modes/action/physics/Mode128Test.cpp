/*
 * Checks a climbing game in which a running ball hops from bar to bar while dark balls sweep along
 * some of them. The first tests call static rules of Mode128 and advance a bare JumperMotion by
 * hand, with no game open. The fixture tests open the whole game, send touches and step frames
 * until the player's motion or the game reports the state they need. A landing is read from the
 * motion's standing state; the bar under the ball and the score are checked only after it.
 */
#include "game/modes/action/physics/Mode128.h"

#include "engine/draw/ColorLayer.h"
#include "game/modes/framework/Relive.h"
#include "tests/support/MixTest.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

TEST(Mode128, DarkBallsFromTheThirdBarAndNeverTwoBarsInARowWithout) {
    struct Bar {
        int count;
        bool lastHadBall;
        int drawn;
        bool expected;
    };
    // Counts 1 and 2 give no ball. A draw of 4 gives one on bar 3 or 9 when the bar before had
    // none, but not on bar 4 right after a ball; a draw of 3 still gives one there.
    for (const Bar& row : {Bar{1, false, 1, false}, Bar{2, false, 1, false}, Bar{3, false, 4, true},
                           Bar{4, true, 3, true}, Bar{4, true, 4, false}, Bar{9, false, 4, true}})
        EXPECT_EQ(Mode128::carriesBall(row.count, row.lastHadBall, row.drawn), row.expected)
            << row.count << " " << row.lastHadBall << " " << row.drawn;
}

TEST(Mode128, AFallingBallLandsOnItsOwnBarOrInTheUpperHalfOfAnother) {
    using enum Mode128::Landing;
    struct Fall {
        float ball, bar;
        bool isOwn;
        Mode128::Landing expected;
    };
    // What counts is the ball's height above the bar. Another bar catches it at 26 and 49 but not
    // at 25 or 52; its own bar still catches it 70 below, yet not 60 above.
    for (const Fall& row : {Fall{140, 100, true, ownBar}, Fall{149, 100, false, newBar}, Fall{126, 100, false, newBar},
                            Fall{125, 100, false, none}, Fall{152, 100, false, none}, Fall{60, 100, false, none},
                            Fall{30, 100, true, ownBar}, Fall{160, 100, true, none}})
        EXPECT_EQ(Mode128::landingOn(row.ball, row.bar, row.isOwn), row.expected) << row.ball << " " << row.isOwn;
}

TEST(Mode128, TheBallRunsFromEndToEndAtItsTopSpeedAndFallsByGravity) {
    JumperMotion motion{.at = {320, 51}, .width = 64, .direction = JumperMotion::headingRight, .rightLimit = 640};
    float fastest = 0;
    bool reachedRight = false;
    // Four seconds of running. With half a width of 32 the ball stands clear between 32 and 608,
    // so at up to 600 points a second there is time to reach an end and turn back.
    for (int frame = 0; frame < 240; ++frame) {
        motion.advance(1.0f / 60);
        fastest = std::max(fastest, std::abs(motion.velocityX));
        reachedRight = reachedRight || motion.at.x >= 640 - 40;
        // It turns a few points beyond the last place where it would stand clear of the end.
        ASSERT_GE(motion.at.x, 32 - 10);
        ASSERT_LE(motion.at.x, 640 - 32 + 10);
    }
    EXPECT_TRUE(reachedRight);
    EXPECT_LE(fastest, 600);
    // Running leaves the height untouched, so an exact comparison holds, and 51 can serve as the
    // base of the lift below.
    EXPECT_EQ(motion.at.y, 51);

    // A lift that stops coasts up about 1000² / (2 x 6000) points before it falls.
    motion.lift();
    float peak = motion.at.y;
    // Nothing releases the lift here, so the motion has to pass into falling by itself or the loop
    // would not end. The sum gives 83.3 points; the tolerance leaves room for steps of a sixtieth
    // of a second.
    while (motion.state != JumperMotion::falling) {
        motion.advance(1.0f / 60);
        peak = std::max(peak, motion.at.y);
    }
    EXPECT_NEAR(peak - 51, 83, 10);
}

class Mode128Game : public MixTest {
protected:
    // Returns only once touch is enabled, so a test may put its finger down at once.
    Mode128& open(int game = 10104) {
        auto& jumper = openGame<Mode128>(game);
        stepUntil([&] { return jumper.isTouchEnabled(); });
        return jumper;
    }
    static float barOpacity(const ModeObs128& bar) { return static_cast<float>(bar.strip().opacity()); }
};

TEST_F(Mode128Game, ATapHopsOnTheSpotAndAHeldFingerClimbsOneBar) {
    const auto& game = open();
    const auto& bars = game.layers();
    ASSERT_EQ(bars.size(), 7u);
    for (const ModeBall128* ball : game.balls())
        EXPECT_GE(ball->tile->index, 2);
    // The index counts from 0, so 2 is the third bar. With no ball on the bar before it, even a
    // draw of 4 gives it one.
    EXPECT_TRUE(std::ranges::any_of(game.balls(), [](const ModeBall128* ball) { return ball->tile->index == 2; }));
    // A dark ball sweeps from end to end and back in four seconds at speed 1, at a speed from 0.8 to 2.
    for (const ModeBall128* ball : game.balls()) {
        const float half = ball->width() / 2;
        // Seconds for one crossing: 2.5 at speed 0.8 and 1 at speed 2. The sweep is measured at
        // the ball's middle, so it turns half a width from each side of the window.
        const float oneWay = 2 / ball->speed;
        EXPECT_GE(ball->speed, 0.8f);
        EXPECT_LE(ball->speed, 2.0f);
        EXPECT_NEAR(ball->sweepX(0), half, 1e-3f);
        EXPECT_NEAR(ball->sweepX(oneWay / 2), windowSize().width / 2, 1e-2f);
        EXPECT_NEAR(ball->sweepX(oneWay), windowSize().width - half, 1e-2f);
        EXPECT_NEAR(ball->sweepX(2 * oneWay), half, 1e-2f);
    }

    const ModeObs128* first = bars[0];
    fingerDown({320, 300});
    // Stepping before the release lets the hop begin; otherwise the wait below could find the ball
    // still standing and end at once.
    step(2);
    fingerUp({320, 300});
    float peak = 0;
    stepUntil([&] {
        // The condition doubles as a probe: it is evaluated while the frames go by, so it gathers
        // the highest point of the hop.
        peak = std::max(peak, game.player().y());
        return game.player().motion.state == JumperMotion::standing;
    });
    EXPECT_GT(peak - ModeObs128::barHeight, 60);
    EXPECT_LT(peak - ModeObs128::barHeight, 150);
    EXPECT_EQ(game.player().tile, first);
    EXPECT_EQ(game.score, 0);

    const ModeObs128* second = bars[1];
    EXPECT_EQ(barOpacity(*second), 255);
    fingerDown({320, 300});
    stepUntil([&] { return game.isHolding(); });
    // The finger is still down here, so the lift has to end on its own.
    stepUntil([&] { return !game.isHolding(); });
    // Touching again in the air lifts nothing.
    fingerUp({320, 300});
    tap({320, 300});
    EXPECT_FALSE(game.isHolding());
    stepUntil([&] { return game.player().motion.state == JumperMotion::standing; });
    EXPECT_EQ(game.player().tile, second);
    EXPECT_EQ(game.score, 1);
    // A bar that has been climbed fades from 255 to 100.
    EXPECT_EQ(barOpacity(*second), 100);
}

TEST_F(Mode128Game, TheNewBestMarkerShowsOnceOnTheLandingPastTheBestAndFliesInwards) {
    bootOnce();
    // Stored before the game opens, so the game starts with a best of 5: a score of 5 only equals
    // it, and 6 is the first to pass it.
    settings().setInt("best_score_10104_1", 5);
    const auto& game = open();
    playTill(game, [&] { return game.score == 5; });
    EXPECT_FALSE(findPicture("best003.png"));
    playTill(game, [&] { return game.score == 6; });
    const Node* marker = findPicture("best003.png");
    ASSERT_TRUE(marker);
    const float startX = marker->x();
    // The marker may start on either side. From the left third of the window it must move right,
    // from elsewhere left.
    const bool toRight = startX < windowSize().width / 3;
    play(game, 18);
    EXPECT_EQ(marker->x() > startX, toRight) << startX;
    play(game, 90);
    EXPECT_FALSE(findPicture("best003.png"));
    // The capture fixes the goal at one point above the present score, so one more landing past
    // the best is made, and it must not bring the marker back.
    playTill(game, [&, later = game.score + 1] { return game.score >= later; });
    EXPECT_FALSE(findPicture("best003.png"));
}

TEST_F(Mode128Game, AHitOffersTheContinueAndTheBallComesBackWhereTheDarkBallWas) {
    // No mode record holds this one's price.
    const auto& game = open(300019);
    playTill(game, [&] { return game.score >= 2; });
    // Climbs whenever the ball stands, whatever sweeps above.
    for (int jumps = 0; jumps < 200 && !game.isOverNow(); ++jumps) {
        fingerDown({320, 300});
        // Each wait also ends when the game is over, since a hit can come at any stage of the jump
        // and the awaited state might then never arrive.
        stepUntil([&] { return game.isOverNow() || game.player().motion.state != JumperMotion::standing; });
        stepUntil([&] { return game.isOverNow() || !game.isHolding(); });
        fingerUp({320, 300});
        stepUntil([&] { return game.isOverNow() || game.player().motion.state == JumperMotion::standing; });
    }
    ASSERT_TRUE(game.isOverNow());
    // The continue opens between 0.6 and 0.8 seconds after the end is noticed, not at once.
    stepSeconds(0.6);
    EXPECT_FALSE(find<Relive>());
    stepSeconds(0.2);
    ASSERT_TRUE(find<Relive>());

    takeContinue();
    // The player hangs under the bar it stands on, so its place is local to that bar: the middle
    // across, and the bar's height up. A parent of another type gives null and stops the test.
    const auto* on = dynamic_cast<const ModeObs128*>(game.player().parent());
    ASSERT_TRUE(on);
    EXPECT_EQ(game.player().x(), on->width() / 2);
    EXPECT_EQ(game.player().y(), ModeObs128::barHeight);
    EXPECT_TRUE(std::ranges::none_of(game.balls(), [&](const ModeBall128* ball) { return ball->tile == on; }));
}

} // namespace
} // namespace nivaro
