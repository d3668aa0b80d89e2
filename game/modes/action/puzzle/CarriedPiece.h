#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <functional>

namespace nivaro {

class Node;

/// The piece of a tray that the finger carries to the board: picked up from its place, it rises to a point above the
/// finger and follows it there, then either settles on the board or goes back to its place.
class CarriedPiece {
public:
    struct Motion {
        float trayScale = 1;
        /// Reached as it rises to the finger.
        float carriedScale = 1;
        /// It follows the finger once it has risen; at once without a rise.
        float riseSeconds = 0;
        float backSeconds = 0.2f;
        float settleSeconds = 0.1f;
        /// Between settling and the callback that lays it.
        float settlePause = 0;
    };

    explicit CarriedPiece(Motion motion) : motion(motion) {}

    /// Where the finger goes so that the point `fromPiece`, taken from the piece's position, comes to `target`.
    static Vec2 fingerFor(Vec2 target, Vec2 fromPiece, float lift) { return target - fromPiece - Vec2{0, lift}; }

    /// Takes up the piece waiting at `home`, which is to follow `lift` above the finger.
    void pickUp(Node& piece, Vec2 home, Vec2 finger, float lift);
    /// Keeps the piece above the finger, once it follows.
    void follow(Vec2 finger);
    /// Moves the piece to `to` on the board; then `landed` runs.
    void settle(Vec2 to, std::function<void()> landed);
    /// Sends the piece back to its place at its tray scale; then `back` runs.
    void goBack(std::function<void()> back = {});
    /// Forgets the piece, which the board or the tray has taken.
    void letGo();

    bool follows() const { return following; }

private:
    Motion motion;
    Handle<Node> piece;
    Vec2 home;
    float lift = 0;
    bool following = false;
};

} // namespace nivaro
