#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include <span>
#include <vector>

namespace nivaro {

class Button;
class Label;
class MotionStreak;
class Sprite;

/// One piece of the run-up corridor, or an obstacle inside one: a picture, centred on the piece, that carries the
/// piece's walls, turned or mirrored as its number says.
class Node147 final : public Node {
public:
    /// A wall from one end to the other, in the picture's points from its lower left.
    struct Segment {
        Vec2 from;
        Vec2 to;
    };
    /// The picture's number, and its walls or, for the blocks among the obstacles, the size of its solid body.
    struct Shape {
        int picture = 0;
        std::vector<Segment> walls;
        Size solid;
    };
    static const Shape& shapeOf(int index);

    /// `index` is 1 to 19 or 99.
    Node147(int index, Color color);

    int getIndex() const { return index; }
    Sprite& picture() const { return *picture_; }
    /// The node of an invisible wall along the segment, at its middle, in the picture's points.
    static Node& getLineNode(Node& picture, Vec2 from, Vec2 to);
    /// Takes its bodies and those of its obstacle out of the world, or gives them back, as the ball leaves or nears.
    void setSolid(bool solid);
    bool isSolid() const { return solid; }

private:
    void createBody(Color color);
    void addBodies();

    Sprite* picture_ = nullptr;
    int index = 0;
    bool solid = true;
};

/// A ball rests at the bottom of an endless corridor. Each swipe flings it the swipe's way; it bounces off the walls
/// and the obstacles and slows down. The score is its height in metres when the 25 seconds from the first swipe are up.
class Mode147 final : public PhysicsBoard {
public:
    /// The pieces that may follow that one; 88 is an obstacle group.
    static std::span<const int> successorsOf(int previous);
    /// One of them, drawn evenly.
    static int getNextNodeIndex(int previous);
    /// Metres at that height of the ball in the track: 20 points each, from the start, never below 0.
    static int metresAt(float y);
    /// The restart button shows while the ball is slow: by the product of its speed's two parts.
    static bool isSlow(Vec2 velocity) { return std::abs(velocity.x) * std::abs(velocity.y) < 500; }

    const std::vector<Node147*>& pieces() const { return placed; }
    const Sprite& ballSprite() const { return *ball; }
    const Node& track() const { return *trackNode; }
    const Button& restartButton() const { return *restartButton_; }
    float timeLeft() const { return secondsLeft; }
    bool isClockIdle() const { return clockIdle; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void infoScene();
    void createBall();
    void drawLine(int a);
    void growTrack();
    void stack(Node147& piece);
    void createGroup(int kind);
    void solidifyNearBall();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void update(float dt) override;
    void onStepped() override;
    void followBall();
    void refreshTime(float dt);
    void showTime();
    void onGameOver() override;
    Move moveOnBoard() const override;

    Node* trackNode = nullptr;
    Sprite* ball = nullptr;
    MotionStreak* streak = nullptr;
    Label* timeLabel = nullptr;
    Button* restartButton_ = nullptr;
    std::vector<Node147*> placed;
    std::vector<Node*> distanceBands;
    int colorIndex = 0;
    /// The run lasts 25 seconds from the first swipe.
    float secondsLeft = 25;
    bool clockIdle = true;
    bool swiped = false;
    bool hintFaded = false;
    Vec2 touchStart;
};

} // namespace nivaro
