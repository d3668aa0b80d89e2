/*
 * Plays the chain-linking puzzle through its real screens: each test opens a game, sends finger
 * events, steps frames, and then checks both the board's own state and the texts and pictures on
 * show. ConnectGame and ModeConnect120 are both handled as a ConnectScreen, so the helpers of the
 * fixture serve either. The helpers wait on conditions rather than fixed times before play,
 * because the board takes touches only while canTouch holds and the game is not guarded. A reset
 * or a replay puts another screen object in place of the old one, so references must be fetched
 * again after it.
 */
#include "game/modes/action/puzzle/ConnectGame.h"
#include "engine/animation/Armature.h"
#include "game/data/GameOverParam.h"
#include "game/modes/action/puzzle/ModeConnect120.h"
#include "tests/support/ConnectBot.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Cell = ConnectBoard::Cell;

class ConnectGameTest : public MixTest {
protected:
    // Shows the scene directly instead of walking through the menus. The reference is good only
    // while this screen is up.
    ConnectGame& openConnectGame() {
        bootOnce();
        showScene(ConnectGame::scene(0, 1));
        return get<ConnectGame>();
    }

    // Also returns when the game is over, since a caller would otherwise wait for a board that
    // takes no more touches. Callers that go on to drag have to check isOver themselves.
    void awaitPlay(const ConnectScreen& game) {
        stepUntil([&] { return game.board.isOver() || (game.board.canTouch() && !game.isGuarded()); });
    }

    /// Drags chains that kill the fewest ghosts until the moves are spent.
    void spendMoves(const ConnectScreen& game) {
        while (!game.board.isOver()) {
            awaitPlay(game);
            const auto chain = game.board.chainAgainstGhosts(false);
            // With no chain to drag, one frame passes and the loop asks again. The second isOver
            // check is needed because awaitPlay also returns at the end of the game.
            if (chain.empty())
                step();
            else if (!game.board.isOver())
                dragChain(*this, game, chain);
        }
    }

    /// While the game ends, a chain dragged over the board changes nothing.
    void dragDuringTheEnding(const ConnectScreen& game) {
        ASSERT_TRUE(game.board.isOver());
        EXPECT_TRUE(game.isGuarded());
        // Built before the drags, so the label searched for in the loop is the one the ending
        // began with.
        const std::string moves = "MOVES : " + std::to_string(game.board.step);
        // Six drags a tenth of a second apart try the ending at several moments, not just its
        // first frame.
        for (int attempt = 0; attempt < 6; ++attempt) {
            const auto chain = game.board.checkAllDirCellsVal(firstCreature(game.board));
            dragChain(*this, game, chain);
            stepSeconds(0.1);
            EXPECT_EQ(game.board.step, 0);
            EXPECT_NE(findText(moves), nullptr);
        }
    }

    /// The words blink while the ending lasts.
    void seeBlinking(const std::string& words) {
        // A single look could fall between two blinks, so frames pass until the words are found.
        stepUntil([&] { return findText(words) != nullptr; }, 1);
    }

    // Searches from the highest y downwards and from left to right. A board of ghosts alone gives
    // {0, 0}, which a caller cannot tell from a real find.
    static Cell firstCreature(const ConnectBoard& board) {
        for (int y = ConnectBoard::rows - 1; y >= 0; --y)
            for (int x = 0; x < ConnectBoard::columns; ++x)
                if (board.at({x, y}).kind != ConnectBoard::ghost)
                    return {x, y};
        return {0, 0};
    }

    // A chain of n cells shows n - 1 links, so two touched cells count as one.
    static int linksShown() {
        int links = 0;
        for (const Armature* armature : findAll<Armature>())
            links += armature->shownPicture() == "xiaochu_lianxian";
        return links;
    }
};

TEST_F(ConnectGameTest, TheTutorialShowsOnceThenRoundsAreWonUntilTheMovesRunOut) {
    bootOnce();
    // Has to be set before the game opens: 0 means the tutorial is still to be shown, and the tap
    // on its button turns it to 1.
    settings().setInt(ConnectGame::tutorialKey, 0);
    auto& game = openConnectGame();
    stepSeconds(1);
    EXPECT_NE(findPicture("lianxianyouxijiaocheng.png"), nullptr);
    EXPECT_EQ(findText("ROUND 1"), nullptr) << "the round waits for the tutorial";
    EXPECT_TRUE(game.isGuarded());
    tapPicture("lianxianyouxijiaochenganniu.png");
    EXPECT_EQ(settings().getInt(ConnectGame::tutorialKey), 1);
    stepSeconds(0.5);
    EXPECT_NE(findText("ROUND 1"), nullptr);
    EXPECT_NE(findText("MOVES : 26"), nullptr);

    awaitPlay(game);
    playTill(game, [&] { return game.score >= 20; });
    EXPECT_GE(game.board.level, 2);
    const int score = game.score;
    // These chains avoid ghosts where they can, so moves run out without another round being won
    // and the score stays put.
    spendMoves(game);
    EXPECT_EQ(game.score, score) << "only a round won scores";
    dragDuringTheEnding(game);
    seeBlinking("OUT OF MOVES!");

    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.score, score);
    // Whole-number division: a score of 49 gives no diamond, 50 gives one.
    EXPECT_EQ(result.diamonds, score / 50);

    // The replay makes the same game, whose tutorial has been seen.
    tapPicture("Button_Replay.fw.png");
    stepSeconds(1);
    ASSERT_NE(find<ConnectGame>(), nullptr);
    // Only the addresses are compared; the old game is not read any more.
    EXPECT_NE(find<ConnectGame>(), &game);
    EXPECT_EQ(findPicture("lianxianyouxijiaocheng.png"), nullptr);
    EXPECT_NE(findText("ROUND 1"), nullptr);
}

TEST_F(ConnectGameTest, ASecondFingerLeavesTheChainUnderWayAlone) {
    auto& game = openGame<ModeConnect120>(20007);
    awaitPlay(game);
    const auto chain = game.board.chainAgainstGhosts();
    // Two cells are linked before the second finger lands, and at least one more must be left to
    // link after it has gone.
    ASSERT_GE(chain.size(), 3u);
    fingerDown(game.cellCentre(chain[0]));
    step();
    fingerMove(game.cellCentre(chain[1]));
    step();
    ASSERT_EQ(linksShown(), 1);
    // Picks a cell in the same column at least four rows away from the chain's start: a start at y
    // 5 gives row 0, one at y 2 gives row 7.
    const Cell other = chain[0].y > 3 ? Cell{chain[0].x, 0} : Cell{chain[0].x, 7};
    fingerDown(game.cellCentre(other), 1);
    step();
    EXPECT_EQ(linksShown(), 1);
    EXPECT_EQ(game.board.chain().size(), 2u);
    fingerUp(game.cellCentre(other), 1);
    step();
    for (std::size_t i = 2; i < chain.size(); ++i) {
        fingerMove(game.cellCentre(chain[i]));
        step();
    }
    fingerUp(game.cellCentre(chain.back()));
    step();
    // The whole chain costs one move of the 26, whatever its length.
    EXPECT_EQ(game.board.step, 25);
    EXPECT_NE(findText("MOVES : 25"), nullptr);
}

TEST_F(ConnectGameTest, ABoardWithoutAChainIsReshuffledUnderTheFinger) {
    auto& game = openGame<ModeConnect120>(20007);
    awaitPlay(game);
    // No two neighbours match.
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y)
            if (game.board.at({x, y}).kind != ConnectBoard::ghost)
                game.board.set({x, y}, (x + 2 * y) % ConnectBoard::kinds + 1);
    // In the pattern (x + 2 * y), a step sideways changes the sum by 1, a step up by 2 and a
    // diagonal one by 3 or 1, so neighbours differ as long as there are more than three kinds.
    // Ghosts keep their cells.
    ASSERT_FALSE(game.board.checkHasCanCrushCells());
    dragChain(*this, game, {firstCreature(game.board)});
    stepSeconds(1.5);
    awaitPlay(game);
    EXPECT_TRUE(game.board.checkHasCanCrushCells());
    EXPECT_EQ(game.board.step, 26) << "a lone cell costs no move";
}

TEST_F(ConnectGameTest, OnceTheMovesAreSpentTheEndingTakesNoTouchInEitherSize) {
    useTablet();
    useLanguage("zh");
    auto& game = openGame<ModeConnect120>(20007);
    awaitPlay(game);
    // Leaves one move, so the single chain that follows brings on the ending.
    game.board.step = 1;
    dragChain(*this, game, game.board.chainAgainstGhosts(false));
    stepUntil([&] { return game.board.isOver(); });
    dragDuringTheEnding(game);
    seeBlinking("步数用尽!");
    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.score, 1);
    EXPECT_EQ(result.diamonds, 0);
}

TEST_F(ConnectGameTest, TheButtonsAskBeforeLeavingOrStartingAfresh) {
    struct Case {
        bool ghosts;
        const char* resetNo;
        Screen backTo;
    };
    // Each row pairs a screen with the text of its refusing button and the menu that leaving it
    // returns to.
    for (const auto& [ghosts, resetNo, backTo] :
         {Case{true, "ON", Screen::halloweenMenu}, Case{false, "NO", Screen::vipModes}}) {
        SCOPED_TRACE(ghosts ? "ghosts" : "dots");
        settings().setInt(ConnectGame::tutorialKey, 1);
        const ConnectScreen& first = ghosts ? static_cast<ConnectScreen&>(openConnectGame())
                                            : static_cast<ConnectScreen&>(openGame<ModeConnect120>(20007));
        awaitPlay(first);
        tapPicture("chongzhi.png");
        step(2);
        ASSERT_NE(findText("Do you want to RESET?"), nullptr);
        tapText(resetNo);
        step(2);
        EXPECT_EQ(&get<ConnectScreen>(), &first) << "no plays on";
        tapPicture("chongzhi.png");
        step(2);
        tapText("YES");
        // The order matters: find is asked before get, so get is reached only once a ConnectScreen
        // is there, and the address then tells the new one from the old.
        stepUntil([&] { return isSettled() && find<ConnectScreen>() && &get<ConnectScreen>() != &first; });
        EXPECT_EQ(get<ConnectScreen>().board.step, 26);

        // Fetched afresh, because first names the screen that the reset replaced.
        const ConnectScreen& second = get<ConnectScreen>();
        awaitPlay(second);
        tapPicture(ghosts ? "fanhui.png" : "fuseBallz_BackBt.png");
        step(2);
        tapText("YES");
        stepUntil([&] { return screen() == backTo; });
    }
}

} // namespace
} // namespace nivaro
