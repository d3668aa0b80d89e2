/*
 * Moves a node in the plane along a line, in jumps or on a Bezier curve. `Path` answers how far
 * the way has led at a given progress, and `Move` adds the growth since its last step to the
 * `Travel` it holds for the node. Because it adds differences and does not set places of its own,
 * several moves can run on one node together.
 */
#include "engine/action/Actions.h"
#include "engine/action/Travel.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace nivaro {

namespace {

struct Offset {
    double x = 0;
    double y = 0;
};

/// The way that a move takes to its end, in the same terms as the end: from the start, or in the parent's space.
struct Path {
    enum class Shape { Line, Jumps, Bezier };

    Shape shape = Shape::Line;
    Vec2 end;
    Vec2 control1;
    Vec2 control2;
    float height = 0;
    int jumps = 0;

    /// How far the path has led at `t`, when its points are measured from `origin`.
    Offset at(double t, Offset origin) const {
        const auto part = [&](Vec2 point, double share) {
            return Offset{(point.x - origin.x) * share, (point.y - origin.y) * share};
        };
        if (shape == Shape::Bezier) {
            // The start is the zero point, so the usual fourth term falls away. At 1 the control
            // points weigh nothing and the end is exact.
            const Offset first = part(control1, 3 * t * (1 - t) * (1 - t));
            const Offset second = part(control2, 3 * t * t * (1 - t));
            const Offset last = part(end, t * t * t);
            return {first.x + second.x + last.x, first.y + second.y + last.y};
        }
        Offset offset = part(end, t);
        if (shape == Shape::Jumps) {
            // The place within the current jump; the parabola is 0 at both ends and 1 in the
            // middle. Two jumps of height 80 are at 80 when `t` is 0.25 and back on the line at
            // 0.5.
            const double arc = std::fmod(t * jumps, 1.0);
            offset.y += height * 4 * arc * (1 - arc);
        }
        return offset;
    }

    // Measured from the old end, with the control points in the opposite order. An end of (100, 0)
    // with controls (20, 50) and (80, 50) becomes (-100, 0) with (-20, 50) and (-80, 50). The
    // height keeps its sign, so the way back jumps to the same side.
    Path backwards() const { return {shape, -end, control2 - end, control1 - end, height, jumps}; }
};

class Move final : public Tween {
public:
    enum Kind { By, To };

    Move(double duration, Kind kind, const Path& path) : Tween(duration), kind(kind), path(path) {}

    void start(Node& node) override {
        travel = Travel::of(node);
        // A target is in the parent's space and needs the starting place taken off; an offset is
        // already relative, so its origin is zero.
        origin = kind == To ? Offset{travel->x, travel->y} : Offset{};
        done = {};
    }

    void stop(Node&) override { travel = nullptr; }

    Action reversed() const override {
        // The distance, and with it the way back, is not known until the move starts.
        if (kind == To)
            return {};
        return std::make_unique<Move>(duration(), By, path.backwards());
    }

private:
    void step(Node& node, float progress) override {
        const Offset exact = path.at(progress, origin);
        // The whole way is rounded, not each step, so the differences add up to exactly the
        // rounded end.
        const Offset now{Travel::onGrid(exact.x), Travel::onGrid(exact.y)};
        // This has to come before the sums, as their result is written straight to the node.
        travel->follow(node);
        travel->x += now.x - done.x;
        travel->y += now.y - done.y;
        done = now;
        node.setPosition({travel->x, travel->y});
    }

    Kind kind;
    Path path;
    std::shared_ptr<Travel> travel;
    Offset origin;
    Offset done;
};

} // namespace

// The path stays a line, the default shape, and its unused control points do not matter.
Action act::moveBy(float duration, Vec2 offset) {
    return std::make_unique<Move>(duration, Move::By, Path{.end = offset});
}

Action act::moveTo(float duration, Vec2 target) {
    return std::make_unique<Move>(duration, Move::To, Path{.end = target});
}

Action act::jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return std::make_unique<Move>(duration, Move::By, Path{Path::Shape::Jumps, offset, {}, {}, height, jumps});
}

Action act::jumpTo(float duration, Vec2 target, float height, int jumps) {
    return std::make_unique<Move>(duration, Move::To, Path{Path::Shape::Jumps, target, {}, {}, height, jumps});
}

Action act::bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 offset) {
    return std::make_unique<Move>(duration, Move::By, Path{Path::Shape::Bezier, offset, control1, control2});
}

Action act::bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 target) {
    return std::make_unique<Move>(duration, Move::To, Path{Path::Shape::Bezier, target, control1, control2});
}

} // namespace nivaro
