#pragma once

#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/CandleBar.h"

#include <array>
#include <vector>

namespace nivaro {

class Countdown;
class CountdownBoard;

/// A ball of a ring; the odd one carries `oddTag`.
class Box63 final : public Sprite {
public:
    static constexpr int oddTag = 1;

    Box63();
    bool isOdd() const { return tag() == oddTag; }
    /// The window point that a tap is measured from: near the lower left of the ball, as the game has always judged.
    Vec2 testPoint() const { return toWorld({0.5f, 0.5f}); }
};

/// A ring of balls of one colour, one of them odd, turning about the window's centre.
class Node63 final : public Node {
public:
    Node63(float turnSpeed, float ringScale, int depth);

    /// The balls, the odd one first.
    std::vector<Box63*> balls() const;

    /// Degrees.
    float turnAngle = 0;
    /// Degrees a second, clockwise when positive.
    float turnSpeed = 0;
    float ringScale = 1;
    /// 3 is the front ring, which takes the taps; 2 and 1 lie inside it.
    int depth = 1;

private:
    void onEnter() override { scheduleUpdate(); }
    void update(float seconds) override;
};

/// Three rings of balls turn inside one another; tap the odd ball of the big one before the energy bar runs out.
class Mode63 final : public ActionMode {
public:
    static constexpr int frontDepth = 3;

    /// From 0 to 100, and a hit's worth above it until the next frame.
    float energy() const;
    /// How much of the energy bar shows, from 0 to 100.
    float energyShown() const;
    bool isOver() const { return over; }
    /// The ring that takes the taps.
    Node63* frontRing() const;
    const std::vector<Node63*>& liveRings() const { return rings; }
    /// The colour of a colour number.
    static Color createColor(int number);

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    bool mayContinue(Loss) const override { return false; }
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;
    bool onTouchBegan(const Touch& touch) override;

    void shuffle(int count);
    Node63& createNode(float speed, float scale, int depth);
    void hit(Node63& ring, Vec2 at);
    void allNodeAmplification();
    void nodeFadeOut(Node63& ring);
    void kickWrong(Box63& ball);
    void kickOut(Node63& ring);
    void penalty();
    /// The bar shows what is left, and nothing below 0.
    void rushEnergy(const Countdown& time);
    void timeOut();
    void timeOut2();

    std::vector<Node63*> rings;
    std::array<int, 10> palette{};
    int colorCursor = 0;
    int ballCount = 5;
    std::array<float, 5> ringScales{0, 0.2f, 0.5f, 1.0f, 1.5f};
    /// Points from a ball's test point.
    float tapRadius = 120;
    bool waiting = true;
    bool over = false;
    CountdownBoard* energyClock = nullptr;
    CandleBar energyBar;
};

} // namespace nivaro
