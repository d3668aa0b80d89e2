#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/Flight.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/action/boards/TiltSteer.h"

namespace nivaro {

/// What lies on a platform and throws the ball higher, in the order in which the ball tries them.
enum class Boost { spring, bigSpring, wings, rocket };

/// What the platforms above the first fifteen may bring.
struct PlatformRules {
    /// How many of the three kinds of moving platform there are, slowest first.
    int movingKinds = 3;
    std::vector<Boost> boosts{Boost::spring, Boost::bigSpring, Boost::wings, Boost::rocket};
    /// From one platform to the next. It grows with each new one.
    float gap = 80;
};

/// A ledge for the ball, which may run from side to side.
class Platform final : public Block {
public:
    static constexpr Size usualSize{120, 30};

    explicit Platform(Color color) : Block(color, usualSize) {}

    /// 1 to 3 for one that moves.
    int kind = 0;
    /// Points a frame, positive to the right.
    float velocity = 0;
    bool hasScored = false;
};

/// A ball that bounces by itself from platform to platform, steered by tilting. Each platform that it rises past
/// scores, and falling below the lowest ends the game.
class PlatformJumpMode : public ActionMode {
public:
    const Sprite& ball() const { return *ball_; }
    const Flight& flight() const { return flight_; }
    /// Lowest first, and in the same space as the ball.
    const std::vector<Platform*>& platforms() const { return platforms_; }

protected:
    void buildBoard() override;
    void RealStart() override;
    void onRun() override;
    Node* prepareResume() override;
    Move moveOnBoard() const override;

    PlatformRules rules;
    /// After a continue the ball comes back under the lowest still platform well up in the window, and jumps up
    /// through it; otherwise it stands on the lowest platform.
    bool restartsUnderLedge = false;

private:
    struct Pickup {
        Boost boost;
        Node* node;
    };

    void addBall();
    void CreateTilesFirst();
    void CreateTiles();
    /// `slot` runs from 0 at the window's left edge to 50 at its right.
    Platform& addPlatform(int slot, float y);
    void setMoving(Platform& platform, int kind);
    void addPickup(const Platform& platform, Boost boost);

    void gameAutoStart();
    bool onTouchBegan(const Touch&) override { return false; }
    void onAcceleration(const Acceleration& acceleration) override;

    // Each frame.
    void jump();
    void gameLogic();
    void AutoMoved();

    void steer();
    void passPlatforms();
    void land();
    bool landsOn(const Node& ledge) const;
    void take(Boost boost, Node& pickup);
    void showGear(std::optional<Boost> gear);
    void restartOverFly();
    void fallOut();
    void placeUnderLedge();

    Flight flight_;
    TiltSteer tilt;
    /// Which of the four balls, and of their wings.
    int look = 0;
    Node* world = nullptr;
    Sprite* ball_ = nullptr;
    Node* eye = nullptr;
    Node* wings = nullptr;
    Node* rockets = nullptr;
    std::vector<Platform*> platforms_;
    std::vector<Pickup> pickups;
};

} // namespace nivaro
