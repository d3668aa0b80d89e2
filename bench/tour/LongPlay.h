#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nivaro {

class Harness;

/// A game that can run without end, in one of its sub-modes.
struct EndlessGame {
    int id = 0;
    int subMode = 1;
};

/// Every game of the factory that its bot can play on and on: the climbers, stackers and scrollers, the rides and the
/// tower.
std::vector<EndlessGame> endlessGames();

/// One minute of long play, counted only in the frames of play, not in those of the continue or the result.
struct Minute {
    /// Milliseconds of logic a frame, on average, on the processor clock of the game's thread.
    double logic = 0;
    /// The most nodes alive, bodies in the scene's world and draw calls of a drawn frame, and the actions running in
    /// the median drawn frame.
    int nodes = 0;
    int bodies = 0;
    int drawCalls = 0;
    int actions = 0;
};

struct LongRun {
    EndlessGame game;
    std::vector<Minute> minutes;
    /// Paid whenever one was offered.
    int continues = 0;
    /// Games begun again after a result.
    int restarts = 0;
};

/// Games played in a row from a fresh start, each judged on its own. The wall clock runs on through a long run, and a
/// game that seeds itself from it plays otherwise late in one: after these the ring arena comes into a kill streak
/// that never breaks.
std::vector<std::vector<EndlessGame>> gamesInARow();

struct LongPlayOptions {
    int minutes = 10;
    /// One frame of play in so many is drawn, off screen, for its draw calls.
    int drawEvery = 120;
};

/// Plays the game with its bot for that many minutes of game time, paying each continue that is offered and beginning
/// again after a result.
LongRun playLong(Harness& game, EndlessGame which, const LongPlayOptions& options = {});

/// What grew past these factors of the first minute, and a few more, in two later minutes in a row, such as "nodes 61
/// to 560"; empty when all held. A game scarcely costs anything below `logicFloor` milliseconds a frame, so smaller
/// times count as that much.
std::string describeGrowth(const LongRun& run, double factor = 1.5, double logicFactor = 2.5, double logicFloor = 0.02);

} // namespace nivaro
