#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace nivaro {

class Harness;
class Tile;
class TileMode;

/// Plays well, by real touches, to reach what the monkey never does. On a screen that it does not know it waits.
class Bot {
public:
    explicit Bot(Harness& game) : game(game) {}

    /// Answers how many moves it made.
    int play(int frames);
    /// Queues the touches of a move for the next frame, if it is time for one.
    bool move();

    /// The tile that a player would tap now; null while none is within reach.
    static Tile* nextTile(const TileMode& board);

private:
    bool makeMove();
    void liftFingers();

    Harness& game;
    std::vector<Vec2> fingers;
};

} // namespace nivaro
