#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

#include <cstdint>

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
    /// A shot at the lowest tile that no ball is on its way to, aimed where the tile will be when the ball arrives, no
    /// sooner than a person could fire again and never past a bomb.
    Move chooseMove() const override;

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

    /// A ball on its way, as a bot sees it.
    struct Flight {
        const Node* ball = nullptr;
        /// Points a frame.
        Vec2 step;
        std::int64_t firedOn = 0;
        std::int64_t arrivesOn = 0;
    };

    /// The frame from which a person could fire again.
    std::int64_t nextShotFrame() const;
    /// Whether a ball in the air will meet the tile.
    bool isOnItsWay(const Tile& tile) const;
    /// The touch whose ball comes nearest to where the tile will be by then.
    Vec2 aimAt(const Tile& tile) const;
    /// The place of the ball that the touch fires, relative to the moving board, for each frame of its flight.
    std::vector<Vec2> trackOf(Vec2 touch) const;
    /// Whether a bomb lies on the track before the ball reaches the tile.
    bool passesBomb(const std::vector<Vec2>& track, const Tile& aim) const;

    std::vector<Node*> balls_;
    std::vector<Flight> flights;
    Cannon* cannon = nullptr;
    GestureHint* helpFinger = nullptr;
};

} // namespace nivaro
