#pragma once

#include "game/shell/BaseLayer.h"

#include <vector>

namespace nivaro {

/// One falling flake: it drifts one way, falls straight for a moment, drifts the other way, and may shrink away.
class Snow : public Node {
public:
    /// Takes the festival's picture; the first runs are always as long as a front flake's.
    void initData(int type);
    /// Draws the lengths of the next sideways and straight runs.
    void changeTurnCount();
    /// The sideways part of one frame's fall.
    void move(float dt);

    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }
    bool getCanScale() const { return canScale; }
    void setCanScale(bool value) { canScale = value; }
    int getTurnCount() const { return turnCount; }
    void setTurnCount(int value) { turnCount = value; }
    int getLineCount() const { return lineCount; }
    void setLineCount(int value) { lineCount = value; }
    int getDirection() const { return direction; }
    void setDirection(int value) { direction = value; }
    int getType() const { return type; }
    void setType(int value) { type = value; }

    /// Drifting left or right, or falling straight after a left or a right run.
    static constexpr int left = 0, right = 1, straightAfterLeft = 3, straightAfterRight = 4;

private:
    float speed = 0;
    bool canScale = false;
    int turnCount = 0;
    int lineCount = 0;
    int direction = left;
    int type = 1;
};

/// Flakes falling over a screen while a festival runs: snow at Christmas, confetti at New Year. A screen lays a front
/// layer of type 1 and a back one of type 2, whose flakes are fewer, faster and drift more.
class SnowLayer : public BaseLayer {
public:
    /// Fills the window and keeps flakes coming above the top edge; with no festival the layer stays empty for good.
    void initData(int type);
    void update(float dt) override;
    void updateCheckSnow();

    const std::vector<Snow*>& flakes() const { return snows; }

    /// 1 pushes every flake to the left, -1 to the right, 0 lets them fall; the hill drives steer it.
    int driftDirection = 0;

private:
    void addSnow(Vec2 at);

    std::vector<Snow*> snows;
    int layerType = 1;
};

} // namespace nivaro
