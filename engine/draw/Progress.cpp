/*
 * Shows part of a picture by drawing just the triangles that cover it: a fan around the centre for
 * the dial, one strip for the bar. Places and texture coordinates come from the same fractions, so
 * the picture is uncovered and not stretched. The tween moves the percentage that both shapes
 * read, and leaves other kinds of node alone.
 */
#include "engine/draw/Progress.h"

#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

class ProgressChange final : public Tween {
public:
    ProgressChange(float duration, std::optional<float> from, float to) : Tween(duration), given(from), to(to) {}

    // Without a given start, the percentage is read here and not at construction, so the change
    // sets out from what the node shows by then.
    void start(Node& node) override {
        const auto* indicator = dynamic_cast<Progress*>(&node);
        from = given.value_or(indicator ? indicator->percentage() : 0);
    }

private:
    void step(Node& node, float progress) override {
        if (auto* indicator = dynamic_cast<Progress*>(&node))
            indicator->setPercentage(std::lerp(from, to, progress));
    }

    std::optional<float> given;
    float from = 0;
    float to;
};

/// The vertex at these fractions of a picture, from its lower left corner.
Vertex vertexAt(Vec2 fraction, const Rect& rect, Color color) {
    // Fractions count upwards but texture rows downwards: the lower left corner (0, 0) gets (0,
    // 1).
    return {rect.origin() + rect.size().at(fraction), {fraction.x, 1 - fraction.y}, color};
}

} // namespace

void Progress::setPercentage(float value) {
    // A value that is not a number fails the comparison and becomes 0.
    percentage_ = value > 0 ? std::min(value, 100.0f) : 0;
}

void RadialProgress::draw(DrawList& list, const Matrix& toWorld) {
    if (!frame())
        return;
    const auto onEdge = [&](float turns) {
        const Vec2 ray = Vec2{0, 1}.rotated(turns * (reversed ? 2 : -2) * pi);
        // Scales the ray until its longer part is a half, which puts it on the picture's edge: at
        // an eighth of a turn both parts are about 0.707 and become 0.5, a corner.
        const Vec2 reach = ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        return vertexAt(anchor::centre + reach, pictureRect(), shownColor());
    };
    // Each eighth of a turn ends at a corner or in the middle of a side.
    constexpr float eighth = 0.125f;
    const float end = percentage() / 100;
    const Vertex centre = vertexAt(anchor::centre, pictureRect(), shownColor());
    std::vector<Vertex> fan;
    // At 30 percent the steps start at 0, 0.125 and 0.25, and the last is cut short at 0.3. At 0
    // nothing is added.
    for (float turns = 0; turns < end; turns += eighth)
        fan.insert(fan.end(), {centre, onEdge(turns), onEdge(std::min(turns + eighth, end))});
    list.triangles(toWorld, fan, frame(), {blend()});
}

void BarProgress::draw(DrawList& list, const Matrix& toWorld) {
    if (!frame())
        return;
    const float hidden = 1 - percentage() / 100;
    const Size shown{1 - changeRate.x * hidden, 1 - changeRate.y * hidden};
    // Keeps the midpoint at the same fraction of the shown part as of the whole: with 0.5 across
    // and a quarter shown, the part runs from 0.375 to 0.625.
    const Vec2 low = midpoint - shown.at(midpoint);
    const auto corner = [&](Vec2 which) { return vertexAt(low + shown.at(which), pictureRect(), shownColor()); };
    const Vertex strip[] = {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
    list.triangleStrip(toWorld, strip, frame(), {blend()});
}

Action act::progressTo(float duration, float percentage) {
    return std::make_unique<ProgressChange>(duration, std::nullopt, percentage);
}

Action act::progressFromTo(float duration, float from, float to) {
    return std::make_unique<ProgressChange>(duration, from, to);
}

} // namespace nivaro
