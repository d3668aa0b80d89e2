#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

/// Cannons on the side walls turn toward the ball and fire at it; drag anywhere to keep the ball clear of their
/// shells. Each round of the first cannon scores a point, and more cannons join and shells fly faster as the score
/// grows. The first shell that meets the ball ends the game.
class Mode98 final : public ActionMode {
public:
    /// A shell in flight, in points a second.
    struct Shell {
        Handle<Sprite> sprite;
        Vec2 velocity;
    };
    /// A cannon that has aimed and has not fired yet.
    struct Aim {
        Vec2 from;
        Vec2 direction;
    };

    const Node& ball() const { return *ball_; }
    const std::vector<Shell>& shells() const { return shells_; }
    int turretCount() const { return static_cast<int>(turrets.size()); }
    float shellSpeed() const { return shellSpeed_; }
    float fireInterval() const { return fireInterval_; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    void createTurret();
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onStart() override;
    void onRun() override { playSongOnTimer(true); }
    void onHalt() override { playSongOnTimer(false); }
    void roteTurret(int index);
    void shotBullet(int index, Vec2 from, Vec2 direction);
    void update(float) override;
    void rushScore(int delta);
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;
    /// How far the ball at that point would stay from every shell and every loaded cannon's line of fire.
    float clearance(Vec2 at) const;

    Node* board = nullptr;
    Sprite* ball_ = nullptr;
    std::vector<Node*> turrets;
    std::array<std::optional<Aim>, 4> aims;
    std::array<Vec2, 4> turretPositions;
    std::vector<Shell> shells_;
    Vec2 dragOrigin;
    /// Points a second.
    float shellSpeed_ = 500;
    /// Seconds between two rounds of one cannon.
    float fireInterval_ = 1.2f;
    /// Centre distance at which a shell meets the ball.
    float hitDistance = 0;
};

} // namespace nivaro
