/*
 * Plays the row puzzle by asking the grid where a row lies, or the game for its next move, and
 * sending touches there.
 */
#include "tests/support/AlignBot.h"

#include "game/modes/action/puzzle/PatternGrid.h"
#include "tests/support/GameTest.h"

namespace nivaro {

void swipeRow(GameTest& player, const Mode27& game, int row, int direction) {
    const PatternGrid& grid = *game.fixedGrid;
    // The added half aims at the middle of the row.
    const Vec2 from = grid.toWorld(grid.size().at({0.5f, (row + 0.5) / PatternGrid::rows}));
    player.drag(from, from + Vec2{60 * direction, 0}, 2);
}

void alignRows(GameTest& player, const Mode27& game) {
    constexpr int mostMoves = 40;
    const int scoreBefore = game.score;
    for (int made = 0; made < mostMoves; ++made) {
        const Move move = game.nextMove();
        if (move.points.empty())
            break;
        const Vec2 from = move.points.front();
        // A move without a swipe is a tap.
        move.swipe == Vec2() ? player.tap(from) : player.drag(from, from + move.swipe, 2);
    }
    player.stepUntil([&] { return game.score > scoreBefore && game.isTouchEnabled(); }, 2);
}

} // namespace nivaro
