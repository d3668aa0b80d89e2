#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include "engine/draw/Sprite.h"

#include <vector>

namespace nivaro {

class Label;

/// A numbered target of the bounce shooter: a ball, or now and then a turning cube, in the colour of its lives. Each
/// hit takes a life.
class Ball154 final : public Sprite {
public:
    /// Draws from the shared generator whether it is a cube; one of six lives is always a spinning ball.
    explicit Ball154(int life);

    /// The tint of a target with that many lives, 1 to 6.
    static Color lifeColour(int life);

    /// Takes a life and shows the hit, or the burst when none is left; the caller removes a target without lives.
    void cutLife();

    int life = 0;
    bool isBox = false;

private:
    Ball154(int life, bool isBox);
    void placeNumber(float lift);

    Label* lifeLabel = nullptr;
};

/// A row of one to four targets in shuffled slots, 100 apart.
class Node154 final : public Node {
public:
    /// `parity` picks five slots about the middle, or six beside it; the level, 1 to 6, the lives.
    Node154(bool parity, int level);

    /// The lives of a row of that level, before shuffling, for the draw `draw` of its range.
    static std::vector<int> livesFor(int level, int draw);
    /// The draw that `livesFor` takes, from the shared generator.
    static int drawFor(int level);
    /// The x of the slots about the row's middle.
    static std::vector<float> slotsFor(bool parity);
};

/// A ball dropped from above a dark box bounces off its walls and off numbered targets standing in rows: drag to aim,
/// release to shoot. Every hit scores; after each shot the rows rise, and the game is lost when one reaches the top.
class Mode154 final : public PhysicsBoard {
public:
    /// The ball waits at the shooting point.
    bool isReady() const { return ballReady; }
    const Sprite& ball() const { return *playerBall; }
    const std::vector<Node154*>& targetRows() const { return rows; }
    float boxTop() const { return topY; }
    float boxFloor() const { return floorY; }

    /// The highest level of the row made after `rowsMade` others; the first three are all of level 1.
    static int topLevelAfter(int rowsMade);
    /// The launch multiplier on release: a shot aimed within 60 degrees of straight up goes at half speed.
    static float launchPowerFor(float arrowDegrees, float power);
    /// How many row heights the rows rise after a shot, with the first row this far below the top line.
    static int risesFor(float belowTop, bool firstRowEmpty);

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void infoSence();
    void createBall();
    void addBody(Sprite& sprite);
    void ballUp();
    void addNode();
    void topCheck(Handle<Node154> lead);
    void leaveTrail();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void update(float dt) override;
    bool onContactBegin(PhysicsContact& contact) override;
    Node* restore() override;
    Move moveOnBoard() const override;

    bool ballReady = false;
    float launchPower = 0.5f;
    float floorY = 0;
    float topY = 0;
    Sprite* playerBall = nullptr;
    Sprite* aimArrow = nullptr;
    Vec2 touchStart;
    Vec2 shootPoint;
    bool rowParity = false;
    int rowsMade = 0;
    Node* rowsNode = nullptr;
    Node* playBox = nullptr;
    std::vector<Node154*> rows;
    float trailTimer = 0;
};

} // namespace nivaro
