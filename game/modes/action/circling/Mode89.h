#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

class changeColorLayer;

/// A ball flies about inside a ring, and a paddle runs round the ring's rim; tap to send the paddle back the other way
/// and keep the ball in. Every bounce scores, and the backdrop takes a new colour at every fifth point.
class Mode89 final : public ActionMode {
public:
    /// Degrees clockwise from straight up, from 0 up to 360.
    float paddleAngle() const { return angle; }
    /// Degrees a frame.
    float turnRate() const { return rate; }
    Vec2 ballVelocity() const { return velocity; }
    const Node& ball() const { return *ball_; }
    const Node& paddle() const { return *paddle_; }
    Vec2 ringCentre() const { return centre; }
    bool isBallOut() const { return ballOut; }
    const changeColorLayer& backdrop() const { return *colours; }

    /// A third of the score, from 1 to 100.
    static int diamondsFor(int score);

    /// The centre distance below which the paddle sends the ball back.
    static constexpr float reach = 45;

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onStart() override;
    void onRun() override;
    void step();
    void bounce();
    void loseBall();
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;
    Vec2 pointOnOrbit(float degrees) const;
    /// How near the paddle comes to the ball before the ball leaves, if it turns back at each of those frames.
    float nearestPass(std::initializer_list<int> turnsAt, int horizon) const;

    changeColorLayer* colours = nullptr;
    Node* board = nullptr;
    Sprite* ball_ = nullptr;
    Sprite* paddle_ = nullptr;
    Vec2 centre;
    float angle = 180;
    float rate = 0;
    float orbitRadius = 0;
    float restartRadius = 0;
    /// The distance from the centre beyond which the ball is lost.
    float escapeRadius = 0;
    /// Points a frame.
    Vec2 velocity;
    float ballSpeed = 4;
    bool hitLatch = true;
    bool ballOut = false;
};

} // namespace nivaro
