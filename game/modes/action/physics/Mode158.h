#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

namespace nivaro {

class MotionStreak;
class ParticleSystem;
class Sprite;

/// A box of the charge jump, seen from above at an angle: a block or a pillar in one of seven colours, with a mark
/// blinking at its middle where a landing scores most.
class Node158 final : public Node {
public:
    enum Kind { square = 1, circular = 2 };

    /// Draws its colour from the shared generator.
    Node158(int kind, float scale);

    /// One ripple that spreads from the middle and fades.
    void showEffect();

    /// A landing nearer than this to the box's origin stands on it.
    float landingRadius = 0;
    /// The colour of its sides, which the ball's shadow takes on it.
    Color boxColour;
};

/// A ball climbs a chain of boxes: hold to charge and release to jump, the longer the farther. A landing near the
/// middle of a box scores a growing bonus; missing the box ends the run.
class Mode158 final : public PhysicsBoard {
public:
    /// The one the ball stands on, and the next.
    const Node158& currentBox() const { return *current; }
    const Node158& nextBox() const { return *boxes.back(); }
    const Sprite& ball() const { return *ball_; }
    int perfectRun() const { return perfectCombo; }
    /// A new charge may start.
    bool isReady() const { return ready; }

    /// Where the jump of that charge ends, from the box the ball stands on.
    struct Jump {
        float seconds;
        Vec2 offset;
        float arc;
    };
    static Jump jumpFor(float charge, bool toLeft);
    /// Points and run of a landing this far from the box's middle, after a run of `run` landings there.
    struct Landing {
        int points;
        int run;
    };
    static Landing landingOf(float distance, int run);

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    /// The play state of a new game.
    void infoData();
    void infoScene();
    void addBall();
    Node158& addBox(int kind, float scale, Vec2 at);
    void addNextBox();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;
    void update(float dt) override;
    void ballJump();
    void onBallLanded();
    void praise(Node158& box, int points);
    void moveCamera();

    void onGameOver() override;
    Node* restore() override;
    Move moveOnBoard() const override;

    Node* worldNode = nullptr;
    Sprite* ball_ = nullptr;
    Node* shadow = nullptr;
    MotionStreak* trail = nullptr;
    Handle<ParticleSystem> chargeParticle;
    std::vector<Node158*> boxes;
    Node158* current = nullptr;
    int boxZOrder = 10000;
    bool ready = true;
    bool charging = false;
    /// The ball's height over its rest, 1 to 0.8, while it charges.
    float squash = 1;
    /// Points sideways that the jump will cover.
    float charge = 50;
    int perfectCombo = 0;
};

} // namespace nivaro
