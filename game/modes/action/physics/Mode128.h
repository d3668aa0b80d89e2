#pragma once

#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/PhysicsBoard.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace nivaro {

class ColorLayer;

/// A bar across the window. Its balls stand on it; only its strip of colour, tagged 10, takes a tint and a fade.
class ModeObs128 final : public Node {
public:
    static constexpr float barHeight = 51;
    static constexpr int stripTag = 10;

    ModeObs128(int index, float width);

    void setTileColor(Color color);
    void setTileOpacity(float opacity);
    ColorLayer& strip() const;

    /// From 0 for the first bar of a game.
    int index = 0;
    /// In the layer that scrolls, whatever little jump the bar makes as a ball lands on it.
    float restY = 0;
};

/// How a ball runs and jumps along its bar, worked out by hand each frame. It runs from end to end at up to its top
/// speed whatever it does in the air. Positions are its bottom centre on its bar; speeds are points a second.
struct JumperMotion {
    enum State { standing = 1, rising = 2, falling = 3 };
    enum Direction { headingLeft = 1, headingRight = 2 };

    void advance(float dt);
    /// Held by a finger: the ball goes up at the speed of a lift, whatever gravity took last frame.
    void lift();

    Vec2 at;
    float width = 0;
    int state = standing;
    int direction = headingLeft;
    float velocityX = 500;
    float velocityY = 0;
    float maxSpeedX = 500;
    /// Points a second squared: gravity and the turn at each end alike.
    float acceleration = 6000;
    float rightLimit = 0;
};

/// The player's ball, or a dark ball that sweeps its bar.
class ModeBall128 final : public Sprite {
public:
    ModeBall128(ModeObs128& tile, Color color);

    /// A dark ball's sweep to the far end and back, for ever, at `speed` times the usual pace.
    void setMoveAction(float speed);
    /// The dark ball's place on its bar after `seconds` of its sweep.
    float sweepX(float seconds) const;
    float sweepSeconds() const { return swept; }
    void sweep(float dt);

    JumperMotion motion;
    ModeObs128* tile = nullptr;
    float speed = 0;

private:
    float swept = 0;
};

/// The vertical jumper: a ball runs to and fro along a bar; holding lifts it towards the bar above, and landing there
/// scores. Dark balls sweep along most bars, and touching one loses. The view climbs with the ball without end.
class Mode128 final : public PhysicsBoard {
public:
    /// Whether the bar made as number `count`, from 1, carries a dark ball; `drawn` is uniform in 1..4.
    static bool carriesBall(int count, bool lastHadBall, int drawn);
    enum class Landing { none, ownBar, newBar };
    /// Where a falling ball with its bottom at `ballBottom` lands on a bar at `barBottom`.
    static Landing landingOn(float ballBottom, float barBottom, bool isOwnBar);

    const ModeBall128& player() const { return *player_; }
    const std::vector<ModeObs128*>& layers() const { return layers_; }
    const std::vector<ModeBall128*>& balls() const { return balls_; }
    bool isHolding() const { return holding; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override { createCloud(); }
    void buildGame() override;
    /// A hold while the ball stands, once the jump that it makes is safe.
    Move moveOnBoard() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void update(float dt) override;
    void onGameOver() override;
    Node* restore() override;

    void infoData();
    void infoScene();
    ModeObs128& createObs();
    ModeObs128& addBarOnTop();
    void createBall(ModeObs128& bar);
    void renewBars();
    void followPlayer(float dt);
    void ballCollision();
    void land(ModeObs128& bar, bool isNew);
    void playFallParticle(Color color);
    float windowY(const Node& node) const;
    /// Where the bot's trial of a move leaves the ball, from the coming frame.
    struct Trial {
        JumperMotion motion;
        const ModeObs128* on = nullptr;
        /// The bar that counts as its own.
        const ModeObs128* tile = nullptr;
        int frame = 0;
        int sinceLanding = 0;
    };
    /// The little jump with which the ball lands.
    static constexpr int landingHopFrames = 12;
    static constexpr float landingHopHeight = 20;
    /// Points above the ball's own motion, that many frames after a landing.
    static float landingHop(int frames);
    static constexpr int fullLift = 1000;
    /// A finger that holds the ball for that many frames, then the ball until it stands again, or for `frames`;
    /// nothing when a dark ball hits it.
    std::optional<Trial> tryLift(Trial trial, int liftFrames, int frames) const;
    /// Whether some move, at each of that many looks of the bot, keeps the ball clear.
    bool hasWayOut(const Trial& trial, int looks) const;

    Node* scrollLayer = nullptr;
    ModeBall128* player_ = nullptr;
    ModeBall128* killer = nullptr;
    std::vector<ModeObs128*> layers_;
    std::vector<ModeBall128*> balls_;
    int layerCount = 0;
    std::int64_t landingFrame = 0;
    bool holding = false;
    bool lastLayerHasBall = false;
    /// Looks of the bot left before it lifts its finger from a hop, which lets a dark ball pass under the ball.
    mutable int hopMoves = 0;
    mutable int trialsLeft = 0;
};

} // namespace nivaro
