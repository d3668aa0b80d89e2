#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace nivaro {

class Harness;

/// Plays at random, to find what a careful player never would: taps, drags, holds, second fingers and tilts.
/// Its generator is its own, so the game draws the same numbers as under any other player.
class Monkey {
public:
    Monkey(Harness& game, std::uint32_t seed) : game(game), generator(seed) {}

    /// Answers the main layers seen, in the order of their first appearance.
    std::vector<std::string> play(int frames);

private:
    struct Finger {
        Vec2 point;
        Vec2 velocity;
        /// 0 while it is in the air.
        int framesLeft = 0;
    };

    void act(int framesToGo);
    void land(int id, int framesToGo);
    void advance(int id);
    Vec2 tapTarget();
    Vec2 anywhere();

    int below(int bound) { return static_cast<int>(generator() % static_cast<unsigned>(bound)); }
    bool oneIn(int odds) { return below(odds) == 0; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(10000)) / 10000; }

    Harness& game;
    std::mt19937 generator;
    std::array<Finger, 2> fingers;
};

} // namespace nivaro
