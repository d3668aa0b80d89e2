/*
 * Plays a merging game on a board of 5 by 5 squares through taps and drags, then checks the board,
 * the tray, the score, the coins and the saved settings. A test first writes a save with keep()
 * and then calls open(), because the mode takes its state from the save as it opens. Pieces go
 * down through lay(), which asks the mode itself for the drag. Coins live in the ModeBaseData
 * singleton, apart from the save, so the tests that look at them set them as well.
 */
#include "game/modes/action/puzzle/Mode95.h"

#include "engine/io/Settings.h"
#include "game/data/ModeBaseData.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

constexpr int mergeGame = 20005;

struct Mode95Test : MixTest {
    /// Keeps a game: pictured rows from the top (row 4) down, a digit a square and '.' an empty cell, and a tray.
    void keep(const std::vector<std::string>& rows, const std::vector<int>& tray, int score = 0, int bought = 0) {
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) {
                // The strings run from the top down while y grows upwards, hence 4 - y: the last
                // string is y 0. In "1...." as the last row the piece is at (0, 0), and in "..3.."
                // just above it at (2, 1).
                const char square = rows[4 - y][x];
                const std::string stem = std::to_string(x) + "piece" + std::to_string(y);
                settings().setBool(stem + "mode95_Isfull", square != '.');
                settings().setInt(stem + "mode95_Type", square == '.' ? 0 : square - '0');
            }
        settings().setInt("mode95_Square_num", static_cast<int>(tray.size()));
        // Both tray slots are written, the unused one as -1, so that no second square from an
        // earlier save joins a tray of one.
        for (int i = 0; i < 2; ++i)
            settings().setInt("Mode95_Position_" + std::to_string(i) + "mode95_MonsterType",
                              i < std::ssize(tray) ? tray[i] : -1);
        settings().setInt("mode_95_cur_score", score);
        // The count of earlier purchases decides the next price: with 1 bought it is 400, with 4
        // bought it is 1000.
        settings().setInt("Mode95_set_rush_num", bought);
    }

    Mode95& open(int subMode = 1) {
        auto& game = openGame<Mode95>(mergeGame, subMode);
        stepSeconds(0.5);
        return game;
    }

    void lay(const Mode95& game, Cell cell) {
        const Move move = game.dragTo(cell);
        drag(move.points[0], move.points[0] + move.swipe);
    }

    /// Taps back, restart and buy, and answers whether any of them asked its question.
    bool buttonsAsk(const Mode95& game) {
        tapPicture("fuseBallz_BackBt.png");
        tapPicture("Icon_reset.png");
        tap(game.buyButtonPosition());
        stepSeconds(0.2);
        return findText("Back to Main Page?") || findText("Do you want to RESET?") ||
               findText("Get a new block with 200 Diamonds?");
    }
};

TEST_F(Mode95Test, LeavingThroughBackResumesTheBoardTrayAndPurchasesInAnySubMode) {
    bootOnce();
    keep({".....", ".....", ".....", "..3..", "1...."}, {2}, 7, 1);
    ModeBaseData::GetInstance().setCurCoinNum(1000);
    auto& game = open();
    ASSERT_EQ(game.score, 7);
    // A purchase at the second price, and the new piece laid.
    tap(game.buyButtonPosition());
    stepSeconds(0.3);
    tapText("YES");
    stepSeconds(0.3);
    EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), 600);
    EXPECT_EQ(game.purchases(), 2);
    lay(game, {3, 3});
    // Time for whatever the laid piece sets off to finish, since the board, tray and score noted
    // below must be final ones.
    stepSeconds(1.5);
    ASSERT_FALSE(game.isResolving());
    // Board and tray are copied here because they are compared after this game has been left and
    // another opened.
    const MergeBoard board = game.board();
    const std::vector<int> tray = game.trayTypes();
    const int score = game.score;
    EXPECT_NE(board.at({3, 3}), 0);

    tapPicture("fuseBallz_BackBt.png");
    stepSeconds(0.3);
    tapText("YES");
    stepUntil([&] { return screen() == Screen::vipModes; });

    // Left in sub-mode 1 and opened in 3: one save serves both.
    auto& again = open(3);
    EXPECT_EQ(again.score, score);
    EXPECT_EQ(again.purchases(), 2);
    EXPECT_EQ(again.trayTypes(), tray);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(again.board().at({x, y}), board.at({x, y})) << x << "," << y;
}

TEST_F(Mode95Test, TheButtonsWaitWhileAMoveResolvesAndTheTrayIsNotTakenTwice) {
    bootOnce();
    // The 1 laid at (0, 0) joins those at (1, 0) and (2, 0): the three become a single 2 where the
    // piece was laid, for 3 points.
    keep({".....", ".....", ".....", ".....", ".11.."}, {1});
    ModeBaseData::GetInstance().setCurCoinNum(1000);
    auto& game = open();
    lay(game, {0, 0});
    // Long enough for the merge to begin and too short for it to end; the assertion guards that
    // timing.
    stepSeconds(0.15);
    ASSERT_TRUE(game.isResolving());
    EXPECT_FALSE(buttonsAsk(game)) << "a question opened in the middle of a move";
    lay(game, {4, 4});
    stepSeconds(1.5);
    EXPECT_FALSE(game.isResolving());
    EXPECT_EQ(game.score, 3) << "the merge's points were lost";
    EXPECT_EQ(game.board().at({0, 0}), 2);
    EXPECT_EQ(game.board().at({4, 4}), 0) << "a touch during the move laid the piece again";
    EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), 1000);
}

TEST_F(Mode95Test, AFullBoardEndsTheGameWithTheButtonsDeadAndTheSaveCleared) {
    bootOnce();
    // Ones and twos alternate, so no square has an equal neighbour. The only empty square is (4,
    // 0), and the 3 laid there matches nothing, so the board is full with no merge to free it and
    // the score stays 10.
    keep({"12121", "21212", "12121", "21212", "1212."}, {3}, 10, 3);
    ModeBaseData::GetInstance().setCurCoinNum(1000);
    auto& game = open();
    lay(game, {4, 0});
    stepSeconds(0.5);
    ASSERT_TRUE(game.isOverNow());
    EXPECT_TRUE(findText("GAME OVER!"));
    EXPECT_FALSE(buttonsAsk(game)) << "a question opened under the game over";
    const gameOverParam& result = awaitResult(10);
    EXPECT_EQ(result.score, 10);
    EXPECT_EQ(result.diamonds, 3);
    // keep() had stored a full square, 10 points, one tray piece and 3 purchases, so each of these
    // values shows a real clearing.
    EXPECT_FALSE(settings().getBool("0piece0mode95_Isfull"));
    EXPECT_EQ(settings().getInt("mode_95_cur_score"), 0);
    EXPECT_EQ(settings().getInt("mode95_Square_num"), 0);
    EXPECT_EQ(settings().getInt("Mode95_set_rush_num"), 0);
}

TEST_F(Mode95Test, TapsDuringATurnQueueAndAPairLandsAsItStands) {
    bootOnce();
    keep({".....", ".....", ".....", ".....", "....."}, {4, 5});
    auto& game = open();
    // The taps come two frames apart, before the first quarter turn is over, so the later ones
    // have to wait their turn instead of being dropped.
    for (int taps = 0; taps < 3; ++taps) {
        tap(game.trayPosition());
        step(2);
    }
    EXPECT_TRUE(game.isTurning());
    stepUntil([&] { return !game.isTurning(); });
    // Three quarter turns: standing, the dealt first square below.
    EXPECT_EQ(game.trayTypes(), (std::vector<int>{4, 5}));
    EXPECT_EQ(game.trayOffsets()[1], (Cell{0, 1}));
    // The cell given is that of the first square; the second follows at its offset (0, 1), which
    // makes (2, 2).
    lay(game, {2, 1});
    stepSeconds(1);
    EXPECT_EQ(game.board().at({2, 1}), 4);
    EXPECT_EQ(game.board().at({2, 2}), 5);
}

TEST_F(Mode95Test, APurchaseCostsItsPriceAndWantsTheWholePrice) {
    bootOnce();
    keep({".....", ".....", ".....", ".....", "....."}, {1}, 0, 4);
    ModeBaseData& player = ModeBaseData::GetInstance();
    // One short of the price of 1000 that four earlier purchases bring.
    player.setCurCoinNum(999);
    auto& game = open();
    tap(game.buyButtonPosition());
    stepSeconds(0.3);
    EXPECT_FALSE(findText("YES"));
    EXPECT_EQ(game.purchases(), 4);
    EXPECT_EQ(game.trayTypes(), (std::vector<int>{1}));
    EXPECT_FALSE(messages().empty()) << "no word of the missing diamonds";

    player.setCurCoinNum(1000);
    tap(game.buyButtonPosition());
    stepSeconds(0.3);
    tapText("YES");
    stepSeconds(0.3);
    EXPECT_EQ(player.getCurCoinNum(), 0);
    EXPECT_EQ(game.purchases(), 5);
    // The new count is in the settings right after the purchase, without leaving the mode.
    EXPECT_EQ(settings().getInt("Mode95_set_rush_num"), 5);
    EXPECT_TRUE(findText("1000")) << "the price after the fifth stays 1000";
}

} // namespace
} // namespace nivaro
