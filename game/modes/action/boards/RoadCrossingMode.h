#pragma once

#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

enum class Hop { forward, back, left, right };

/// What a touch asks for, by the last move that the finger made. A tap has made none.
Hop hopFor(Vec2 lastMove);

/// A car that drives along its road for ever: what leaves the window comes back on the other side.
class RoadCar final : public Sprite {
public:
    /// Of any kind, in either direction, near the edge that it comes from.
    explicit RoadCar(float y);

    /// Points a frame, positive to the right.
    float velocity() const { return isFlippedX() ? -speed : speed; }
    void drive();
    /// To the edge that it comes from, out of sight.
    void sendBack();

private:
    /// From the window edge that it comes from.
    float progress() const;
    void setProgress(float distance);

    float speed;
};

/// A ball that hops lane by lane across grass and roads. A hop forward scores, a hop back costs, and a car ends it.
class RoadCrossingMode : public ActionMode {
public:
    static constexpr float laneHeight = 80;

    const Sprite& ball() const { return *ball_; }
    /// In the same space as the ball.
    const std::vector<RoadCar*>& cars() const { return cars_; }

protected:
    void addBackdrop() override {}
    void buildBoard() override;
    Node* prepareResume() override;
    void funcOK() override;
    Move moveOnBoard() const override;
    bool onTouchBegan(const Touch&) override;

    /// After a continue the car that hit the ball drives off, and play goes on as soon as the ball is back, without
    /// a touch.
    bool clearsHitCar = false;

private:
    enum class Surface { lightGrass, darkGrass, road };

    void CreateRoads(bool grassOnly);
    void addGrass(Node& lane);
    void addRoad(Node& lane);
    void carAutoMoved();
    void renewLanes();
    void runOver(RoadCar& car);
    /// While the continue screen shows: the car that hit the ball is put beside it, and the ball is hidden.
    void clearTheRoad();
    void driveHitCarOff();

    void onTouchMoved(const Touch& touch) override { lastMove = touch.delta(); }
    void onTouchEnded(const Touch&) override;
    void hopForward();
    void hopBack();
    void hopSideways(float direction);
    /// Further than `way` by that share of it, and back.
    void hopBy(Vec2 way, float overshoot);

    Node* world = nullptr;
    Sprite* ball_ = nullptr;
    /// Both lowest first.
    std::vector<Node*> lanes;
    std::vector<RoadCar*> cars_;
    RoadCar* hitCar = nullptr;
    /// Driven off after a continue.
    RoadCar* leavingCar = nullptr;
    /// Where the ball's last hop ends, in the world's space.
    Vec2 hopEnd;
    Surface lastSurface = Surface::darkGrass;
    int lanesMade = 0;
    /// Hops back that three hops forward in a row have not yet made up for.
    int backSteps = 0;
    int forwardSinceBack = 0;
    Vec2 lastMove;
};

} // namespace nivaro
