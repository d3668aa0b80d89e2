#pragma once

#include "game/modes/action/boards/Stage3DMode.h"
#include "game/modes/action/boards/StationBackdrop.h"

#include <deque>
#include <optional>

namespace nivaro {

class ColorLayer;
class Label;

/// A ball hops from slab to slab of a row that comes towards it; slide a finger left and right to steer it onto the
/// next. A landing scores 1, one on the slab's middle line ("PERFECT!!") 2, and one beside the slab drops the ball.
/// The row speeds up with the score, and from 30 points some slabs slide from side to side.
class ModeHop123 final : public Stage3DMode {
public:
    /// What a landing at `ballX` on a slab of footprint `width` centred at `cubeX` scores: 0 beside it, 1 on it, 2 on
    /// its middle line.
    static int landingPoints(float ballX, float cubeX, float width);
    /// The row's speed at that score, in units a second.
    static float speedAt(int score, float speed);

    const std::deque<Sprite3D*>& cubes() const { return cubes_; }
    const Sprite3D& ball() const { return *ball_; }
    const Sprite& shadow() const { return *shadow_; }
    const Label& perfectLabel() const { return *perfect; }
    const Node* recordMarker() const { return record; }
    Color cubeColour() const { return cubeColour_; }
    float speed() const { return speed_; }
    bool isHopping() const { return hopping; }
    bool isWaiting() const { return waiting; }
    /// Points that the last landing scored: 0 for a fall.
    int lastLanding() const { return landed; }
    static float footprint(const Sprite3D& cube);

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void setChangeColor();
    void addStartHint();
    void createAllCubes();
    Sprite3D& createCube(bool dropIn);
    void addDiAndZhongjian(Sprite3D& cube);
    void checkAddRecord(Sprite3D& cube);
    void maybeStartSlide(Node& cube);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onHalt() override;
    void step(float dt);
    void checkShadowScale();
    void calcCurSpped();
    void checkLanding();
    void showMiddleHint();
    /// Falls past `missed`, the nearest slab, if there is one.
    void fall(Sprite3D* missed);
    void adjustCubePos();
    void createBgStar();

    void funcOK() override;
    int earnedDiamonds() const override { return score / 10; }
    Move moveOnBoard() const override;

    std::optional<StationBackdrop> stations;
    Sprite3D* ball_ = nullptr;
    Sprite* shadow_ = nullptr;
    Label* perfect = nullptr;
    Node* startHint = nullptr;
    Node* record = nullptr;
    std::deque<Sprite3D*> cubes_;
    /// The slab that the ball is hopping to, and the one beside which it came down.
    Sprite3D* target = nullptr;
    Sprite3D* missed = nullptr;

    Color cubeColour_{255, 0, 0};
    int cubesMade = 0;
    float speed_ = 50;
    float lastTouchX = 0;
    int landed = 0;
    bool waiting = true;
    bool hopping = false;
};

} // namespace nivaro
