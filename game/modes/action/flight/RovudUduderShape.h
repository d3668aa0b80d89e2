#pragma once

#include "engine/draw/Sprite.h"

#include <optional>
#include <vector>

namespace nivaro {

/// The tint of a colour number, 1 to 4, of the colour-switch game.
Color switchColor(int number);

/// How the invisible collision points of a picture are laid along the parts that the player sees.
enum class PointPattern { ring, cross, triangle, square, rhombus };

/// A collision point in its picture's own frame, y upwards, and the colour number that passes it.
struct PointSpot {
    Vec2 at;
    int colour = 0;
};

/// The points of a picture of `picture` size for points of `point` size, in the order they are made.
std::vector<PointSpot> pointLayout(PointPattern pattern, Size picture, Size point);

/// The twelve turning shapes, by the kind number that spaces them.
enum class ShapeKind {
    RovudUduderCircular = 1,
    RovudUduderCross,
    RovudUduderTriangle,
    RovudUduderSquare,
    RovudUduderDoubleCircle,
    RovudUduderOuterCircle,
    RovudUduderQuadrilateral,
    RovudUduderDoubleCross,
    RovudUduderCircleCross,
    RovudUduderThreeCircle,
    RovudUduderFourAngle,
    RovudUduderRing,
};

/// Where a new shape stands above the newest one, where its coin goes, and how far below it its changer stands.
struct ShapeSpacing {
    float rise = 0;
    float coinRise = 0;
    /// Below the new shape.
    float changerDrop = 0;
};
ShapeSpacing spacingAfter(ShapeKind previous, ShapeKind next);

/// The colour-switch game's diamonds for a score: a third of it, from 1 to 100.
int switchDiamonds(int score);

/// A collision point, or a piece of the ball's burst that flies by its speeds, in points a frame.
class RovudUduderItem final : public Sprite {
public:
    using Sprite::Sprite;
    static std::unique_ptr<RovudUduderItem> create(std::string_view text);

    float speedX = 0;
    float speedY = 0;
};

/// A shape that the ball rises through: coloured parts that turn a little every frame, and the points, tagged with
/// colour numbers, against which the ball is tested. Only the points count; the pictures are what the player sees.
class RovudUduderShape final : public Node {
public:
    /// How one of its points will move: it turns round `pivot` by `degrees` a frame, clockwise.
    struct Spin {
        const Node* pivot = nullptr;
        float degrees = 0;
    };

    explicit RovudUduderShape(ShapeKind kind) : kind(kind) {}

    /// Builds the shape: `picture` chooses the single ring, `pointBase` scales the points by a quarter of itself, and a
    /// `direction` of 1 turns a cross counter-clockwise.
    void initWithData(int picture, float pointBase, int direction = 0);
    const std::vector<Node*>& getItemsList() const { return itemsList; }
    /// One frame's turn, whatever the time.
    void upData(float = 0);
    Spin spinOf(const Node& item) const;
    /// For the breathing ring, how far its dots' middles stand from its own that many frames from now; else none.
    std::optional<float> dotReach(int framesAhead) const;

    const ShapeKind kind;
    int shapeType = 0;
    int passColor = 0;
    float reachRadius = 0;
    /// Degrees a frame; positive turns clockwise.
    float rotateSpeed = 0;

private:
    struct Turning {
        Node* part;
        float sign;
    };

    void addPoints(Node& picture, PointPattern pattern, float scale);
    void addDots();

    std::vector<Node*> itemsList;
    std::vector<Turning> turning;
    /// Frames since it was built, which is how long its dots have been breathing.
    int age = 0;
};

} // namespace nivaro
