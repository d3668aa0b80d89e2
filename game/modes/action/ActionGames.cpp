/*
 * Joins the tables of the game folders into one list. Each function in the braces is called once
 * and its entries are moved to the end of `games`, so they keep the order written there.
 */
#include "game/modes/action/ActionGames.h"

#include <algorithm>

namespace nivaro {

GameTable actionGames() {
    GameTable games;
    for (const auto table :
         {brickGames,  brickStackGames, catchGames,  circlingGames, crossingGames, dodgeGames,   flightGames,
          gridGames,   inOutGames,      jumperGames, laneGames,     lockGames,     matchGames,   miniGames,
          oddOneGames, physicsGames,    puzzleGames, rowGames,      sliceGames,    stage3DGames, stairsGames,
          strikeGames, tileGames,       timingGames, towerGames,    zigzagGames})
        std::ranges::move(table(), std::back_inserter(games));
    return games;
}

} // namespace nivaro
