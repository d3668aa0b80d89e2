/*
 * Plays the mix games from opening to result and back out through replay or home. A table drives
 * the scored mixes: a shared helper plays one past its goal, loses on purpose and checks the
 * stored best, and the tests then go on from the result it leaves on screen. The race tests cover
 * the mix that is judged by time, where a best is stored after a finished run but not after a
 * loss. Settings carry bests from one game to the next, so older values are written before a game
 * opens.
 */
#include "game/data/BestScoreKey.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/TimeText.h"
#include "game/modes/mix/MixFactory.h"
#include "game/modes/mix/MixMode1.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using testing::Contains;

// One row of the table. A row that omits the last value keeps thanks at false, which means that no
// panel is expected on its first run.
struct ScoredMix {
    int number;
    const char* scoreBoard;
    const char* olderBestKey;
    /// What good play must reach.
    int goal;
    bool thanks = false;
};

// GoogleTest finds this overload through the namespace of ScoredMix and uses it to name the
// parameter in a failure; without it the struct would be shown as raw bytes.
void PrintTo(const ScoredMix& mix, std::ostream* out) {
    *out << "mix " << mix.number;
}

constexpr std::array<ScoredMix, 9> scoredMixes{{
    {2, "com.quillmere.NV4_mixMode2", "bestNumMixMode2", 60},
    {3, "com.quillmere.NV4_mixMode3", "bestNumMixMode3_8", 60},
    {4, "com.quillmere.NV4_mixMode4", "bestNumMixMode4", 30},
    {5, "com.quillmere.NV4_MixMode5", "bestNumMixMode5", 30, true},
    {6, "com.quillmere.NV4_MixMode6", "bestNumMixMode6", 40, true},
    {7, "com.quillmere.NV4_MixMode7_3", "bestNumMixMode7_3", 120, true},
    {8, "com.quillmere.NV4_MixMode8_1", "bestNumMixMode8", 40, true},
    {9, "com.quillmere.NV4_MixMode9_1", "bestNumMixMode9_1", 20},
    {10, "com.quillmere.NV4_tarvik_1", "bestNumMixMode10_1", 40},
}};

class ScoredMixTest : public MixTest, public testing::WithParamInterface<ScoredMix> {
protected:
    // Leaves the result on screen for the caller to go on from. The ASSERT inside ends this helper
    // alone, so a test that called it still runs its remaining lines.
    void playToANewBest() {
        const ScoredMix& mix = GetParam();
        // The older best has to be there before the game opens. The 3 reappears below as the best
        // in the result, while the new score is stored under the current key.
        settings().setInt(mix.olderBestKey, 3);
        const ModeBase& game = openMix(mix.number);
        const int diamonds = ModeBaseData::GetInstance().getCurCoinNum();
        playTill(game, [&] { return game.score >= mix.goal; });
        EXPECT_THAT(texts(), Contains(std::to_string(game.score)));
        EXPECT_FALSE(findName("BEYOND"));

        const gameOverParam& result = lose(game);
        EXPECT_TRUE(result.isMix);
        EXPECT_EQ(result.scoreBoardId, mix.scoreBoard);
        EXPECT_EQ(result.best, 3);
        EXPECT_GE(result.score, mix.goal);
        EXPECT_EQ(settings().getInt(bestScoreKey(mix.number, 1)), result.score);

        // The game stays quiet behind its result.
        stepSeconds(1);
        // Mix 6 may stay dark for frames 0 to 89; the other mixes must be clear from the first
        // look. Each pass checks before it steps.
        for (int frame = 0; frame < 360; ++frame, step())
            ASSERT_TRUE(darkness() == 0 || (mix.number == 6 && frame < 90)) << frame;
        EXPECT_EQ(game.score, result.score);
        EXPECT_EQ(game.rotation(), 0);
        EXPECT_EQ(findAll<GameOverSence>().size(), 1u);
        // The flag turns true at the child that holds the result, so a colour layer or sprite in a
        // later child fails, while those in earlier children are allowed.
        for (bool coversResult = false; Node * node : game.children()) {
            EXPECT_FALSE(coversResult && (find<ColorLayer>(node) || find<Sprite>(node))) << node->z();
            coversResult = coversResult || find<GameOverSence>(node);
        }
        EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), diamonds);
    }
};

TEST_P(ScoredMixTest, GoodPlaySetsABestAndReplayStartsAfresh) {
    playToANewBest();
    const int best = settings().getInt(bestScoreKey(GetParam().number, 1));
    tapName("again_button");
    // Waiting for the old result to go as well keeps the lookup below from running before the
    // replay has replaced it.
    stepUntil([] { return isSettled() && !find<GameOverSence>(); }, 2);
    const auto& again = get<ModeBase>();
    EXPECT_EQ(again.scoreBoardId, GetParam().scoreBoard);
    EXPECT_EQ(again.best, best);
    EXPECT_EQ(again.score, 0);
}

TEST_P(ScoredMixTest, PlaysOnATabletInChineseAndHomeLeadsToTheBrowser) {
    useTablet();
    useLanguage("zh");
    playToANewBest();
    tapPicture("Button_Home.fw.png");
    stepSeconds(1);
    EXPECT_EQ(screen(), Screen::modeBrowser);
}

TEST_P(ScoredMixTest, AThanksPanelHoldsPlayBackOnTheFirstRunOnly) {
    // Both passes open the same mix in one run of the program. A row with thanks must show the
    // panel in the first pass and not in the second.
    for (const bool isFirst : {true, false}) {
        const auto& game = openScreen<ModeBase>(Screen::mixGame, GetParam().number);
        ASSERT_EQ(find<ThanksPanel>() != nullptr, isFirst && GetParam().thanks);
        if (!find<ThanksPanel>())
            continue;
        stepSeconds(2);
        tap({320, 200});
        EXPECT_FALSE(game.gameStarted);
    }
}

INSTANTIATE_TEST_SUITE_P(Mixes, ScoredMixTest, testing::ValuesIn(scoredMixes),
                         [](const auto& info) { return "Mix" + std::to_string(info.param.number); });

using MixRaceTest = MixTest;

TEST_F(MixRaceTest, OnlyAFinishedRaceSetsABest) {
    const std::string key = bestScoreKey(1, 1);
    auto& lost = openMix<MixMode1>(1);
    playTiles(lost, 5);
    const gameOverParam& result = lose(lost);
    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(result.diamonds, 2);
    EXPECT_EQ(result.bestText, "---");
    EXPECT_EQ(settings().getInt(key), noBestTime);

    stepSeconds(1);
    tapName("again_button");
    stepUntil([] { return isSettled() && !find<GameOverSence>(); }, 2);
    auto& won = get<MixMode1>();
    playTill(won, [] { return find<GameOverSence>() != nullptr; });
    EXPECT_EQ(won.hits(), 50);
    // This is still the reference taken at the loss. The same object now describes the win, so
    // values needed from the first result must be read before the second race ends.
    EXPECT_TRUE(result.isSuccess && result.isMix);
    EXPECT_EQ(result.diamonds, 0);
    EXPECT_EQ(result.scoreText, timeText(won.time(), 3));
    EXPECT_EQ(settings().getInt(key), toMilliseconds(won.time()));

    stepSeconds(1);
    tapPicture("Button_Home.fw.png");
    stepSeconds(1);
    EXPECT_EQ(screen(), Screen::modeBrowser);
}

TEST_F(MixRaceTest, AnUnknownNumberRacesUnderThatNumberAndRestartsAsItself) {
    // The older best is a time in seconds, while the current one counts milliseconds: 12.5 becomes
    // 12500 for both numbers.
    settings().setFloat("bestTimeMixMode1_2", 12.5f);
    EXPECT_EQ(listMixes().back(), 10);
    // The list ends at 10, so 11 lies just past it, and 0 is below the numbers tested above.
    for (const int number : {0, 11}) {
        openMix<MixMode1>(number, 3).onAgainGame();
        step(3);
        auto& race = get<MixMode1>();
        EXPECT_EQ(race.bestKey, bestScoreKey(number, 3));
        EXPECT_EQ(race.best, 12500);
        // The race of mix 1 was over at 50 hits; this one must still be running after 51 tiles.
        playTiles(race, 51);
        EXPECT_TRUE(race.isUnderWay());
    }
    EXPECT_TRUE(settings().getBool("isAgain"));
}

} // namespace
} // namespace nivaro
