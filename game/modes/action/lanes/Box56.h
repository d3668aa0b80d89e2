#pragma once

#include "engine/core/Geometry.h"
#include "game/shell/BaseLayer.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace nivaro {

class ColorLayer;
class Sprite;

namespace cars {

/// An outline of up to twenty corners, kept around its own origin and placed, turned, in the field.
class Polygon {
public:
    static constexpr int maxCorners = 20;

    /// More corners than it can hold leave the shape as it was.
    void initPolygon(std::span<const Vec2> corners);
    /// Places the shape at `position`, turned clockwise by `degrees` as a node turns.
    void updatePolygon(Vec2 position, float degrees);
    /// Even-odd, with a point on an edge inside.
    bool isCollidePolygonAndPoint(Vec2 point) const;
    /// Whether a corner of either lies in the other; edges that cross with no corner inside do not count.
    bool isCollidePolygonAndPolygon(const Polygon& other) const;
    /// Whether no edge's outward line lies further than `radius` from the centre.
    bool isCollidePolygonAndCircle(Vec2 centre, float radius) const;

    std::span<const Vec2> placed() const { return {world.data(), static_cast<std::size_t>(count)}; }

private:
    std::array<Vec2, maxCorners> local{};
    std::array<Vec2, maxCorners> world{};
    std::array<Vec2, maxCorners> normals{};
    int count = 0;
    Vec2 position;
};

/// A field of cars and the enemies that come at them, which reports to its owner through four callbacks.
class BaseBox : public BaseLayer {
public:
    /// Moves the car of the half of the window that the touch is in.
    virtual void changeCarPosition(Vec2 touchPoint) = 0;
    virtual void setGameOver(std::function<void()> callback) { onGameOver = std::move(callback); }
    virtual void setShakeScreen(std::function<void()> callback) { onShakeScreen = std::move(callback); }
    virtual void setCollideScore(std::function<void()> callback) { onCollideScore = std::move(callback); }
    virtual void setMoveSound(std::function<void()> callback) { onMoveSound = std::move(callback); }

    /// Kind 0 is a circle to collect, 1 a square to avoid; any other is ignored.
    void addEnemyToVector(int kind, Sprite& enemy);
    /// Takes the enemy out of its list, if it is there, and off the field in any case.
    void OnRemoveSprite(int kind, Sprite& enemy);

    const std::vector<Sprite*>& circleList() const { return circles; }
    const std::vector<Sprite*>& squareList() const { return squares; }

protected:
    std::function<void()> onGameOver;
    std::function<void()> onShakeScreen;
    std::function<void()> onCollideScore;
    std::function<void()> onMoveSound;
    std::vector<Sprite*> circles;
    std::vector<Sprite*> squares;
    /// Points a second.
    float carSpeed = 500;
    float roadSpeed = 600;
    Polygon squarePolygon;
    /// Half the side of the square's outline.
    float m = 0;
};

/// A road of four lanes scrolling down, with a car in each half near the bottom; circles come down the lanes to be
/// picked up and squares to be dodged.
class Box56 final : public BaseBox {
public:
    static constexpr int laneCount = 4;
    static constexpr int tiltTag = 999;
    static constexpr int spawnTag = 888;

    void init();
    void changeCarPosition(Vec2 touchPoint) override;
    void setIsGameStart(bool value) { isGameStart = value; }
    bool gameIsStarted() const { return isGameStart; }
    void createEnemy();
    /// Spawning and the frame step again, after a continue.
    void reliveFunc();
    void removeAllEnemy();
    void stopAllEnemyAction();
    /// Pauses or resumes the whole field.
    void recoveryGame1(bool pause);
    void removeSprite() {}
    void gameOver(bool) {}

    Sprite& car(bool left) const { return left ? *leftCar : *rightCar; }
    /// The lane that the car is on or bound for.
    int carLane(bool left) const { return left ? 1 - leftCarNextLane : 5 - rightCarNextLane; }
    Vec2 lanePoint(int lane) const { return lanePoints[static_cast<std::size_t>(lane)]; }
    float carSize() const { return c; }
    const Polygon& carPolygon(bool left) const { return left ? leftPolygon : rightPolygon; }
    Sprite* crashed() const { return crashedCar; }

private:
    void update(float) override;
    void drawBackground();
    ColorLayer& createBg();
    void addBg();
    void BgScrolling(float);
    void createRandSprite(int lane);
    void OnYuanGameOver(Sprite& circle);
    void OnFangGameOver(Sprite& square);

    Sprite* leftCar = nullptr;
    Sprite* rightCar = nullptr;
    Sprite* crashedCar = nullptr;
    std::array<Vec2, laneCount> laneTops{};
    std::array<Vec2, laneCount> laneBottoms{};
    std::array<Vec2, laneCount> lanePoints{};
    int leftCarNextLane = 1;
    int rightCarNextLane = 2;
    float firstSpawnDelay = 0.5f;
    float secondSpawnDelay = 0.1f;
    float c = 0;
    Polygon leftPolygon;
    Polygon rightPolygon;
    int roadStep = 0;
    std::array<ColorLayer*, 2> tiles{};
    bool isGameStart = false;
};

} // namespace cars
} // namespace nivaro
