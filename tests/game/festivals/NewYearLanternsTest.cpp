/*
 * Plays the lantern game by touch: the first tap starts the clock, a bright lantern gives one
 * point, and a dark one ends the game. Lanterns rise where the game puts them, so the tests wait
 * for one that suits and turn its position into window coordinates before tapping. The end can
 * come from a dark lantern, from the clock or from both, and the coin balance shows that it pays
 * once.
 */
#include "game/data/ModeBaseData.h"
#include "game/festivals/newyear/NewYearMode4.h"
#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

TEST(NewYearLanternDiamonds, AreOneForEachTwentyAndAtLeastOne) {
    // Whole twenties count, with a floor of one: 19 / 20 is 0 and becomes 1, 39 / 20 is 1, and 40
    // / 20 is 2.
    const std::pair<int, int> cases[] = {{0, 1}, {19, 1}, {39, 1}, {40, 2}, {100, 5}};
    for (const auto& [score, diamonds] : cases)
        EXPECT_EQ(NewYearMode4::diamondsFor(score), diamonds) << score;
}

class Lanterns : public TileBot {
protected:
    const NewYearMode4& open() {
        auto& game = openGame<NewYearMode4>(600003);
        // Touches are not accepted at once, and a tap made before this point would not start the
        // clock.
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    /// A lantern well inside the window, dark or not, once one has risen there.
    static const NewYearLantern& risenLantern(TileBot& bot, const NewYearMode4& game, bool dark) {
        const NewYearLantern* found = nullptr;
        // Gives up after 60 seconds. The band from 200 to 700 keeps the lantern away from the
        // window's edges, so it is still within reach when the tap comes.
        bot.stepUntil(
            [&] {
                for (const NewYearLantern* lantern : game.lanterns())
                    if (lantern->isSpecial() == dark && lantern->unlit && lantern->y() > 200 && lantern->y() < 700)
                        found = lantern;
                return found != nullptr;
            },
            60);
        return *found;
    }

    static bool shows(const std::string& text) { return findText(text) != nullptr; }
};

TEST_F(Lanterns, TheClockWaitsForTheFirstTouchAndLanternsLightOnceWithSeveralFingers) {
    const auto& game = open();
    // Two seconds without a touch must bring neither a lantern nor a tick of the clock.
    stepSeconds(2);
    EXPECT_TRUE(game.lanterns().empty());
    EXPECT_TRUE(shows("00:60"));
    tap({320, 300});
    const NewYearLantern& first = risenLantern(*this, game, false);
    const NewYearLantern* second = nullptr;
    // The second lantern must not cover the middle of the first, or the finger meant for the first
    // could count for it.
    for (const NewYearLantern* lantern : game.lanterns())
        if (lantern != &first && !lantern->isSpecial() && lantern->unlit && lantern->y() > 0 && lantern->y() < 1000 &&
            !lantern->isHit(first.position()))
            second = lantern;
    ASSERT_NE(second, nullptr);
    tapTogether({game.toWorld(first.position()), game.toWorld(second->position())});
    EXPECT_EQ(game.score, 2) << "two fingers in one event light two lanterns";
    tap(game.toWorld(first.position()));
    EXPECT_EQ(game.score, 2) << "a lit lantern scores nothing";
}

TEST_F(Lanterns, ADarkLanternEndsTheGameOnceAndKeepsAHigherBest) {
    // The stored best must be in place before the game opens. The score stays far below 50 here,
    // so the result has to show the old best.
    settings().setInt("best_score_600003_1", 50);
    ModeBaseData::GetInstance().setCurCoinNum(100);
    const auto& game = open();
    tap({320, 300});
    const NewYearLantern& dark = risenLantern(*this, game, true);
    const Vec2 at = game.toWorld(dark.position());
    // Two fingers hit the same dark lantern in one event, and a third touch follows half a second
    // later. The game must still end once.
    tapTogether({at, at});
    ASSERT_TRUE(game.isOver());
    stepSeconds(0.5);
    tap(at);
    const gameOverParam& result = awaitResult();
    stepSeconds(3);
    EXPECT_EQ(result.best, 50);
    EXPECT_EQ(settings().getInt("best_score_600003_1"), 50);
    EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), 100 + result.diamonds) << "the diamonds are paid once";
}

TEST_F(Lanterns, AfterTheTimeOutLanternsStillLightUntilTheResultWhichComesOnce) {
    ModeBaseData::GetInstance().setCurCoinNum(100);
    // A game whose time runs out with a dark lantern in the window.
    const NewYearLantern* dark = nullptr;
    const NewYearMode4* game = nullptr;
    // Where the dark lanterns are when time runs out is left to chance, so up to 20 games are
    // played until one is in reach.
    for (int attempt = 0; attempt < 20 && !dark; ++attempt) {
        game = &open();
        tap({320, 300});
        // The limit of 70 seconds leaves the clock of 60 room to run out.
        stepUntil([] { return shows("TIME OUT!"); }, 70);
        for (const NewYearLantern* lantern : game->lanterns())
            if (lantern->isSpecial() && lantern->y() > 60 && lantern->y() < 1000)
                dark = lantern;
    }
    ASSERT_NE(dark, nullptr);
    EXPECT_FALSE(game->isRunning());
    EXPECT_TRUE(shows("00:00"));
    const int before = game->score;
    const NewYearLantern* unlit = nullptr;
    // The dark lantern must not reach over the middle of this one, or the tap could end the game
    // instead of scoring.
    for (const NewYearLantern* lantern : game->lanterns())
        if (!lantern->isSpecial() && lantern->unlit && lantern->y() > 60 && lantern->y() < 1000 &&
            !dark->isHit(lantern->position()))
            unlit = lantern;
    ASSERT_NE(unlit, nullptr);
    tap(game->toWorld(unlit->position()));
    EXPECT_EQ(game->score, before + 1);
    // The dark lantern now ends the game a second way, which must not bring a second result.
    tap(game->toWorld(dark->position()));
    const gameOverParam& result = awaitResult();
    stepSeconds(3);
    EXPECT_EQ(result.score, before + 1);
    EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), 100 + result.diamonds) << "the diamonds are paid once";
}

TEST_F(Lanterns, OnlyTheBackButtonShowsAndItsYesLeadsToTheNewYearMenu) {
    open();
    // The restart button that belongs to the same set of pictures is absent here.
    EXPECT_EQ(findPicture("HolidayRes/Christmas/1010/christmas_1010_again.png"), nullptr);
    tapPicture("HolidayRes/Christmas/1010/christmas_1010_return.png");
    ASSERT_TRUE(shows("Back to Main Page?"));
    tapText("YES");
    stepUntil([] { return isSettled(); });
    EXPECT_EQ(screen(), Screen::newYearMenu);
}

} // namespace
} // namespace nivaro
