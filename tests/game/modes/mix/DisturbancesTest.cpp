/*
 * Checks the disturbances that the mixed games lay over play: storms that darken the screen,
 * shakes, turns, freezing and games shown upside down or rising. Most tests open a game by number
 * and let onsets play it while recording when a condition begins, then compare those moments with
 * the expected rhythm. Others lose early or leave the game untouched, to see that a disturbance is
 * cancelled, waits or ends properly.
 */
#include "game/modes/mix/MixMode1.h"
#include "game/modes/mix/MixMode2.h"
#include "game/modes/mix/MixMode3.h"
#include "game/modes/mix/MixMode5.h"
#include "game/modes/mix/MixMode6.h"
#include "game/modes/tilelane/TileEffects.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using testing::ElementsAre;

constexpr const char* warning = "Warning: It is getting dark!";

class DisturbancesTest : public MixTest {
protected:
    /// Plays, and answers the tenths of a second from the start of play at which the condition came to hold.
    std::vector<int> onsets(const ModeBase& game, int seconds, const std::function<bool()>& condition) {
        // Time is counted from the first frame after the start, so waiting for a first touch does
        // not shift the results.
        playTill(game, [&] { return game.gameStarted; });
        std::vector<int> found;
        bool held = false;
        // At 60 frames a second, six frames make a tenth. Adding 2 before dividing allows for
        // small shifts: frames 118 to 123 all give 20.
        for (int frame = 1; frame <= 60 * seconds; ++frame) {
            play(game, 1);
            // A new onset needs the condition to have been false in the frame before and more than
            // 15 tenths to have passed since the last one recorded.
            const bool holds = condition();
            // What flickers counts once.
            if (holds && !held && (found.empty() || frame / 6 > found.back() + 15))
                found.push_back((frame + 2) / 6);
            held = holds;
        }
        return found;
    }
    static bool isBlack() { return darkness() == 255; }
};

TEST_F(DisturbancesTest, TheStormIsAnnouncedAndBlacksTheGameOutEveryFiveSeconds) {
    for (const int number : {4, 7, 8, 9, 10}) {
        SCOPED_TRACE(number);
        EXPECT_THAT(onsets(openMix(number), 3, [] { return findText(warning) != nullptr; }), ElementsAre(20));
        EXPECT_THAT(onsets(openMix(number), 12, isBlack), ElementsAre(60, 110));
    }
    // Seven seconds reach past the sixth, when the other games first go black, so an empty list
    // means that this one has no storm.
    EXPECT_THAT(onsets(openMix(5), 7, [] { return darkness() > 0 || findText(warning); }), ElementsAre());
}

TEST_F(DisturbancesTest, TheStormWaitsForTheFirstTouchWhereTheGameDoes) {
    for (const int number : {1, 4, 6, 8, 10}) {
        openMix(number);
        // The first blackout comes six seconds into play, so half a second later a game that
        // started untouched is dark. Of these, only number 10 is.
        stepSeconds(6.5);
        EXPECT_EQ(isBlack(), number == 10) << number;
    }
}

TEST_F(DisturbancesTest, TheTwoBallsPlayANoteForEachPairAndALossLeavesTheFlashToEnd) {
    auto& game = openMix<MixMode6>(6);
    // Drops the sounds made while opening, so that those counted below come from play.
    forgetEvents();
    EXPECT_NEAR(playTill(game, [] { return darkness() > 0; }), 300, 3);
    EXPECT_GE(std::ssize(sounds()), game.score);
    EXPECT_GT(game.score, 5);
    // Halfway to the edges, the balls are in the way of most pairs.
    while (game.isTouchEnabled()) {
        hold({320, 100}, 6);
        step(5);
    }
    EXPECT_TRUE(find<Storm>());
    // The storm outlives the loss, and its flash must fade out by itself instead of leaving the
    // screen dark.
    stepSeconds(2.5);
    EXPECT_EQ(darkness(), 0);
}

TEST_F(DisturbancesTest, TheRaceGoesDarkAndShakesByTurns) {
    EXPECT_THAT(onsets(openMix(1, 4), 10, [] { return darkness() > 0; }), ElementsAre(10, 50, 90));
    auto& race = openMix<MixMode1>(1, 4);
    // Darkness comes at 1, 5 and 9 seconds and the shake at 3 and 7, so one or the other begins
    // every two seconds.
    EXPECT_THAT(onsets(race, 8, [&] { return race.y() > 150; }), ElementsAre(30, 70));

    auto& lost = openMix<MixMode1>(1);
    playTiles(lost, 1);
    tapWrong(lost);
    EXPECT_THAT(onsets(lost, 6, [&] { return lost.y() != 0 || darkness() > 0; }), ElementsAre());
}

TEST_F(DisturbancesTest, TheFourLanesTurnOverAndFreezeByTurnsWhileTheScoreStaysOnTop) {
    auto& game = openMix<MixMode2>(2);
    // An angle that is no multiple of 180 means that a turn is under way. Three half turns add up
    // to 540, which leaves the game upside down while the score still stands 50 below the top.
    EXPECT_THAT(onsets(game, 10, [&] { return std::fmod(game.rotation(), 180.0f) != 0; }), ElementsAre(10, 50, 90));
    EXPECT_EQ(game.rotation(), 540);
    EXPECT_NEAR(findText(std::to_string(game.score))->worldBox().centre().y, windowSize().height - 50, 1);

    auto& second = openMix<MixMode2>(2);
    EXPECT_THAT(onsets(second, 8, [&] { return !tilesIn(second, tiles::changing).empty(); }), ElementsAre(30, 70));
    EXPECT_GT(heard("broken.wav"), 0);
}

TEST_F(DisturbancesTest, AnEarlyLossCancelsTheFirstTurnAndTheFirstFreeze) {
    // The second pass taps nothing wrong and just stops playing, so the loss comes from the tiles
    // left alone.
    for (const bool tapsWrong : {true, false}) {
        auto& game = openMix<MixMode2>(2);
        playTiles(game, 1);
        if (tapsWrong)
            tapWrong(game);
        awaitResult();
        // Ten seconds go well past the first turn, due at 1 second, and the first freeze, due at
        // 3.
        for (int frame = 0; frame < 600; ++frame, step())
            ASSERT_TRUE(game.rotation() == 0 && game.y() == 0) << frame;
    }
}

TEST_F(DisturbancesTest, TheEightLanesRiseAndEveryEighthTileTakesATapMore) {
    auto& game = openMix<MixMode3>(3);
    EXPECT_GT(game.tapPointOf(*nextTile(game)).y, 0.75f * windowSize().height);
    std::set<int> frozenRows;
    playTill(game, [&] {
        for (const Tile* tile : tilesIn(game, ice::frozen))
            frozenRows.insert(tile->row);
        return game.score == 26;
    });
    // The first frozen row varies between 2 and 7, and the later ones are fixed eight apart. Row
    // 32 is already on the board at a score of 26.
    EXPECT_THAT(frozenRows, ElementsAre(testing::AllOf(testing::Ge(2), testing::Le(7)), 16, 24, 32));

    const Tile& tile = *tilesIn(game, ice::frozen).front();
    playTill(game, [&] { return nextTile(game) == &tile; });
    const int score = game.score;
    // The first tap on a frozen tile leaves it waiting and scores nothing, so it needs another.
    tap(game.tapPointOf(tile) + Vec2{0, 20});
    EXPECT_TRUE(tile.is(tiles::waiting) && tile.skin());
    EXPECT_EQ(game.score, score);
}

TEST_F(DisturbancesTest, UpsideDownATapThrowsTheBallDownwards) {
    auto& game = openMix<MixMode5>(5);
    EXPECT_NEAR(findText("0")->worldBox().centre().y, windowSize().height - 50, 1);
    // Measured in window coordinates, where down is down even though the game is turned over.
    // Fourteen frames after the tap the ball is about 105 lower.
    const float before = game.ball().worldBox().y;
    tap({320, 200});
    step(14);
    EXPECT_NEAR(game.ball().worldBox().y, before - 105, 5);
}

} // namespace
} // namespace nivaro
