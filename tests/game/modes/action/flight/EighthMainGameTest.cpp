/*
 * Checks a game steered by loudness, first through the pure functions of VoiceSteering and then
 * through whole runs with a scripted microphone. The fixture opens the game and steps two frames
 * before a test reads anything. A test then sets the level with speak, lets frames pass and reads
 * the figure's place from its picture, or waits for the result of the run.
 */
#include "game/modes/action/flight/EighthMainGame.h"

#include "engine/io/Settings.h"
#include "game/data/BestScoreKey.h"
#include "game/data/GameOverParam.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using State = VoiceSteering::State;

TEST(VoiceSteering, QuietStandsSpeakingRunsAndAShoutJumpsWithTheEdgesOfEachBandAsTheGameHasThem) {
    struct Case {
        State from;
        int loudness;
        State to;
        std::optional<float> jump;
        float speed;
    };
    // Speed depends on loudness alone: 0 below 7000, 200 from there on. The state changes only
    // from standing or running, so a figure already jumping or airborne keeps its state at 9000.
    // The exact values 7800 and 7880 belong to no jump band and leave the state as it was:
    // standing stays standing, running stays running. 7801 to 7879 jumps with 280, and anything
    // above 7880 with 420.
    const Case cases[] = {
        {State::standing, 6999, State::standing, {}, 0},   {State::standing, 7000, State::standing, {}, 200},
        {State::standing, 7001, State::running, {}, 200},  {State::standing, 7799, State::running, {}, 200},
        {State::standing, 7800, State::standing, {}, 200}, {State::standing, 7801, State::jumping, 280, 200},
        {State::standing, 7879, State::jumping, 280, 200}, {State::standing, 7880, State::standing, {}, 200},
        {State::standing, 7881, State::jumping, 420, 200}, {State::running, 6999, State::standing, {}, 0},
        {State::running, 7000, State::running, {}, 200},   {State::running, 7800, State::running, {}, 200},
        {State::running, 7801, State::jumping, 280, 200},  {State::running, 7880, State::running, {}, 200},
        {State::running, 9000, State::jumping, 420, 200},  {State::jumping, 9000, State::jumping, {}, 200},
        {State::jumping, 0, State::jumping, {}, 0},        {State::airborne, 7400, State::airborne, {}, 200},
    };
    for (const Case& row : cases) {
        const VoiceSteering::Step step = VoiceSteering::steer(row.from, row.loudness);
        EXPECT_EQ(step.state, row.to) << row.loudness;
        EXPECT_EQ(step.jump, row.jump) << row.loudness;
        EXPECT_EQ(step.speed, row.speed) << row.loudness;
    }
    EXPECT_EQ(VoiceSteering::heard(0, 7800), 7800) << "a loud level counts at once";
    // The average is a whole number with the half dropped: (0 + 7799) / 2 gives 3899.
    EXPECT_EQ(VoiceSteering::heard(0, 7799), 3899) << "a quieter one is averaged";
    EXPECT_EQ(VoiceSteering::heard(9000, 0), 4500);
}

class VoiceRunner : public MixTest {
protected:
    const ModeBase& open() {
        const auto& game = openGame<ModeBase>(97960);
        step(2);
        return game;
    }

    void speak(float level) { scriptedHost().setMicrophoneLevel(level); }
    static Vec2 runnerAt() { return findPicture("image/ModeEighthNode/player.png")->worldBox().origin(); }
};

TEST_F(VoiceRunner, StandsInSilenceAndRunsOffTheEndOfTheFirstBlockWhenItOnlySpeaks) {
    const ModeBase& game = open();
    EXPECT_THAT(hostCalls(), testing::Contains("openMicrophone"));
    const Vec2 start = runnerAt();
    stepSeconds(3);
    EXPECT_EQ(runnerAt(), start) << "a silent room keeps the figure standing";
    EXPECT_THAT(texts(), testing::Contains("Make a sound to control me"));
    speak(74);
    stepSeconds(1);
    EXPECT_GT(game.score, 0);
    const gameOverParam& result = awaitResult(20);
    EXPECT_LT(result.score, 10) << "the first block is a window wide";
    // Whole division, so a score of 4 earns nothing and 9 earns 1.
    EXPECT_EQ(result.diamonds, result.score / 5);
    EXPECT_THAT(hostCalls(), testing::Contains("closeMicrophone"));
}

TEST_F(VoiceRunner, HandsTheStoredBestToTheResult) {
    // Stored before the game opens, so that it is there whenever the game reads it.
    settings().setInt(bestScoreKey(97960, 1), 300);
    open();
    speak(74);
    const gameOverParam& result = awaitResult(20);
    EXPECT_EQ(result.best, 300);
    EXPECT_EQ(settings().getInt(bestScoreKey(97960, 1)), 300) << "a lower score never replaces a higher best";
}

TEST_F(VoiceRunner, ShoutsCarryItAcrossTheGapsAndScoresTheDistance) {
    const ModeBase& game = open();
    playTill(game, [&] { return game.score >= 14; });
    // From here the steady level replaces the shouts, so the run ends at a later gap. The score
    // may still grow on the way, hence the check for at least 14.
    speak(74);
    const gameOverParam& result = awaitResult(30);
    EXPECT_GE(result.score, 14);
    EXPECT_EQ(result.diamonds, result.score / 5);
}

} // namespace
} // namespace nivaro
