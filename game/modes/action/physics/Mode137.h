#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include <vector>

namespace nivaro {

class Sprite;

/// Tap to throw the ball up and forward, and drop it through each hoop in the row from above. A clean shot scores
/// more for each one before it, up to four; a rim shot scores one. The floor, the top, a hoop entered from below or
/// one left behind ends the run.
class Mode137 final : public PhysicsBoard {
public:
    static constexpr int mostPerShot = 4;

    struct Mode137circleData {
        Sprite* back = nullptr;
        Sprite* front = nullptr;
        Node* track = nullptr;
        Vec2 startPos;
        /// Points a frame; none for a hoop that stands still.
        Vec2 step;
        /// Degrees, clockwise.
        float tilt = 0;
    };

    const std::vector<Mode137circleData>& hoops() const { return circles; }
    const Sprite& ballSprite() const { return *ball; }
    bool hasPassedTop() const { return passedTop; }
    bool hasHitRim() const { return hitRim; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void createBall();
    void createFloor();
    void createCircle();

    bool onTouchBegan(const Touch&) override;
    void update(float) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void onContactBallAndFrameCheckDown();
    void PerfectAni(Label& label);
    void removeFirstHoop();
    void onGameOver() override;
    Node* restore() override;
    Move moveOnBoard() const override;

    struct Flight;

    std::vector<Mode137circleData> circles;
    Node* worldLayer = nullptr;
    Sprite* ball = nullptr;
    float floorTop = 0;
    /// Clean shots in a row.
    int cleanRun = 0;
    bool passedTop = false;
    bool hitRim = false;
};

} // namespace nivaro
