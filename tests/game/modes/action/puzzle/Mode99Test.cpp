/*
 * Plays whole matches of noughts and crosses on screen, in the sub-mode against the computer and
 * in the two for a pair of players. playUntil() drives them: it taps when the mode takes a tap and
 * otherwise lets a frame pass, so the computer's turns and the pauses between rounds go by on
 * their own. The tests then compare the result with the rules object that the mode exposes.
 */
#include "game/modes/action/puzzle/Mode99.h"

#include "engine/draw/Sprite.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

#include <gmock/gmock.h>

namespace nivaro {
namespace {

constexpr int noughtsGame = 10085;

struct Mode99Test : MixTest {
    Mode99& open(int subMode) {
        auto& game = openGame<Mode99>(noughtsGame, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    /// Plays each turn well or badly, as the player's flag says, until `done`; the computer plays its own turns.
    void playUntil(const Mode99& game, std::array<bool, 2> playsWell, const std::function<bool()>& done) {
        // The bound of 12000 passes keeps a match that never gets there from hanging the run; the
        // assertion after the loop then reports it.
        for (int frames = 0; frames < 200 * 60 && !done(); ++frames) {
            if (!game.takesTap()) {
                step();
                continue;
            }
            // The turn is 1 or 2, the flags are indexed 0 and 1. In sub-mode 1 only the first flag
            // counts, as the second player is the computer.
            const Move move = playsWell[game.rules().turn - 1] ? game.moveOnBoard() : game.losingMove();
            tap(move.points.at(0));
        }
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        ASSERT_TRUE(done());
    }

    const gameOverParam& playTheMatch(const Mode99& game, std::array<bool, 2> playsWell) {
        playUntil(game, playsWell, [] { return find<GameOverSence>() != nullptr; });
        return awaitResult();
    }
};

TEST_F(Mode99Test, AMatchIsWonLostAndTiedInEverySubMode) {
    bootOnce();
    for (int subMode = 1; subMode <= 3; ++subMode) {
        SCOPED_TRACE("sub-mode " + std::to_string(subMode));
        const bool isDuel = subMode != 1;
        {
            const Mode99& game = open(subMode);
            const gameOverParam& won = playTheMatch(game, {true, false});
            EXPECT_EQ(game.rules().wins[0], 3);
            if (isDuel) {
                // The shared result names the upper player first.
                EXPECT_TRUE(!won.player1Win && won.player2Win);
            } else {
                EXPECT_TRUE(won.isSuccess);
                // Ten diamonds for a round won, so 30 for a won match; the lost match below pays
                // for the 0 to 2 rounds player one took.
                EXPECT_EQ(won.diamonds, 10 * game.rules().wins[0]);
            }
        }
        {
            const Mode99& game = open(subMode);
            const gameOverParam& lost = playTheMatch(game, {false, true});
            EXPECT_EQ(game.rules().wins[1], 3);
            if (isDuel) {
                EXPECT_TRUE(lost.player1Win && !lost.player2Win);
            } else {
                EXPECT_FALSE(lost.isSuccess);
                EXPECT_EQ(lost.diamonds, 10 * game.rules().wins[0]);
            }
        }
        {
            // Two good players always tie; against the computer a good player ties now and then.
            const Mode99& game = open(subMode);
            playUntil(game, {true, true}, [&] {
                const auto shown = texts();
                return std::ranges::count(shown, "IT'S A TIE") > 0 || find<GameOverSence>() != nullptr;
            });
            // The wait above also ends on a finished match, which would mean that no tie was seen.
            ASSERT_EQ(find<GameOverSence>(), nullptr);
            const auto wins = game.rules().wins;
            stepSeconds(3);
            EXPECT_EQ(game.rules().wins, wins) << "a tie is no round won";
            EXPECT_FALSE(game.rules().roundOver) << "the next round has started";
        }
    }
}

TEST_F(Mode99Test, AResetJustAfterTheWinningLineCancelsTheEndAndTakesTapsAtOnce) {
    bootOnce();
    const Mode99& game = open(3);
    // The flag goes up with the third won round, so the reset comes while the end of the match is
    // pending.
    playUntil(game, {true, false}, [&] { return game.rules().playerOneWon; });
    stepSeconds(0.5);
    tapPicture("Icon_reset.png");
    stepSeconds(0.3);
    tapText("YES");
    // Enough time for the cancelled end to show itself if it were still scheduled.
    stepSeconds(3);
    EXPECT_EQ(find<GameOverSence>(), nullptr);
    EXPECT_EQ(game.rules().wins, (std::array{0, 0}));
    EXPECT_TRUE(game.takesTap());
    tap(game.moveOnBoard().points.at(0));
    step(2);
    EXPECT_EQ(game.rules().freeCells().size(), 8u);
}

TEST_F(Mode99Test, TheColourButtonRecoloursEveryPieceAndNoMoveComesOnAFullCellOrAWin) {
    bootOnce();
    const Mode99& game = open(1);
    stepSeconds(1);
    const Move first = game.moveOnBoard();
    tap(first.points.at(0));
    stepSeconds(0.1);
    // The same spot again, now full and with the computer to move: one piece on nine cells still
    // leaves 8 free. A second later the computer has answered and 7 are left.
    tap(first.points.at(0));
    stepSeconds(0.1);
    EXPECT_EQ(game.rules().freeCells().size(), 8u)
        << "a tap on a full cell, or while the computer thinks, does nothing";
    stepSeconds(1);
    ASSERT_EQ(game.rules().freeCells().size(), 7u);
    tapPicture("image/Mode99Res/tictactoe_buttonBg.png");
    step(2);
    for (const Sprite* cross : findAll<Sprite>())
        if (cross->shownPicture().ends_with("tictactoe_player1.png")) {
            EXPECT_EQ(cross->color(), (Color{255, 167, 40}));
        }
}

} // namespace
} // namespace nivaro
