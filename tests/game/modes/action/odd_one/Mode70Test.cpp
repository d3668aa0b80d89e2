/*
 * Checks the growth and shading rules of OddTileRules on their own, then plays mode 10064 through
 * the ModeBase interface. The fixture finds the odd tile by asking the game for its next move and
 * reads the clock from the texts on screen. The first touch starts the clock, so each timed check
 * counts from that touch and not from the opening of the game.
 */
#include "game/modes/action/odd_one/Mode70.h"

#include "game/data/ModeBaseData.h"
#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::Not;

TEST(OddTileRules, TheBoardGrowsOverSixteenTapsAndTheShadeClosesInOverThirtyFour) {
    struct Case {
        int taps;
        int side;
        float darkness;
    };
    const Case cases[] = {
        {0, 2, 0.7f},         {1, 3, 0.70735294f}, {2, 4, 0.71470588f},  {3, 5, 0.72205883f},  {4, 5, 0.72941178f},
        {5, 6, 0.73676473f},  {7, 7, 0.75147057f}, {10, 8, 0.77352941f}, {15, 8, 0.81029409f}, {16, 9, 0.81764704f},
        {33, 9, 0.94264704f}, {34, 9, 0.95f},      {35, 9, 0.95f},       {80, 9, 0.95f},
    };
    // Each row starts from fresh rules and replays its taps. Darkness rises by 0.25 / 34 a tap
    // from 0.7: 5 taps give 0.7 + 5 * 0.00735 = 0.73676, and from 34 taps on it stays at 0.95.
    for (const Case& row : cases) {
        OddTileRules rules;
        for (int tap = 0; tap < row.taps; ++tap)
            rules.correctTap();
        EXPECT_EQ(rules.side, row.side) << row.taps;
        EXPECT_FLOAT_EQ(rules.darkness, row.darkness) << row.taps;
    }
}

class Shade : public TileBot {
protected:
    ModeBase& open() {
        auto& game = openGame<ModeBase>(10064);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    void tapOddTile(const ModeBase& game) {
        tap(game.nextMove().points.at(0));
        step();
    }

    // Recognises the clock by the shape of its text and returns the first match, or an empty
    // string if there is none. Another text ending in a double quote could be taken for it.
    static std::string clock() {
        for (const std::string& text : texts())
            if (text.ends_with('"') || text.starts_with(" 00") || text == "Time out!")
                return text;
        return {};
    }
};

TEST_F(Shade, AMissStartsTheClockAndChangesNothingElse) {
    auto& game = open();
    EXPECT_EQ(clock(), " 60:00\"");
    stepSeconds(2);
    EXPECT_EQ(clock(), " 60:00\"") << "the clock waits for the first touch";
    tap({320, 40});
    stepSeconds(1);
    EXPECT_EQ(game.score, 0);
    EXPECT_THAT(clock(), testing::StartsWith("58.9"));
    tapOddTile(game);
    tapOddTile(game);
    EXPECT_EQ(game.score, 2);
}

TEST_F(Shade, TheBackQuestionHoldsTheClockAndTheBoard) {
    auto& game = open();
    tapOddTile(game);
    stepSeconds(1);
    tap({40, windowSize().height - 56});
    step();
    const std::string asked = clock();
    EXPECT_THAT(texts(), Contains("Back to Main Page?"));
    stepSeconds(3);
    EXPECT_EQ(clock(), asked);
    tapText("NO");
    stepSeconds(1);
    EXPECT_NE(clock(), asked);
    EXPECT_EQ(game.score, 1);
    tapOddTile(game);
    EXPECT_EQ(game.score, 2);
}

TEST_F(Shade, OnceTheTimeIsOutTheBackButtonIsStillAndOneResultPaysTheTaps) {
    auto& game = open();
    const Vec2 back{40, windowSize().height - 56};
    for (int tap = 0; tap < 12; ++tap)
        tapOddTile(game);
    // The twelve taps have already used twelve frames, about 0.2 seconds, so the clock stands near
    // 58.2 of its 60 seconds here and passes the end during the next two.
    stepSeconds(58);
    EXPECT_NE(clock(), "Time out!");
    stepSeconds(2);
    EXPECT_EQ(clock(), "Time out!");
    tap(back);
    step(3);
    EXPECT_THAT(texts(), Not(Contains("Back to Main Page?")));
    // The balance is read before the result arrives; the three seconds stepped after it would show
    // a second payment.
    const int before = ModeBaseData::GetInstance().getCurCoinNum();
    const gameOverParam& result = awaitResult(3);
    EXPECT_EQ(result.score, 12);
    EXPECT_EQ(result.diamonds, 12);
    stepSeconds(3);
    EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), before + 12);
    EXPECT_FALSE(game.reliveOffered);
}

} // namespace
} // namespace nivaro
