#pragma once

#include "engine/scene/Node.h"
#include "game/modes/framework/Move.h"

#include <array>

namespace nivaro {

struct SquareLaneRules {
    /// Points a frame, for each square.
    float speed = 10;
    Color stoneColor = colors::red;
    /// The particles in which the stone breaks.
    const char* burst = "tileparticle.plist";
    /// The big square's colour, asked for each pair.
    std::function<Color()> nextColor;
};

/// A strip of ground, whose surface is the node's origin, on which a big square and a small stone slide towards each
/// other, pair after pair. Both can jump, but only the big one high enough.
class SquareLane final : public Node {
public:
    enum Side { left, right };

    static constexpr float bigSize = 70;
    static constexpr float smallSize = 40;
    /// The ground line under the squares.
    static constexpr const char* groundPicture = "image/universal/groundS.png";

    explicit SquareLane(SquareLaneRules rules);

    /// The square that came from that side.
    const Node& square(Side side) const { return *squares[side]; }
    /// False while that side's last jump lasts.
    bool tileJump(Side side);
    /// Either square may jump again at once.
    void releaseJumps();
    /// One frame.
    void slide();
    /// Whether the squares touch, spin and all.
    bool collides() const;
    /// Breaks the stone; its pair no longer scores.
    void smash();
    /// Whether the pair has crossed unharmed and is yet to be counted.
    bool hasPassed() const { return !counted && squares[left]->x() > squares[right]->x(); }
    void markCounted() { counted = true; }
    /// How long the big square takes from a collision to the window's edge.
    float secondsToLeave() const;
    /// A jump of the big square when the stone is at the right distance, by a tap just above the ground.
    Move nextMove() const;
    float speed() const { return rules.speed; }

private:
    void createStone(float headStart);

    SquareLaneRules rules;
    std::array<Node*, 2> squares{};
    Side stoneSide = left;
    bool counted = false;
};

} // namespace nivaro
