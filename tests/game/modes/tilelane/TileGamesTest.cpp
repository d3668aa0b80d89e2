// Every tile game, played from its first touch to its result. A new game adds a row to `games`.

#include "game/data/ModeBaseData.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/framework/TimeText.h"
#include "game/modes/tilelane/RaceTileMode.h"
#include "tests/support/CannonBot.h"
#include "tests/support/TileBot.h"
#include "tests/support/TwoBallBot.h"

namespace nivaro {
namespace {

// The balance set before each sub-mode, so that rewards can be checked as exact sums.
constexpr int purse = 1000;

using Move = void (*)(TileBot&, ModeBase&);

TileMode& boardOf(ModeBase& game) {
    // Casting to a reference throws std::bad_cast if a table row gives a tile move to a game
    // without a tile board, which fails the test at once.
    return dynamic_cast<TileMode&>(game);
}

/// Past every threshold for a continue and through a change of all rows; after a continue, just a few more.
void tapTiles(TileBot& bot, ModeBase& game) {
    // resumePending tells the two legs apart, so the short leg needs a game that waits after its
    // continue.
    bot.playTiles(boardOf(game), game.resumePending ? 3 : 16);
}

/// For a game that pays nothing below twenty points.
void tapForADiamond(TileBot& bot, ModeBase& game) {
    bot.playTiles(boardOf(game), game.resumePending ? 3 : 20);
}

void tapBeside(TileBot& bot, ModeBase& game) {
    bot.tapWrong(boardOf(game));
}

/// Leaves the board to itself.
void lookAway(TileBot&, ModeBase&) {}

/// For a board that may be waiting for a first hit.
void tapOneAndLookAway(TileBot& bot, ModeBase& game) {
    // Stops as soon as the board runs, and from then on the loss is left to come by itself.
    bot.playUntil(boardOf(game), [&] { return boardOf(game).isUnderWay(); });
}

void dodgeSixPairs(TileBot& bot, ModeBase& game) {
    dodgePairs(bot, dynamic_cast<TwoBallMode&>(game), 6);
}

void shootTwentyTiles(TileBot& bot, ModeBase& game) {
    shootUntil(bot, dynamic_cast<CannonTileMode&>(game), [&] { return game.score >= 20; });
    // Checked again so that a round which ends short of twenty shows up here and not as a puzzling
    // result later.
    EXPECT_GE(game.score, 20);
}

void tapTilesAndBonuses(TileBot& bot, ModeBase& game) {
    // The goal is relative: a leg begun at 130 runs to 250. Each pass makes at most one tap and
    // then one step, and the loop also ends once touches are off.
    for (const int goal = game.score + 120; game.score < goal && game.isTouchEnabled(); bot.step()) {
        const Node* bonus = TileBot::findPicture("hardcore_add.png");
        const Tile* tile = TileBot::nextTile(boardOf(game));
        // A bonus goes before a tile, but one whose centre is still above the window is passed
        // over in favour of the tile.
        if (bonus && bonus->worldBox().centre().y < windowSize().height)
            bot.tap(*bonus);
        else if (tile && tile->is(tiles::waiting))
            bot.tapTile(boardOf(game), *tile);
    }
}

// One row of the table. The defaults describe the ordinary game, so a row names just what differs,
// in the order of the fields, as designated initialisers require.
struct TileGame {
    int id = 0;
    /// 0 for all that the browser lists.
    int subMode = 0;
    // Also decides whether the game is played for a second leg after its loss.
    bool hasContinue = true;
    /// Scores without losing.
    Move play = tapTiles;
    /// Brings about the loss, which may take its time.
    Move lose = tapBeside;
    // Compared with resumePending right after the continue.
    bool waitsAfterContinue = true;
    /// The result of its loss pays diamonds: not a race that pays only a win, nor a game without a row of rewards.
    bool paysForALoss = true;
    /// The one sub-mode with a row of rewards, where the others have none.
    int paysOnlyIn = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TileGame; without it a failure would print the raw bytes of the row.
void PrintTo(const TileGame& game, std::ostream* out) {
    *out << game.id;
}

// The test names are built from id and subMode, so no two rows may share both.
const TileGame games[] = {
    {10001},
    {10003},
    {10004},
    {10005},
    {10006},
    {10007},
    {10008},
    {10009},
    {10010},
    {10013},
    {10014},
    {.id = 10015, .hasContinue = false, .lose = lookAway},
    {10017},
    {.id = 10018, .hasContinue = false, .play = shootTwentyTiles, .lose = lookAway},
    {10019},
    {.id = 10020, .play = dodgeSixPairs, .lose = lookAway, .waitsAfterContinue = false},
    {10021},
    {10022},
    {10024},
    {.id = 10025, .hasContinue = false, .lose = lookAway},
    {10026},
    {10027},
    {10028},
    {10030},
    {10031},
    {10032},
    {10033},
    {10035},
    {.id = 10038, .play = tapTilesAndBonuses},
    {10040},
    {10041},
    {.id = 10043, .lose = tapOneAndLookAway},
    {10046},
    {10049},
    {10051},
    {10054},
    {10056},
    {10057},
    {10067},
    {.id = 10070, .lose = tapOneAndLookAway},
    {10086},
    {.id = 10107, .lose = lookAway},
    {.id = 10110, .play = tapForADiamond, .lose = lookAway},
    {.id = 400002017, .hasContinue = false, .paysOnlyIn = 2},
    {.id = 400002018, .hasContinue = false},
    {.id = 500000, .hasContinue = false, .paysForALoss = false},
    {.id = 600000, .hasContinue = false, .paysForALoss = false},
};

class TileGames : public TileBot, public testing::WithParamInterface<TileGame> {
protected:
    static std::vector<int> subModesOf(const TileGame& game);
    void playToTheResult(const TileGame& row, int subMode);
    void winRace(int game, int subMode);
};

// With three sub-modes listed, a subMode of 0 gives 1, 2 and 3, and a subMode of 2 gives just 2. A
// game the browser does not list gives an empty list, which the test refuses.
std::vector<int> TileGames::subModesOf(const TileGame& game) {
    std::vector<int> subModes;
    for (const GameListing& listed : listGames())
        for (int subMode = 1; listed.gameID == game.id && subMode <= listed.subModes; ++subMode)
            if (game.subMode == 0 || game.subMode == subMode)
                subModes.push_back(subMode);
    return subModes;
}

// Plays, loses, and where a continue exists takes it, plays and loses again; then checks the
// result and the balance. A failed ASSERT leaves this function alone, so the remaining sub-modes
// are still tried.
void TileGames::playToTheResult(const TileGame& row, int subMode) {
    ModeBaseData& player = ModeBaseData::GetInstance();
    ModeBase& game = openBoard<ModeBase>(row.id, subMode);
    const bool isRace = dynamic_cast<RaceTileMode*>(&game) != nullptr;
    row.play(*this, game);
    row.lose(*this, game);
    ASSERT_EQ(continueIsOffered(120), row.hasContinue);
    if (row.hasContinue) {
        takeContinue();
        ASSERT_EQ(game.resumePending, row.waitsAfterContinue);
        row.play(*this, game);
        // Separates a bot that failed from the loss that the next line is meant to bring about.
        ASSERT_FALSE(game.reliveOffered) << "the game was lost again while the bot played well";
        row.lose(*this, game);
    }

    // After a continue the balance is read afresh, since it need not be the purse any more;
    // without one it must still be the purse.
    const int diamondsBefore = row.hasContinue ? player.getCurCoinNum() : purse;
    const gameOverParam& result = awaitResult(120);
    stepSeconds(3);
    EXPECT_GT(result.score, 0);
    // Losing is the normal end of an endless game and counts as success; a race succeeds by being
    // won.
    EXPECT_EQ(result.isSuccess, !isRace);
    // A lost race must store nothing, so the lookup falls back to noBestTime.
    EXPECT_EQ(settings().getInt(result.bestKey, noBestTime), isRace ? noBestTime : result.score);
    EXPECT_EQ(result.bestKey, "best_score_" + std::to_string(row.id) + "_" + std::to_string(subMode));
    // With paysOnlyIn at 2, sub-mode 1 must pay nothing and sub-mode 2 must pay.
    EXPECT_EQ(result.diamonds > 0, row.paysForALoss && (row.paysOnlyIn == 0 || row.paysOnlyIn == subMode));
    EXPECT_EQ(player.getCurCoinNum(), diamondsBefore + result.diamonds);
    if (isRace)
        winRace(row.id, subMode);
}

// Comes after the loss has been checked, because the win stores a best time.
void TileGames::winRace(int game, int subMode) {
    auto& race = openBoard<RaceTileMode>(game, subMode);
    playUntil(race, [&] { return race.score > 0; });
    const gameOverParam& result = awaitResult(1);
    stepSeconds(3);
    EXPECT_TRUE(result.isSuccess);
    // The dashes show that the lost race before this one left no best time behind.
    EXPECT_EQ(result.bestText, "---");
    // The best time is kept in whole milliseconds, while the race counts in seconds.
    EXPECT_EQ(settings().getInt(result.bestKey), toMilliseconds(race.time()));
}

TEST_P(TileGames, ArePlayedThroughLossAndContinueToTheResult) {
    bootOnce();
    const std::vector<int> subModes = subModesOf(GetParam());
    ASSERT_FALSE(subModes.empty());
    for (const int subMode : subModes) {
        SCOPED_TRACE("sub-mode " + std::to_string(subMode));
        // Set anew each time, as the sub-mode before may have paid diamonds or spent them.
        ModeBaseData::GetInstance().setCurCoinNum(purse);
        playToTheResult(GetParam(), subMode);
    }
}

// Names a test 10001, or 10001_2 for a row bound to sub-mode 2.
INSTANTIATE_TEST_SUITE_P(, TileGames, testing::ValuesIn(games), [](const auto& row) {
    return std::to_string(row.param.id) + (row.param.subMode ? "_" + std::to_string(row.param.subMode) : "");
});

} // namespace
} // namespace nivaro
