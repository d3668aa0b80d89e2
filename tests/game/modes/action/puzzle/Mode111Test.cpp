/*
 * Plays the hexagonal block puzzle by dragging shapes from the tray to cells, and checks its
 * score, its kept game and its continue. A test that needs a certain position writes it into the
 * settings, and the game picks it up when it opens. Shapes go down through dragTo, which turns a
 * slot and a cell into a start point and a swipe, so the tests take the same way as a finger.
 */
#include "game/modes/action/puzzle/Mode111.h"

#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/Relive.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

constexpr int hexGame = 300010;

struct Mode111Test : MixTest {
    /// Keeps a game with every cell full but the free ones, and a tray of these kinds.
    static void keep(const std::vector<int>& free, std::array<int, 3> kinds, int score) {
        // The keys must be in place before the game opens. Cells not listed as free get colour
        // index 3, and the three tray shapes get index 2.
        settings().setBool("Mode111Blocks_Record", true);
        for (int cell = 0; cell < HexBlockPuzzle::cellCount; ++cell) {
            const bool full = std::ranges::find(free, cell) == free.end();
            settings().setInt("Mode111Blocks_Block_" + std::to_string(cell), full ? 1 : 0);
            settings().setInt("Mode111Blocks_BlockColor_" + std::to_string(cell), full ? 3 : 0);
        }
        for (int slot = 0; slot < 3; ++slot) {
            settings().setInt("Mode111Blocks_ShapeColor_" + std::to_string(slot), 2);
            settings().setInt("Mode111Blocks_Shape_" + std::to_string(slot), kinds[slot]);
        }
        settings().setInt("Mode111Blocks_Score", score);
    }

    Mode111& open() {
        auto& game = openGame<Mode111>(hexGame);
        step(2);
        return game;
    }

    void lay(const Mode111& game, int slot, int cell) {
        const Move move = game.dragTo(slot, cell);
        drag(move.points[0], move.points[0] + move.swipe);
        // The score label changes between 0.4 and 0.6 s after a drop, so 0.7 s outlasts the end of
        // the move.
        stepSeconds(0.7);
    }

    void answerYes(const std::string& button) {
        tapPicture(button);
        stepSeconds(0.5);
        tapText("YES");
        stepSeconds(0.5);
    }
};

TEST_F(Mode111Test, AGameLeftThroughBackResumesWithoutGlossAndResetStartsAfreshWithoutHelp) {
    bootOnce();
    auto& game = open();
    ASSERT_TRUE(findText("Connect the same color"));
    const int kind = game.puzzle().tray()[0].kind;
    const int color = game.puzzle().tray()[0].color;
    lay(game, 0, HexBoard::centreCell);
    ASSERT_TRUE(game.puzzle().isOccupied(HexBoard::centreCell));
    EXPECT_EQ(game.puzzle().colorIndexAt(HexBoard::centreCell), color);
    const int score = game.score;
    // One shape on an empty board completes no line, so the score is for the shape alone: 1 for
    // the single cell, 4 for another kind.
    EXPECT_EQ(score, kind == HexBlockPuzzle::singleCellKind ? 1 : 4);
    // Copied, because the board it comes from is left before the comparison.
    const std::vector<HexBlockPuzzle::TrayShape> tray = game.puzzle().tray();

    answerYes("backButton4.png");
    stepUntil([&] { return screen() == Screen::modeBrowser; });

    auto& again = open();
    EXPECT_EQ(again.score, score);
    EXPECT_EQ(again.puzzle().tray(), tray);
    EXPECT_TRUE(again.puzzle().isOccupied(HexBoard::centreCell));
    const Sprite& block = again.overlay(HexBoard::centreCell);
    EXPECT_EQ(block.opacity(), 255);
    EXPECT_EQ(block.color(), HexBlockPuzzle::colors[color]);
    EXPECT_FALSE(block.children().front()->isVisible()) << "a kept block shows no gloss until blocks are laid";

    answerYes("Icon_reset.png");
    // Reset puts a new layer on the running scene, so it is fetched again; of the old one only the
    // address is used.
    auto& fresh = get<Mode111>(director().runningScene()->mainLayer());
    step(2);
    EXPECT_NE(&fresh, &again);
    EXPECT_EQ(fresh.score, 0);
    EXPECT_FALSE(fresh.puzzle().isOccupied(HexBoard::centreCell));
    EXPECT_FALSE(findText("Connect the same color")) << "a reset game starts without the help finger";
    EXPECT_FALSE(settings().getBool("Mode111Blocks_Record"));
}

TEST_F(Mode111Test, TheScoreLabelKeepsTheOldScoreUntilTheEndOfTheMove) {
    bootOnce();
    auto& game = open();
    const Label& label = *game.child<Label>(ModeBase::scoreLabelTag);
    const Move move = game.dragTo(0, HexBoard::centreCell);
    drag(move.points[0], move.points[0] + move.swipe);
    // The score itself rises with the drop, while the label follows after a wait, which the steps
    // of 0.4 and 0.2 s bracket.
    ASSERT_GT(game.score, 0);
    stepSeconds(0.4);
    EXPECT_EQ(label.text(), "0");
    stepSeconds(0.2);
    EXPECT_EQ(label.text(), std::to_string(game.score));
}

TEST_F(Mode111Test, TheBotLaysShapesOnATabletToo) {
    useTablet();
    bootOnce();
    const auto& game = open();
    playTill(game, [&] { return game.score >= 30; });
    EXPECT_FALSE(game.reliveOffered);
}

TEST_F(Mode111Test, WithNoRecordOfItsOwnTheGameIsContinuedAtTheUsualPriceWithTheSingleCellFirst) {
    bootOnce();
    // The single on cell 0 clears both of its diagonals, but no row then holds four free cells for the bars.
    keep({0, 4}, {HexBlockPuzzle::singleCellKind, 22, 22}, 40);
    ModeBaseData& player = ModeBaseData::GetInstance();
    player.setCurCoinNum(500);
    auto& game = open();
    // This drop uses up the last possible move, since both shapes left are bars of kind 22 that
    // need four free cells in a row.
    lay(game, 0, 0);
    ASSERT_TRUE(continueIsOffered());
    // What the first game charges.
    EXPECT_TRUE(findText("x50"));
    stepSeconds(1);
    tapName("pay");
    stepUntil([] { return !find<Relive>(); });
    step(2);
    EXPECT_EQ(player.getCurCoinNum(), 450);
    EXPECT_FALSE(game.isBusy());
    EXPECT_EQ(game.puzzle().tray()[0].kind, HexBlockPuzzle::singleCellKind);
    EXPECT_TRUE(game.puzzle().isOccupied(35)) << "the board stays";
    EXPECT_FALSE(game.puzzle().isOccupied(30)) << "cleared with the diagonal";
}

} // namespace
} // namespace nivaro
