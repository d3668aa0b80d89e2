#include "tests/support/AlignBot.h"

#include "game/modes/action/puzzle/PatternGrid.h"
#include "tests/support/GameTest.h"

namespace nivaro {

void swipeRow(GameTest& player, const Mode27& game, int row, int direction) {
    const PatternGrid& grid = *game.fixedGrid;
    const Vec2 from = grid.toWorld(grid.size().at({0.5f, (row + 0.5) / PatternGrid::rows}));
    player.drag(from, from + Vec2{60 * direction, 0}, 2);
}

void alignRows(GameTest& player, const Mode27& game) {
    const int scoreBefore = game.score;
    const PatternGrid::Pattern wanted = game.fallingGrid->pattern();
    const PatternGrid::Pattern present = game.fixedGrid->pattern();
    // A level that is dealt solved still needs the touch that starts the game.
    if (!game.gameStarted)
        player.tap(windowSize().centre());
    for (int row = 0; row < PatternGrid::rows; ++row)
        for (int swipes = std::abs(wanted[row] - present[row]); swipes > 0; --swipes)
            swipeRow(player, game, row, wanted[row] > present[row] ? 1 : -1);
    player.stepUntil([&] { return game.score > scoreBefore && game.isTouchEnabled(); }, 2);
}

} // namespace nivaro
