#pragma once

#include "game/modes/framework/Move.h"

#include <functional>
#include <vector>

namespace nivaro {

class Harness;

/// Plays well, by real touches, to reach what the monkey never does. It makes the move that the running game answers
/// for a good player; on a screen that is no game it waits.
class Bot {
public:
    explicit Bot(Harness& game) : game(game) {}

    /// Answers how many moves it made.
    int play(int frames);
    /// Queues the touches of a move for the next frame, if it is time for one.
    bool move();

    /// When set, the bot touches only the points of its moves where it holds: one of two players sits out.
    std::function<bool(Vec2)> touches;

private:
    bool makeMove();
    void liftFingers();

    Harness& game;
    std::vector<Vec2> fingers;
    /// The continues that the game had left when the fingers went down.
    int continuesLeftWhenDown = 0;
};

} // namespace nivaro
