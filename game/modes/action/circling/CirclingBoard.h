#pragma once

#include "game/modes/action/boards/MovingSprite.h"

#include <functional>
#include <vector>

namespace nivaro {

/// The small ball that circles the big one. It moves only with the holder that carries it round.
class Ball65 final : public MovingSprite {
public:
    using MovingSprite::MovingSprite;
};

/// One of the boxes round the big ball: hidden on the inner ring until it is chosen, out on the ball's path on the
/// middle ring, and knocked out to the outer ring and back in for a point.
class Box65 final : public Sprite {
public:
    enum State : int { in = -1, chosen = 0, moving = -2, out = 1 };

    using Sprite::Sprite;

    /// In the big ball's own space.
    Vec2 innerPoint;
    Vec2 middlePoint;
    Vec2 outerPoint;
    Vec2 coinPoint;
    /// Degrees clockwise from the top.
    float angle = 0;
    int state = in;
};

/// A big ball with a small ball circling it clockwise and 24 boxes round it, one every 15 degrees from the top. The
/// ball's path runs along the middle ring, so that only a box standing out there meets it.
class CirclingBoard {
public:
    static constexpr int boxCount = 24;
    /// Radii in the big ball's own space.
    static constexpr float innerRadius = 150;
    static constexpr float middleRadius = 230;
    static constexpr float outerRadius = 310;
    static constexpr float coinRadius = 250;

    struct Measures {
        float bigScale = 1;
        float ballScale = 0.95f;
        /// How much of the ball's half height lifts it from the big ball's rim.
        float ballLift = 1;
        /// The boxes hide behind the big ball, or show on it.
        bool boxesBehind = true;
        /// Between the corners of the ball and a box that stops it.
        float hitDistance = 60;
        int z = 1;
    };

    /// The board about `centre` of `parent`; the ball has the look `ballLook`, 0 to 3.
    CirclingBoard(Node& parent, Vec2 centre, const Measures& measures, int ballLook);

    Sprite& bigBall() const { return *bigBall_; }
    Ball65& ball() const { return *ball_; }
    const std::vector<Box65*>& boxes() const { return boxes_; }

    /// The ball's place on its circle, in degrees clockwise from the top.
    void turnTo(float degrees);
    float turn() const { return turn_; }

    /// Degrees anticlockwise from the box to the ball, from -180 to 180: how far ahead of the ball it stands.
    float ahead(const Box65& box) const;
    /// The first box that stands in the ball's way, or null.
    Box65* boxInTheWay() const;
    /// The box out on the ring nearest ahead of the ball, within half a turn and not level with it; of two level
    /// with each other, the later.
    Box65* nearestOutAhead() const;
    /// The first box out on the ring, in the order of the positions.
    Box65* firstOut() const;

    /// The boxes of the next wave: one more every second wave, up to every position that a wave can draw from.
    int nextWaveSize(int positions);
    int waveCount() const { return waves; }
    int lastWaveSize() const { return waveSize; }
    /// Chooses `count` different positions drawn by `draw`, whatever their boxes are doing, and answers them.
    std::vector<int> choose(int count, const std::function<int()>& draw);
    /// A chosen box springs out onto the middle ring.
    void springOut(Box65& box);
    /// Sends a box out and back in, and calls `scored` once it is in.
    void knock(Box65& box, std::function<void()> scored);
    /// Tints the big ball and every box.
    void tint(Color colour, float seconds);
    /// Puts every box back behind the big ball, with a burst where one stood out or moved, and the ball to the top.
    void clear(Node& burstParent, int burstZ);

private:
    Vec2 centreInWorld() const;

    Sprite* bigBall_ = nullptr;
    Node* holder = nullptr;
    Ball65* ball_ = nullptr;
    std::vector<Box65*> boxes_;
    Measures measures;
    float turn_ = 0;
    int waves = 0;
    int waveSize = 3;
};

} // namespace nivaro
