/*
 * Makes the actions for a node's position, rotation and scale in three dimensions. Moves add their
 * progress to a `Travel` held for the node, so that several can run at once, while turns and
 * scales blend between two values fixed at the start and write the result over whatever the node
 * has. Both are tweens: `start` must come before the first step, since it sets what the steps
 * read.
 */
#include "engine/action/Actions3D.h"

#include "engine/action/Travel.h"

#include <cmath>

namespace nivaro {
namespace {

struct Offset {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// A straight move in the 3D world, on the same travel as the 2D moves.
class Move3D final : public Tween {
public:
    enum Kind { By, To };

    Move3D(double duration, Kind kind, Vec3 end) : Tween(duration), kind(kind), end(end) {}

    void start(Node& node) override {
        // `step` uses `travel` without a check, so it has to be taken at each start; `stop` lets
        // go of it again.
        travel = Travel::of(node);
        if (kind == To)
            origin = {travel->x, travel->y, travel->z};
        done = {};
    }

    void stop(Node&) override { travel = nullptr; }

    // A move to a point learns its distance when it starts, so there is no offset to turn round
    // beforehand.
    Action reversed() const override {
        if (kind == To)
            return {};
        return std::make_unique<Move3D>(duration(), By, -end);
    }

private:
    void step(Node& node, float progress) override {
        // Rounds the way covered since the start, not the single step, so rounding errors do not
        // pile up.
        const auto part = [progress](float to, double from) { return Travel::onGrid((to - from) * progress); };
        const Offset now{part(end.x, origin.x), part(end.y, origin.y), part(end.z, origin.z)};
        travel->follow(node);
        // Adds just what is new since the last step. With an end of 10 on x, progress 0.25 and
        // then 0.5 gives 2.5 and 5, grid aside, so the second step adds 2.5.
        travel->x += now.x - done.x;
        travel->y += now.y - done.y;
        travel->z += now.z - done.z;
        done = now;
        node.setPosition3D({travel->x, travel->y, travel->z});
    }

    Kind kind;
    Vec3 end;
    std::shared_ptr<Travel> travel;
    Offset origin;
    Offset done;
};

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), std::lerp(from.z, to.z, t)};
}

/// Changes a value of three parts from where it is at each start to where `target` says.
class Change3D final : public Tween {
public:
    using Get = Vec3 (*)(const Node&);
    using Set = void (*)(Node&, Vec3);

    /// How `amount` leads from where the node is to where the change ends.
    enum Kind { To, Adding, Multiplying };

    Change3D(double duration, Get get, Set set, Vec3 amount, Kind kind)
        : Tween(duration), get(get), set(set), amount(amount), kind(kind) {}

    // Both ends are fixed here, so a repeated change builds on the last round: adding 90 to a
    // rotation of 10 ends at 100, and the next round at 190.
    void start(Node& node) override {
        from = get(node);
        to = kind == To       ? amount
             : kind == Adding ? from + amount
                              : Vec3{from.x * amount.x, from.y * amount.y, from.z * amount.z};
    }

    Action reversed() const override {
        if (kind == To)
            return {};
        // The opposite amount of the same kind: -90 undoes an added 90, and a factor of 0.5 undoes
        // a factor of 2.
        const Vec3 back = kind == Adding ? -amount : Vec3{1 / amount.x, 1 / amount.y, 1 / amount.z};
        return std::make_unique<Change3D>(duration(), get, set, back, kind);
    }

private:
    void step(Node& node, float progress) override { set(node, lerp(from, to, progress)); }

    Get get;
    Set set;
    Vec3 amount;
    Kind kind;
    Vec3 from;
    Vec3 to;
};

Vec3 scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY(), node.scaleZ()};
}

void setScaleOf(Node& node, Vec3 scale) {
    node.setScale(scale.x, scale.y, scale.z);
}

Vec3 rotationOf(const Node& node) {
    return node.rotation3D();
}

void setRotationOf(Node& node, Vec3 degrees) {
    node.setRotation3D(degrees);
}

} // namespace

Action act::moveBy(float duration, Vec3 offset) {
    return std::make_unique<Move3D>(duration, Move3D::By, offset);
}

Action act::moveTo(float duration, Vec3 target) {
    return std::make_unique<Move3D>(duration, Move3D::To, target);
}

Action act::rotateBy(float duration, Vec3 degrees) {
    return std::make_unique<Change3D>(duration, rotationOf, setRotationOf, degrees, Change3D::Adding);
}

Action act::scaleTo(float duration, float scaleX, float scaleY, float scaleZ) {
    return std::make_unique<Change3D>(duration, scaleOf, setScaleOf, Vec3{scaleX, scaleY, scaleZ}, Change3D::To);
}

Action act::scaleBy(float duration, float factorX, float factorY, float factorZ) {
    return std::make_unique<Change3D>(duration, scaleOf, setScaleOf, Vec3{factorX, factorY, factorZ},
                                      Change3D::Multiplying);
}

} // namespace nivaro
