#pragma once

#include "engine/core/Matrix.h"
#include "game/modes/action/boards/Stage3DMode.h"
#include "game/modes/action/boards/StationBackdrop.h"

#include <optional>
#include <vector>

namespace nivaro {

class GestureHint;
class SceneCamera;
class Sprite;
class SpriteFog3D;

/// One brick of the twisting column: where round the axis it was built, and how far it reaches along the column.
struct TwistBrick {
    int serial = 1;
    /// 1 straight below the axis, each step 45 degrees on.
    int slot = 1;
    Node* holder = nullptr;
    float length = 0;
    /// Built one slot on from the brick before it, not one back.
    bool turnedUp = false;

    /// Where round the axis a brick of `slot` stands with its holder turned by `rotation` degrees: 1 below it.
    static int bottomSlot(int slot, float rotation);
    bool isAtBottom() const;
    bool covers(float z) const;
};

/// A ball rests on the lowest brick of a winding column of thin bricks that slides towards the player. A tap hops the
/// ball while the column turns by 45 degrees and brings the next brick under it: tap just before the ball runs off
/// its brick. A landing on the brick at the bottom scores; over a gap or a brick turned away, the ball drops.
class ModeTwist126 final : public Stage3DMode {
public:
    const std::vector<TwistBrick>& bricks() const { return bricks_; }
    const Sprite3D& ball() const { return *ball_; }
    int queuedTaps() const { return queuedTaps_; }
    bool isScrolling() const { return scrolling; }
    bool isDead() const { return dead; }
    /// The colour of the fog that every brick fades into.
    Color getMixColor() const;

    // The camera turned by a drag on a ball round its target. The game itself never moves its camera so.
    static float projectToSphere(float r, float x, float y);
    void calculateArcBall(Vec3& axis, float& angle, float p1x, float p1y, float p2x, float p2y) const;
    void updateCameraTransform();

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void addStartHint();
    void createCircle(float delay);
    void checkAddRecord(Node&, float, float) {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void update(float) override;
    void jump();
    void land();
    void checkScore();
    bool checkGameOver(bool landing);
    void createBgStar();

    void funcOK() override;
    void relive();
    void addReliveGlow();
    int earnedDiamonds() const override { return score / 10; }
    Move moveOnBoard() const override;

    std::optional<StationBackdrop> stations;
    std::shared_ptr<Shader> fogProgram;
    std::vector<TwistBrick> bricks_;
    Sprite3D* ball_ = nullptr;
    Sprite* ballShadow = nullptr;
    SceneCamera* overlayCamera = nullptr;
    GestureHint* helpHint = nullptr;
    Color brickColor;
    int targetSerial = 1;
    int queuedTaps_ = 0;
    float scrollStep = 0.16f;
    /// The column slides; the first tap of a run only sets it going.
    bool scrolling = false;
    /// The ball is falling, and takes no tap.
    bool dead = false;

    /// The arc ball's turn, about its centre.
    Matrix arcBallRotation;
    float arcBallRadius = 1;
    float cameraDistance = 0;
    Vec3 arcBallCenter;
};

} // namespace nivaro
