/*
 * Asks the game for a move before each step and taps its first point, if any.
 */
#include "tests/support/CannonBot.h"

namespace nivaro {

void shootUntil(TileBot& bot, const CannonTileMode& game, const std::function<bool()>& condition) {
    for (; !condition() && game.isTouchEnabled(); bot.step())
        if (const Move move = game.nextMove(); !move.points.empty())
            bot.tap(move.points.front());
}

} // namespace nivaro
