#pragma once

#include "game/modes/action/boards/Stage3DMode.h"

#include <deque>
#include <memory>

namespace nivaro {

/// A ball rolls on by itself over a wide grey floor between rows of pillars, under a spinning sky that slowly tumbles
/// round the road; hold the left or right half of the window to steer it and tilt it that way. Nothing ends the run:
/// "Replay" starts it afresh.
class ModeGeometry134 final : public Stage3DMode {
public:
    enum Steering { left, right, none };
    /// Where the floor hides what stands beside it, in the world's space: below its top, and beyond its far edge below
    /// the plane through the eye and that edge.
    struct Ground {
        float top = 0;
        float farEdge = 0;
        Vec3 eye;
    };

    const Sprite3D& ball() const { return *ball_; }
    Steering steering() const { return steering_; }
    const std::deque<Node*>& roadIcons() const { return icons; }
    const std::deque<Node*>& pillars() const { return pillars_; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    void onStart() override;
    /// One program for all the boxes, so that the pillars are drawn at once.
    const std::shared_ptr<Shader>& boxShader();
    void createFloor();
    void createRoadIcon();
    void createCollision(float rowZ);
    void updateFloorIcon();
    void updateRotate(float dt);
    void step(float dt);
    void playSong();
    /// Everything is drawn back to front, which needs no depth buffer, but while the ball passes through a pillar.
    void arrangeDrawing();

    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void steer(const Touch& touch);
    Move moveOnBoard() const override;

    Sprite3D* ball_ = nullptr;
    Sprite3D* floor = nullptr;
    std::shared_ptr<Shader> boxes;
    Steering steering_ = none;
    float cameraBehind = 0;
    Vec3 floorOffset;
    std::deque<Node*> icons;
    float iconRowZ = 1000;
    std::deque<Node*> pillars_;
    float pillarRowZ = -50;
    Ground ground;
};

} // namespace nivaro
