/*
 * Declares the functions that each hand over one folder's games as a table returned by value.
 * `actionGames` calls them by name and joins the results, so a new folder needs both a declaration
 * here and a place in that list.
 */
#pragma once

#include "game/modes/framework/ModeFactory.h"

namespace nivaro {

// One table for each folder of action games, defined in that folder.
GameTable brickGames();
GameTable brickStackGames();
GameTable catchGames();
GameTable circlingGames();
GameTable crossingGames();
GameTable dodgeGames();
GameTable flightGames();
GameTable gridGames();
GameTable inOutGames();
GameTable jumperGames();
GameTable laneGames();
GameTable lockGames();
GameTable matchGames();
GameTable miniGames();
GameTable oddOneGames();
GameTable physicsGames();
GameTable puzzleGames();
GameTable rowGames();
GameTable sliceGames();
GameTable stage3DGames();
GameTable stairsGames();
GameTable strikeGames();
GameTable tileGames();
GameTable timingGames();
GameTable towerGames();
GameTable zigzagGames();

} // namespace nivaro
