#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include <optional>

namespace nivaro {

class Label;
class Sprite;

/// Where the outline and the inner shape of a polygon stand at one moment of its pattern, about the node's middle.
struct ShapePose {
    Vec2 frameOffset;
    /// Degrees clockwise.
    float frameTurn = 0;
    float frameScale = 1;
    float shapeTurn = 0;
};

/// One of the thirteen ways in which the outline or the shape of a polygon moves: 1 to 4 shift the outline to and
/// fro, 5 to 7 turn it, 8 to 11 turn the shape, 12 and 13 both. Periods are seconds.
struct ShapeMotion {
    int sides = 3;
    int pattern = 1;
    /// Of one move, the middle one taking two.
    float movePeriod = 1.5f;
    /// Of one full turn.
    float turnPeriod = 10;
    /// The stepping patterns turn a full turn in this many steps, 2 to 4.
    int steps = 2;

    ShapePose at(float seconds) const;
    /// The node starts turned by this, or by 0.
    float nodeTurn(bool flipped) const;
};

/// The outcome of the first touch between the shape at scale `shape` and its outline at scale `frame`.
enum class Fit { miss, fit, perfect };
Fit fitOf(double shape, double frame, int sides);
/// The turn that settles the shape into its outline the short way round, from their rotations in degrees.
int snapTurn(float frameTurn, float shapeTurn, int sides);

/// A polygon's inner shape (drawn first) and its outline, each with its edges as thin boxes that report a touch.
class Node148 final : public Node {
public:
    explicit Node148(int sides);

    /// Starts the pattern's clock, and stops it.
    void play(const ShapeMotion& motion);
    void stop();
    /// The shape stops where it is; the outline goes on.
    void holdShape();
    /// The pose that the node will show `ahead` seconds from now, with the shape held if it is held.
    ShapePose poseAhead(float ahead) const;
    const ShapeMotion& motion() const { return pattern; }
    bool isPlaying() const { return running; }

    int sides;
    Sprite* shape = nullptr;
    Sprite* frame = nullptr;

private:
    void infoSp(Sprite& sprite, bool isFrame);
    void tick(float dt);
    void show(const ShapePose& pose);

    ShapeMotion pattern;
    bool running = false;
    float clock = 0;
    std::optional<float> shapeHeldAt;
};

/// Shape fit: a polygon slides in, its inner shape and its outline moving or turning against each other. A tap grows
/// the shape; if it fills the outline before an edge touches, it fits (one point, two for a perfect fit), if not the
/// game is lost. Play speeds up with every polygon.
class Mode148 final : public PhysicsBoard {
public:
    /// The move and turn periods of the polygon made `count`-th.
    static float movePeriodFor(int count);
    static float turnPeriodFor(int count);
    /// The parameters of the next polygon after these, drawn from the shared generator.
    struct Polygon {
        int sides = 3;
        int pattern = 1;
        int colourIndex = 0;
        bool flipped = false;
    };
    static Polygon nextPolygon(const Polygon& last, int count);

    const Node148* current() const { return node; }
    bool takesTap() const { return node && !tapped; }
    /// How far from a perfect fit a tap now would end, in tolerances: below 1 it fits.
    float misfitOfTapNow() const;
    int polygonsMade() const { return nodeCount; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void createNextNode();
    void createNode(const Polygon& polygon);
    /// Turn the node as the polygon wants and start its pattern a moment later.
    void indexActionThree(bool flipped, int pattern);
    void indexActionFour(bool flipped, int pattern);
    void indexActionFive(bool flipped, int pattern);
    void indexActionSix(bool flipped, int pattern);
    void startPattern(int sides, bool flipped, int pattern);
    void passLevel(bool perfect);
    void unPassLevel();
    void PerfectAni();
    void setStepping();

    bool onTouchBegan(const Touch& touch) override;
    bool onContactBegin(PhysicsContact& contact) override;
    Node* restore() override;
    Move moveOnBoard() const override;

    Node148* node = nullptr;
    bool tapped = false;
    bool missed = false;
    bool passed = false;
    float movePeriod = 1.5f;
    float turnPeriod = 10;
    int nodeCount = 0;
    Polygon polygon;
    Label* perfectLabel = nullptr;
};

} // namespace nivaro
