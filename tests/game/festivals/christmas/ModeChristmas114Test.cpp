/*
 * Plays the Christmas connecting game with a bot and compares the window with the board behind it.
 * The picture check counts the sprites by file name and finds each bauble's cell from its
 * position; it runs on the first board and again in the second round. After that the moves are
 * used up, to show that the score changes only when a round is won.
 */
#include "game/festivals/christmas/ModeChristmas114.h"

#include "engine/draw/Sprite.h"
#include "game/data/GameOverParam.h"
#include "tests/support/ConnectBot.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Cell = ConnectBoard::Cell;
constexpr int connectGame = 500003;
// Indexed by kind - 1, so kind 1 has the first colour.
constexpr Color kindColors[] = {{255, 47, 36}, {41, 226, 21}, {255, 177, 0}, {243, 0, 255}, {0, 191, 255}};

struct ModeChristmas114Test : MixTest {
    ModeChristmas114& open() {
        bootOnce();
        auto& game = openGame<ModeChristmas114>(connectGame);
        stepSeconds(2);
        return game;
    }

    static bool endsWith(const std::string& text, std::string_view end) { return text.ends_with(end); }

    /// Baubles by colour and snow caps, in the window, where the board's cells are.
    void expectCapsOnEveryBauble(const ModeChristmas114& game) {
        int baubles = 0;
        int caps = 0;
        int monsters = 0;
        for (const Sprite* sprite : findAll<Sprite>()) {
            const std::string picture = sprite->shownPicture();
            if (endsWith(picture, "qiu_01.png")) {
                ++baubles;
                // The sprite's place in the window leads back to its cell, so the colour is
                // checked against the board's own kind.
                const Cell cell = cellAt(game, sprite->worldBox().centre());
                EXPECT_EQ(sprite->color(), kindColors[game.board.at(cell).kind - 1]) << cell.x << "," << cell.y;
            }
            monsters += endsWith(picture, "qiu_02.png");
            caps += picture.find("crush_snow_0") != std::string::npos;
        }
        EXPECT_EQ(baubles + monsters, ConnectBoard::columns * ConnectBoard::rows);
        // Without a monster on the board, the comparison of caps and baubles would not show that
        // monsters go bare.
        EXPECT_GT(monsters, 0);
        EXPECT_EQ(caps, baubles) << "a cap on every bauble, none on a monster";
    }

    // A cell matches when its centre is less than 20 away in both directions. If none does, the
    // failure is noted and a default cell returned, so the check goes on.
    static Cell cellAt(const ModeChristmas114& game, Vec2 at) {
        for (int x = 0; x < ConnectBoard::columns; ++x)
            for (int y = 0; y < ConnectBoard::rows; ++y)
                if (std::abs(game.cellCentre({x, y}).x - at.x) < 20 && std::abs(game.cellCentre({x, y}).y - at.y) < 20)
                    return {x, y};
        ADD_FAILURE() << "no cell at " << at.x << "," << at.y;
        return {};
    }
};

TEST_F(ModeChristmas114Test, SnowCappedBaublesAreWonRoundByRoundUntilTheMovesRunOut) {
    auto& game = open();
    EXPECT_EQ(findPicture("image/Mode152/fuseBallz_BackBt.png"), nullptr) << "the game has no buttons";
    expectCapsOnEveryBauble(game);
    EXPECT_NE(findText("MOVES : 26"), nullptr);

    playTill(game, [&] { return game.board.level >= 2; });
    EXPECT_GT(game.score, 0);
    EXPECT_NE(findText("ROUND:2"), nullptr);
    // Gives the new round's board time to be filled and capped before it is counted.
    stepSeconds(2);
    expectCapsOnEveryBauble(game);

    // Taken after the first round is won. The moves below must run out without winning the second,
    // or the later comparison would fail.
    const int score = game.score;
    while (!game.board.isOver()) {
        // Also returns when the game is over, which is why that is asked once more before a chain
        // is dragged.
        stepUntil([&] { return game.board.isOver() || (game.board.canTouch() && !game.isGuarded()); });
        const auto chain = game.board.chainAgainstGhosts(false);
        if (chain.empty())
            step();
        else if (!game.board.isOver())
            dragChain(*this, game, chain);
    }
    EXPECT_EQ(game.score, score) << "only a round won scores";
    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.score, score);
    // Whole-number division: a score of 137 gives 13 diamonds.
    EXPECT_EQ(result.diamonds, score / 10);
}

} // namespace
} // namespace nivaro
