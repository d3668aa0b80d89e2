#pragma once

#include "game/modes/action/locks/LockMode.h"

namespace nivaro {

/// The angles of the ring lock, in degrees clockwise from the top.
struct LockDial {
    static constexpr float hitWindow = 12;
    /// How far past the target the pointer runs before it has missed it.
    static constexpr float overrun = 1.2f * hitWindow;
    static constexpr float degreesPerSecond = 120;

    /// A tap now hits: the pointer is less than the window away from the target, without wrapping round.
    static bool isOver(float target, float pointer);
    /// Where the pointer stops, having run past the target.
    static float swingEnd(float target, bool clockwise) { return clockwise ? target + overrun : target - overrun; }
    /// The turn from `from` to `end` going the given way, the long way round if need be: positive is clockwise.
    static float turn(float from, float end, bool clockwise);
};

/// The lock with a ring: a red pointer swings round it and a ball waits on it. After each hit the ball jumps behind
/// the pointer, which turns back.
class Mode75 final : public LockMode {
public:
    Mode75();

    float pointerAngle() const;
    float targetAngle() const;

    bool isCollide() const override;

private:
    bool isDueToTap() const override;
    void addPieces(Node& face) override;
    void placePieces() override;
    void startPointer() override { move(); }
    void nextTarget() override;
    void stopPointer() override;
    void onLevelWon() override;
    void onLoss(Loss cause) override;
    void funcOK() override;

    void move();
    /// Behind the pointer, which turns back to it.
    void jumpTarget();
    void popPointer();

    Sprite* pointer = nullptr;
    Node* marker = nullptr;
};

} // namespace nivaro
