#pragma once

#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/ActionMode.h"
#include "game/shell/BaseLayer.h"

namespace nivaro {

class changeColorLayer;
class ParticleSystem;
class Mode94;

/// One ring that the player can land on. Its tag gives its spin: 1 clockwise, 2 the other way; its name is "1" until
/// the player has passed above it and "2" after.
class CircleSpinnerRole final : public Sprite {
public:
    explicit CircleSpinnerRole(std::string_view file) : Sprite(file) { dataAssignment(); }
    virtual void dataAssignment() {
        landed = false;
        type = 0;
        speed = 0;
    }

    bool landed = false;
    /// 1 and 2 show a white ball; 3 shows the ring itself and raises the walls.
    int type = 0;
    /// Degrees a frame.
    float speed = 0;
};

/// Where the whole game of rings is played: the start ball, the rings and the player, in a world that scrolls down as
/// the player climbs.
class CircleSpinnerLayer final : public BaseLayer {
public:
    static constexpr float jumpSpeed = 24;

    CircleSpinnerLayer();

    virtual void gameOver();
    virtual void delayGameOver();
    virtual void shakeScene(float s);

    const std::vector<CircleSpinnerRole*>& rings() const { return rings_; }
    const Sprite& player() const { return *player_; }
    const Node& world() const { return *world_; }
    bool isFlying() const { return flying; }
    bool isCircling() const { return circling; }
    bool isOnStart() const { return onStart; }
    bool wallsAreOn() const { return wallsOn; }
    /// Degrees travelled on the present ring.
    float turnedSoFar() const { return turned; }
    /// Whether a tap now would send the player onto a ring that it has not used yet.
    bool jumpLandsOnANewRing() const;

private:
    bool onTouchBegan(const Touch& touch) override;
    void upData();
    void refreshRectangular();
    CircleSpinnerRole& addRing(Vec2 at, int kind, int spin);
    void land(CircleSpinnerRole& ring);
    /// The player's place on the present ring's rim.
    Vec2 rimPoint() const;
    void spinOut();
    void fallOut();
    void stopPlay();
    Mode94& mode() const;

    Node* world_ = nullptr;
    std::array<Sprite*, 2> walls{};
    Sprite* player_ = nullptr;
    ParticleSystem* trail = nullptr;
    std::vector<CircleSpinnerRole*> rings_;
    CircleSpinnerRole* current = nullptr;

    bool onStart = true;
    bool flying = false;
    bool circling = false;
    bool clockwise = true;
    bool wallsOn = false;
    Vec2 velocity;
    /// Degrees from straight up, clockwise, on the present ring.
    float angle = 0;
    float angularSpeed = 0;
    float turned = 0;
    Vec2 centre;
};

/// Jump from ring to ring as they spin. A ring passed scores; two turns on one ring, a jump off the window or back
/// onto a used ring ends the game, which has no continue.
class Mode94 final : public ActionMode {
public:
    const CircleSpinnerLayer& spinner() const { return *spinner_; }

    void gameStart();
    void rushScore(const Node& player);
    void autoPlayMusic();
    void overSound();
    void getscoreSound();
    void GameOver(float);

private:
    using ActionMode::GameOver;
    void initBaseModeStruct() override { scoreBoardId = "com.quillmere.NV4_Mode94_1"; }
    void addBackdrop() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch&) override { return false; }
    bool mayContinue(Loss) const override { return false; }
    int earnedDiamonds() const override;
    void onAgainGame() override { restart(); }
    Move moveOnBoard() const override;

    changeColorLayer* colourLayer = nullptr;
    CircleSpinnerLayer* spinner_ = nullptr;
};

} // namespace nivaro
