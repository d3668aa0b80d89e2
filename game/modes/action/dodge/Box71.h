#pragma once

#include "engine/draw/Sprite.h"

#include <functional>
#include <optional>
#include <vector>

namespace nivaro {

/// When the black balls come: a pattern each interval while spawning, and a pause at 10 and at 20 diamonds after
/// which they come at a new pace.
struct ObstaclePace {
    struct Tick {
        bool launches = false;
        /// A pause begins, and nothing more happens in this frame.
        bool pauses = false;
    };

    explicit ObstaclePace(int variant = 0);
    /// Advances by `seconds` with `taken` diamonds.
    Tick step(float seconds, int taken);
    /// Spawning again after a continue; a pause that the loss cut short ends.
    void resume();

    int variant = 0;
    bool spawning = true;
    float timer = 0;
    float interval = 1.2f;
    /// Points a second.
    float speed = 300;
    int nextPause = 10;
    /// The count whose pause is under way, or 0.
    int pausedAt = 0;

private:
    void setPaceAfter(int threshold);
};

/// A dark square board of 3 x 3 cells with the player's ball in one cell and a diamond in another, across which black
/// balls fly along the rows and columns from one edge of the window to the other.
class Box71 final : public Sprite {
public:
    enum Variant { simple = 0, hard = 1 };

    /// A cell, from the lower left.
    struct Cell {
        int column = 1;
        int row = 1;
        bool operator==(const Cell&) const = default;
    };

    struct Obstacle {
        Sprite* ball = nullptr;
        /// Points a second.
        Vec2 velocity;
    };

    static constexpr int grid = 3;

    Box71();

    void setMode(int variant);
    /// Puts the board's middle at `centre` of a window of `window` points, and works out where the lanes start and end
    /// just outside it.
    void placeAt(Vec2 centre, Size window);
    /// Moves the ball one cell along the larger part of a swipe longer than 30 points.
    void changeBallPostion(Vec2 swipe);
    /// After a continue: the hit obstacle bursts, and the rest go on a moment later.
    void reLive(Node& burstParent);
    /// The ball back to the cell where it last settled.
    void resetPosition();

    bool getMoveMode() const { return moving; }
    void setMoveMode(bool value) { moving = value; }

    Vec2 centreOf(Cell cell) const;
    Sprite& ball() const { return *ball_; }
    Cell target() const { return target_; }
    Cell settled() const { return settled_; }
    Cell diamondCell() const { return diamond_; }
    int diamondsTaken() const { return taken; }
    const ObstaclePace& pace() const { return pace_; }
    const std::vector<Obstacle>& obstacles() const { return flying; }
    /// Whether no obstacle in flight meets a ball in that cell from `from` to `until` seconds from now.
    bool isClear(Cell cell, float from, float until) const;
    /// The ball's first step of a move is still under way, and the ball takes no other.
    bool isSteppingOut() const;

    std::function<void()> onDiamond;
    std::function<void()> onHit;
    std::function<void()> onHitShown;
    std::function<void()> onMoved;

private:
    void update(float seconds) override;
    void createRandSimple();
    void createRandDiff();
    /// A lane's two ends: d = 0 top to bottom of column k, 1 bottom to top, 2 left to right of row k, 3 right to left.
    std::pair<Vec2, Vec2> lane(int direction, int k) const;
    void launch(Vec2 start, Vec2 end, float seconds);
    Vec2 getRandGridPos();
    void OnDiamondScore();
    void OnMoveFunc(Sprite& obstacle);
    void hitTest();

    float side = 0;
    float cell = 0;
    float ballSize = 0;
    Sprite* ball_ = nullptr;
    Sprite* diamond = nullptr;
    std::vector<Obstacle> flying;
    std::optional<Obstacle> hitter;
    Cell target_;
    Cell settled_;
    Cell diamond_;
    bool moving = false;
    int taken = 0;
    ObstaclePace pace_;
    std::vector<Vec2> tops, bottoms, lefts, rights;
};

} // namespace nivaro
