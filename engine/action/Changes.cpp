// The actions that change one property of a node, and those that take no time.

#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace nivaro {
namespace {

using Step = std::function<void(Node&, float)>;
using Reverse = std::function<Action()>;

/// At each start `plan` looks at the node and answers the step for that run.
class Change final : public Tween {
public:
    using Plan = std::function<Step(const Node&)>;

    // `reverse` may be empty, and the change then has no way back. It is a function, so the
    // reversed action is built when somebody asks for it.
    Change(float duration, Plan plan, Reverse reverse)
        : Tween(duration), plan(std::move(plan)), reverse(std::move(reverse)) {}

    // Replaces the step of the run before, so each round of a repeat measures from where the node
    // is by then. Scaling by 2 twice from 1 goes to 2 and then to 4.
    void start(Node& node) override { planned = plan(node); }
    Action reversed() const override { return reverse ? reverse() : Action{}; }

private:
    void step(Node& node, float progress) override { planned(node, progress); }

    Plan plan;
    Reverse reverse;
    Step planned;
};

/// Does its work in `stop`, which unlike `seek` comes exactly once a run.
class Instant final : public Motion {
public:
    using Work = std::function<void(Node&)>;

    Instant(Work work, Work undo) : Motion(0), work(std::move(work)), undo(std::move(undo)) {}

    void seek(Node&, double) override {}
    void stop(Node& node) override { work(node); }
    // Swapping the two makes the reverse of the reverse the first action again.
    Action reversed() const override { return std::make_unique<Instant>(undo, work); }

private:
    Work work;
    Work undo;
};

Action change(float duration, Change::Plan plan, Reverse reverse = {}) {
    return std::make_unique<Change>(duration, std::move(plan), std::move(reverse));
}

// Copies the scale out of the node, because the node changes with the first step while the blend
// still needs its beginning.
Step scaling(const Node& start, Vec2 to) {
    return [from = Vec2{start.scaleX(), start.scaleY()}, to](Node& node, float t) {
        node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
    };
}

Step turning(const Node& start, float to) {
    return [from = start.rotation(), to](Node& node, float t) { node.setRotation(std::lerp(from, to, t)); };
}

// Rounds to the nearest whole number and holds it within 0 to 255. The limits matter when an
// easing overshoots: from 0 to 255 at 1.1 would be about 280, and becomes 255.
int blend(int from, int to, float t) {
    const long value = std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), t));
    return value < 0 ? 0 : value > 255 ? 255 : static_cast<int>(value);
}

Change::Plan fading(int to) {
    return [to](const Node& start) -> Step {
        return [from = start.opacity(), to](Node& node, float t) { node.setOpacity(blend(from, to, t)); };
    };
}

// The reverse sets the opposite of `visible`, whatever the node was before: reversing a show hides
// even a node that had been visible already.
Action settingVisible(bool visible) {
    return std::make_unique<Instant>([visible](Node& node) { node.setVisible(visible); },
                                     [visible](Node& node) { node.setVisible(!visible); });
}

} // namespace

Action act::scaleTo(float duration, float scale) {
    // Like `Node::setScale`, a single scale stretches a model in depth too.
    return scaleTo(duration, scale, scale, scale);
}

Action act::scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, [=](const Node& node) { return scaling(node, {scaleX, scaleY}); });
}

// Passes three factors, which picks the overload that scales in depth as well and brings its own
// reverse.
Action act::scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor, factor);
}

// The target is worked out at the start of a run, not when the action is made, so scales set in
// between count.
Action act::scaleBy(float duration, float factorX, float factorY) {
    const auto plan = [=](const Node& node) {
        return scaling(node, Vec2(node.scaleX() * factorX, node.scaleY() * factorY));
    };
    return change(duration, plan, [=] { return scaleBy(duration, 1 / factorX, 1 / factorY); });
}

Action act::rotateBy(float duration, float degrees) {
    const auto plan = [=](const Node& node) { return turning(node, node.rotation() + degrees); };
    return change(duration, plan, [=] { return rotateBy(duration, -degrees); });
}

Action act::rotateTo(float duration, float degrees) {
    return change(duration, [=](const Node& start) -> Step {
        // Only whole turns are added, so that it ends exactly on the angle. Of two half turns the plainer is taken.
        const float turns = (start.rotation() - degrees) / 360;
        // Moves the target by whole turns to within half a turn of the start. From 350 to 10,
        // `turns` is about 0.94 and rounds to 1, so the node turns on to 370, which is 20 degrees
        // instead of 340 back. From 0 to 180 it is -0.5, which rounds to 0 and leaves 180.
        return turning(start, degrees + 360 * std::copysign(std::ceil(std::abs(turns) - 0.5f), turns));
    });
}

Action act::fadeTo(float duration, int opacity) {
    return change(duration, fading(opacity));
}

// Begins at the opacity the node has, so a node that should appear from nothing must be at 0
// first. The reverse fades to 0, not to that earlier opacity.
Action act::fadeIn(float duration) {
    return change(duration, fading(255), [=] { return fadeOut(duration); });
}

Action act::fadeOut(float duration) {
    return change(duration, fading(0), [=] { return fadeIn(duration); });
}

Action act::tintTo(float duration, Color color) {
    return change(duration, [to = color](const Node& start) -> Step {
        return [from = start.color(), to](Node& node, float t) {
            node.setColor({blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t)});
        };
    });
}

Action act::blink(float duration, int times) {
    // The fraction of `t * times` is the place within one blink. With 2 blinks the node is hidden
    // up to 0.25, shown until 0.5, hidden up to 0.75 and shown again; at 1 it gets back the
    // visibility noted at the start.
    const auto plan = [times](const Node& start) -> Step {
        return [times, visible = start.isVisible()](Node& node, float t) {
            node.setVisible(t >= 1 ? visible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
        };
    };
    return change(duration, plan, [=] { return blink(duration, times); });
}

// Being a tween, a delay has a reverse of the same length. Without one, a sequence that contains a
// delay could not be reversed at all.
Action act::delay(float duration) {
    return tween(duration, [](Node&, float) {});
}

// The reverse hands the same function 1 - t, so a step at 0.25 on the way back gets 0.75. The
// function is copied into both directions, so anything it captures by reference must outlive them.
Action act::tween(float duration, Step step) {
    const auto backwards = [duration, step] {
        return tween(duration, [step](Node& node, float t) { step(node, 1 - t); });
    };
    const auto plan = [step](const Node&) { return step; };
    return change(duration, plan, backwards);
}

Action act::show() {
    return settingVisible(true);
}

Action act::hide() {
    return settingVisible(false);
}

Action act::place(Vec2 position) {
    return call([position](Node& node) { node.setPosition(position); });
}

Action act::removeSelf() {
    return call(&Node::remove);
}

// The function serves as its own reverse, so `thereAndBack` of a call makes it twice.
Action act::call(std::function<void(Node&)> function) {
    return std::make_unique<Instant>(function, function);
}

} // namespace nivaro
