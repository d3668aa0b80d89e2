#pragma once

#include "engine/draw/Sprite.h"

#include <vector>

namespace nivaro {

/// A ring with a ball at its top and blocks that circle it anticlockwise, each on the track just inside or just
/// outside its line. A tap makes the ball jump across the line; a block that reaches the ball on its track hits it.
class InOutRing {
public:
    enum Track : int { inside = 0, outside = 1 };

    struct Measures {
        int blocks = 4;
        float innerRadius = 140;
        float outerRadius = 238;
        /// Of the ring's picture.
        float ringScale = 1;
        /// Points between the middles of the ball and a block on its track at which the ball is hit.
        float hitDistance = 10;
        /// A block on the ball's track that passes the top between two frames also hits it, however far it moves.
        bool hitsInPassing = false;
    };

    /// Degrees a second.
    static constexpr float angularSpeed = 210;
    static constexpr float ballScale = 0.75f;

    struct Block {
        Sprite* block = nullptr;
        Track track = outside;
        /// Degrees anticlockwise from the top, always falling, kept above -360.
        float angle = 0;
        /// It may still draw its track anew in this turn.
        bool canFlip = false;
    };

    /// The ring about `centre` on `parent`, with its blocks spread evenly and all on the outer track, and the ball
    /// inside.
    InOutRing(Node& parent, Vec2 centre, const Measures& measures);

    /// Moves the blocks on by `seconds`, each drawing its track anew as it passes the bottom, and answers whether one
    /// hit the ball where the blocks were last placed.
    bool step(float seconds);
    /// Places and turns every block.
    void updateMonsterPosition();
    /// The ball shrinks away and comes back on the other track a moment later; a second jump in that moment cancels
    /// the first.
    void jump();
    /// Puts the ball on the other track at once, as it comes back after a hit.
    void crossOver();

    Vec2 point(float angle, Track track) const;
    /// Whether a good player would jump now: to leave the track of the next block that can reach the ball.
    bool isJumpDue() const;

    Sprite& ball() const { return *ball_; }
    /// Its track.
    Track ballOutside() const { return ballOutside_; }
    const std::vector<Block>& blocks() const { return blocks_; }

private:
    void createGameObject(Node& parent);
    void updateRolePosition();

    Vec2 ringCenter;
    Measures measures;
    Sprite* ball_ = nullptr;
    Track ballOutside_ = inside;
    /// The ball has shrunk away to jump and not yet come back.
    bool jumping = false;
    std::vector<Block> blocks_;
};

} // namespace nivaro
