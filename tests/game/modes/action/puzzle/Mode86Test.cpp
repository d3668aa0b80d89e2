/*
 * Plays the block puzzle on its board of ten by ten cells by dragging tray pieces into place, and
 * checks the kept game, the price of a continue and the timing of the check for moves. A test that
 * needs a certain position writes it into the settings before it opens the game, which resumes
 * from there. The waits after each drag let the board settle before the next check or drop.
 */
#include "game/modes/action/puzzle/Mode86.h"

#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/Relive.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

constexpr int blocksGame = 20001;
constexpr Color grey{120, 120, 120};

struct Mode86Test : MixTest {
    /// Keeps a game with every cell full but the holes, and a tray of these shapes.
    void keep(const std::vector<Cell>& holes, std::array<int, 3> tray, int score = 0) {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                // Each cell has its own pair of keys, such as 0piece0_Isfull, and a colour is kept
                // as red, green and blue joined by bars.
                const std::string key = BlockPuzzle::getPieceStrByPositionIndex({x, y});
                const bool full = std::ranges::find(holes, Cell{x, y}) == holes.end();
                settings().setBool(key + "_Isfull", full);
                settings().setString(key + "_Color", full ? "120|120|120" : "232|226|221");
            }
        for (int slot = 0; slot < 3; ++slot) {
            const std::string key = "Mode86_Position_" + std::to_string(slot);
            settings().setInt(key + "_MonsterType", tray[slot]);
            settings().setBool(key + "_MonsterExist", true);
            settings().setString(key + "_MonsterColor", "58|191|241");
        }
        settings().setInt("mode_86_cur_score", score);
    }

    Mode86& open(int subMode = 1) {
        auto& game = openGame<Mode86>(blocksGame, subMode);
        stepSeconds(0.5);
        return game;
    }

    void lay(const Mode86& game, int slot, Cell anchor) {
        const Move move = game.dragTo(slot, anchor);
        drag(move.points[0], move.points[0] + move.swipe);
        stepSeconds(0.3);
    }

    void answerYes(const std::string& button) {
        tapPicture(button);
        stepSeconds(0.5);
        tapText("YES");
        stepSeconds(0.5);
    }
};

TEST_F(Mode86Test, AGameLeftThroughBackResumesInAnySubModeAndResetStartsItAfresh) {
    bootOnce();
    auto& game = open();
    // Copied before the drop, which empties slot 0, so that the tray can be compared after the
    // resume.
    const BlockTray tray = game.puzzle().tray();
    lay(game, 0, {0, 0});
    ASSERT_FALSE(game.puzzle().tray()[0].exists);
    ASSERT_TRUE(game.puzzle().isFull({0, 0}));
    const int score = game.score;
    // No line is complete yet, so the score is one point for each cell of the piece.
    EXPECT_EQ(score, static_cast<int>(tray[0].cells.size()));

    answerYes("fuseBallz_BackBt.png");
    stepUntil([&] { return screen() == Screen::vipModes; });

    auto& again = open(2);
    EXPECT_EQ(again.score, score);
    EXPECT_TRUE(again.puzzle().isFull({0, 0}));
    EXPECT_EQ(again.cellPicture({0, 0}).color(), tray[0].color);
    EXPECT_EQ(again.cellPicture({0, 0}).opacity(), 255);
    EXPECT_EQ(again.cellPicture({9, 9}).opacity(), 0);
    // The placed slot has a new piece; the others are as they were.
    for (int slot : {1, 2}) {
        EXPECT_EQ(again.puzzle().tray()[slot].type, tray[slot].type);
        EXPECT_EQ(again.puzzle().tray()[slot].color, tray[slot].color);
    }
    EXPECT_TRUE(again.puzzle().tray()[0].exists);
    EXPECT_FALSE(findText("Drag Blocks to Chessboard")) << "a resumed board shows no help";

    answerYes("Icon_reset.png");
    // Reset works within the same layer, so the reference stays in use.
    EXPECT_EQ(again.score, 0);
    EXPECT_FALSE(again.puzzle().isFull({0, 0}));
    EXPECT_EQ(again.cellPicture({0, 0}).opacity(), 0);
    EXPECT_EQ(settings().getInt("mode_86_cur_score", -1), 0);
    EXPECT_FALSE(settings().getBool("0piece0_Isfull"));
}

TEST_F(Mode86Test, TheBotLaysPiecesOnATabletToo) {
    useTablet();
    bootOnce();
    const auto& game = open();
    playTill(game, [&] { return game.score >= 40; });
    EXPECT_FALSE(game.reliveOffered);
}

TEST_F(Mode86Test, AContinueChargesItsDiamondsDownToNothingAndDealsOneCellFirst) {
    bootOnce();
    // No 3 x 3 square fits on a board with one free cell.
    keep({{0, 0}}, {19, 19, 19}, 40);
    ModeBaseData& player = ModeBaseData::GetInstance();
    // Of 600, the screen's 50 leaves 550, less than the 1000 asked next, so the balance ends at
    // zero and not below.
    player.setCurCoinNum(600);
    auto& game = open();
    ASSERT_TRUE(continueIsOffered());
    stepSeconds(1);
    tapName("pay");
    stepUntil([] { return !find<Relive>(); });
    step(2);
    // 50 for the continue screen's price, and the first continue's 1000 as far as the balance goes.
    EXPECT_EQ(player.getCurCoinNum(), 0);
    EXPECT_EQ(game.puzzle().tray()[0].type, 1);
    EXPECT_TRUE(game.puzzle().isFull({1, 1})) << "the board stays";
    EXPECT_EQ(game.score, 40);
    lay(game, 0, {0, 0});
    // The cell gives 1 point and completes row 0 and column 0 at 15 each, so 40 becomes 71.
    EXPECT_EQ(game.score, 40 + 1 + 15 + 15);
}

TEST_F(Mode86Test, TheCheckForMovesWaitsUntilTheLinesOfALaterPlacementHaveSwept) {
    bootOnce();
    // The single completes row 0; the bar then rows 5 and 6. Only their sweep makes room for the square, and it
    // ends after the check that the single's line asked for.
    keep({{0, 0}, {0, 9}, {5, 5}, {5, 6}}, {1, 2, 10}, 40);
    auto& game = open();
    // The hole left at {0, 9} keeps column 0 open, so this cell completes its row alone.
    lay(game, 0, {0, 0});
    lay(game, 1, {5, 5});
    ASSERT_FALSE(game.puzzle().tray()[1].exists);
    // Long enough for the check that the first line asked for and for the later sweep to end. A
    // check made before the sweep would find no room for the square and offer a continue.
    stepSeconds(1.5);
    EXPECT_FALSE(find<Relive>());
    EXPECT_FALSE(game.reliveOffered);
    EXPECT_EQ(game.puzzle().checkMoves(), BlockPuzzle::MoveCheck::hasMove);
    lay(game, 2, {0, 5});
    // The far corner of the square laid at {0, 5} shows that it went down in the swept rows.
    EXPECT_TRUE(game.puzzle().isFull({1, 6}));
}

} // namespace
} // namespace nivaro
