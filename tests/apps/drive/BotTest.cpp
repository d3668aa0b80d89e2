/*
 * Lets the bot play several kinds of game and checks by score, result screen or stars that it got
 * somewhere. Play is counted in frames, so the lengths are written as seconds times
 * framesPerSecond.
 */
#include "apps/drive/Bot.h"

#include "game/classic/MainGame.h"
#include "game/data/GameIds.h"
#include "game/modes/framework/ModeBase.h"
#include "game/result/GameOverSence.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using BotTest = GameTest;

TEST_F(BotTest, PlaysEachKindOfGameThatItKnowsWithoutAFault) {
    constexpr int align = 10023;
    Bot bot(*this);
    for (const int id : {games::arcade, games::eightLanes, align}) {
        const auto& game = openGame<ModeBase>(id);
        bot.play(15 * framesPerSecond);
        EXPECT_GT(game.score, 25) << id;
    }
    for (const int id : {games::race, games::twoPlayerRace}) {
        openGame(id);
        // The races have to reach their result screen within these ten seconds, unlike the games
        // above, which are judged by their score.
        EXPECT_GE(bot.play(10 * framesPerSecond), 20) << id;
        EXPECT_TRUE(find<GameOverSence>()) << id;
    }
    openGame(games::classicSong);
    bot.play(60 * framesPerSecond);
    EXPECT_GT(get<MainGame>().starCount(), 0);
    // Stars alone would not show a slip, so the error sound must not have been played either.
    EXPECT_EQ(heard("error_piano.mp3"), 0);
}

} // namespace
} // namespace nivaro
