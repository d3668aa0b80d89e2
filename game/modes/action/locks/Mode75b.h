#pragma once

#include "game/modes/action/locks/LockMode.h"

#include <array>

namespace nivaro {

/// The square track of the second lock, on its body: edges and quarter circles, clockwise from the top edge.
struct SquareTrack {
    struct RoteData {
        bool isLine = true;
        int id = 0;
        int prevId = 0;
        int nextId = 0;
        /// Clockwise travel goes from `from` to `to`.
        Vec2 from;
        Vec2 to;
        float angle = 0;
        Vec2 centre;
    };
    static constexpr float low = 33;
    static constexpr float high = 336;
    static constexpr float middle = 184.5f;
    static const std::array<RoteData, 8> segments;

    /// The segment whose stretch of the lock holds the point.
    static int getRandBoxIndex(Vec2 point);
    /// The target's new place on an edge (0, 2, 4 or 6) for a draw `u` in [0, 1): anywhere along it, or, if the
    /// runner is on that edge, in the half away from the old target.
    static Vec2 getRandPosition(int edge, int runnerSegment, Vec2 oldTarget, float u);
};

/// The lock with a square track: a red runner goes round it and a ball waits on an edge. After each hit the ball
/// jumps to an edge and the runner turns back. A loss ends the game.
class Mode75b final : public LockMode {
public:
    Mode75b();

    Vec2 runnerPosition() const;
    Vec2 targetPosition() const;

    bool isCollide() const override;

private:
    bool isDueToTap() const override;
    bool mayContinue(Loss) const override { return false; }
    void addPieces(Node& face) override;
    void placePieces() override;
    /// At the start of a level the ball waits on the right edge for a clockwise runner, else on the left.
    void randBallPosition();
    void startPointer() override;
    void nextTarget() override;
    void stopPointer() override;

    /// The runner goes on from where it stands, on the next frame.
    void move();
    void moveByData();
    void setCanAct(bool value) { canAct = value; }
    /// Each frame while the runner runs: its next move, and whether it has passed the ball untouched.
    void trackStep();

    Sprite* runner = nullptr;
    std::array<bool, 8> active{};
    bool canAct = false;
    bool overlapSeen = false;
};

} // namespace nivaro
