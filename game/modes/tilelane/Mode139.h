#pragma once

#include "game/modes/tilelane/SteppingTileMode.h"

#include <vector>

namespace nivaro {

class GestureHint;
class Sprite;

/// How the lava moves: it eases off for a moment after each hit and speeds up while the player waits. Heights are
/// points of the lava's origin above the window's bottom; speeds are points a second, upward.
struct LavaRise {
    static constexpr float lowest = -170;
    static constexpr float fastestUp = 300;
    static constexpr float fastestDown = -100;
    static constexpr float mostAccel = 300;

    /// Seconds after a hit during which the lava slows down.
    static float grace(int score);
    /// Seconds for which a miss pushes it up.
    static float pushSeconds(int score);

    /// A hit: the rise, unless a push is under way, is halved, and every later wait speeds it up a little more.
    void hit();
    /// The height after one frame, at most `ceiling`; over, it only goes on at the speed it has.
    float step(float height, float dt, int score, bool isOver, float ceiling);

    float accel = 100;
    float speed = 0;
    float sinceHit = 0;
    bool pushing = false;
};

/// Lava: a solid body with three strips of waves that roll sideways for ever, and rising embers. Its surface is a
/// fixed height above its origin, whatever its pictures.
class Fire139 final : public Node {
public:
    static constexpr float surface = 300;

    Fire139();
    /// The lava's sheet goes with it.
    ~Fire139() override;

protected:
    void update(float dt) override;

private:
    struct Strip {
        std::vector<Sprite*> waves;
        /// Points a second, to the right.
        float speed = 0;
    };

    void infoBg();
    void addStrip(Strip& strip, const char* picture, Color color, float y, int z, float speed);
    void roll(Strip& strip, float dt);

    Size winSize;
    Strip frontWaves;
    Strip middleWaves;
    Strip backWaves;
};

/// The floor is lava: a board of four lanes that steps one row a hit, while lava rises towards a red line. Each hit
/// holds the lava back for a moment; waiting lets it speed up, and a tap in the live row beside the tile pushes it up
/// at once. The life is lost when it passes the line.
class Mode139 final : public SteppingTileMode {
public:
    const Node& lava() const { return *lava_; }
    bool isLavaMoving() const { return lavaStarted; }
    /// The lava has passed the line.
    bool isFlooding() const { return flooding; }

    LavaRise rise;

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    /// The lava lies where the start band would.
    Tile& addStartBand() override { return *field.lowestDue(); }
    void judgeTouch(Vec2 point) override;
    void wrongTap(Vec2 point) override;
    void Moved() override;
    void funcOK() override;
    int earnedDiamonds() const override { return score / 15; }

    void addWarningLine();
    void blinkWarningLine();
    void startLava();
    void updateLava(float dt);
    void passLine();

    GestureHint* helpFinger = nullptr;
    Fire139* lava_ = nullptr;
    Sprite* warningLine = nullptr;
    /// From the first hit or miss of a life.
    bool lavaStarted = false;
    bool flooding = false;
};

} // namespace nivaro
