#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

class Cannon;
class GestureHint;
struct Shot;

/// What tells the cannon games' boards apart.
struct CannonRules {
    /// The end of the score-board id.
    int number = 0;
    const char* olderBestKey = "";
    int lanes = 0;
    float speed = 0;
    float speedStep = 0;
    float maxSpeed = 0;
    float cannonScale = 1;
    /// A tile can be hit only from when half of it has come in until it begins to leave.
    bool hitsOnlyInView = false;
    const char* hint = "helpFinger3s.png";
};

/// Scrolling lanes whose tiles are shot, not tapped: each touch plays a note and fires a cannon at the foot of the
/// window. There is no wrong tap and no continue.
class CannonTileMode : public ScrollingTileMode {
public:
    /// Those in flight, and those that lie under the cannon.
    const std::vector<Node*>& balls() const { return balls_; }

protected:
    explicit CannonTileMode(const CannonRules& rules) : rules(rules) {}

    void initBaseModeStruct() override;
    void Wbody() override;
    virtual void addCannon(const Place& place);
    virtual void Fire(const Shot& shot);
    /// A ball that makes the shot from that point, or stays there if the shot does not fly.
    void addBall(Vec2 from, const Shot& shot);

    const CannonRules rules;

private:
    void CreateTiles() final;
    void judgeTouch(Vec2 point) final;
    /// A shot is no hit yet.
    void countHit() final {}
    void onStart() final;

    void bulletUpdate();
    /// The oldest target or trap that the ball touches.
    Tile* tileMetBy(const Node& ball) const;
    void RemoveBullet(Node& ball);
    void loseOnBomb(Tile& bomb);

    std::vector<Node*> balls_;
    Cannon* cannon = nullptr;
    GestureHint* helpFinger = nullptr;
};

} // namespace nivaro
