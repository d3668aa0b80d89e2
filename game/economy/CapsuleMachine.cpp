#include "game/economy/CapsuleMachine.h"

#include "engine/core/Random.h"
#include "engine/draw/DrawList.h"
#include "game/economy/LightRays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace nivaro {
namespace {

constexpr const char* idleAnimation = "1";
constexpr const char* stirAnimation = "2";
constexpr int firstDropAnimation = 3;
constexpr int lastDropAnimation = 7;
/// The stage's picture shows the rays' glow as they rest; they only grow stronger from there.
constexpr int glowInStage = 60;

/// The stage's lights, about its middle.
struct Light {
    Vec2 centre;
    float radius;
    Vec3 color;
    /// Its opacity at its middle, at 0.45 and at 0.75 of its radius; none at its edge.
    std::array<float, 3> opacities;
};
constexpr float stageHeight = 1136;
/// Its gradient from top to bottom.
constexpr Vec3 top{49, 27, 70}, bottom{84, 26, 117};
/// As the rays' joint places them, 170 above the middle, and as faint as their glow at rest.
constexpr float raysGlow = 0.6f * glowInStage / 255;
constexpr Light violet{{0, 148}, 520, {152, 25, 208}, {230 / 255.f, 102 / 255.f, 26 / 255.f}};
constexpr Light white{{0, 170}, 510, {255, 255, 255}, {raysGlow, raysGlow * 102 / 255, raysGlow * 26 / 255}};

float opacityOf(const Light& light, Vec2 place) {
    const float along = (place - light.centre).length() / light.radius;
    const auto& [middle, inner, outer] = light.opacities;
    if (along < 0.45f)
        return middle + (inner - middle) * along / 0.45f;
    if (along < 0.75f)
        return inner + (outer - inner) * (along - 0.45f) / 0.3f;
    return along < 1 ? outer * (1 - along) / 0.25f : 0;
}

} // namespace

Color CapsuleMachine::stageColorAt(Vec2 place) {
    const float down = (stageHeight / 2 - place.y) / stageHeight;
    Vec3 color = top + (bottom - top) * down;
    for (const Light* light : {&violet, &white}) {
        const float opacity = opacityOf(*light, place);
        color = color * (1 - opacity) + light->color * opacity;
    }
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
    return {channel(color.x), channel(color.y), channel(color.z)};
}

namespace {

/// The stage behind the machine, 768 by 1136 about its middle: a gradient from top to bottom under two soft lights, a
/// violet one and the white glow of the rays at rest. Each light fades in straight runs between its stops, so the
/// whole runs evenly enough between the corners of rings around the violet light for software GL to shade it from
/// them, several times faster than it samples a picture of it.
class Stage final : public Node {
public:
    Stage() {
        // Its colour runs evenly along each spoke between the violet light's stops, and nearly so between the white
        // light's a little higher, whose middle lies on the first ring. Beyond the last ring only the gradient is left,
        // which any triangles give, out to a rectangle a little larger than the stage. Software GL pays for each
        // triangle, so there are few.
        constexpr int spokes = 24;
        constexpr std::array rings{22.f, 120.f, 234.f, 390.f, 520.f, 545.f};
        static_assert(rings[0] == white.centre.y - violet.centre.y);
        const Vec2 middle = violet.centre;
        const auto corner = [](Vec2 place) {
            return Vertex{.at = place, .color = CapsuleMachine::stageColorAt(place)};
        };
        const auto direction = [](int spoke) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(spoke) / spokes;
            return Vec2{std::cos(angle), std::sin(angle)};
        };
        const auto onRing = [&](std::size_t ring, int spoke) {
            return corner(middle + direction(spoke) * rings[ring]);
        };
        // Where a spoke meets the rectangle.
        constexpr Vec2 reach{392, 576};
        const auto onEdge = [&](int spoke) {
            const Vec2 along = direction(spoke);
            const float across = along.x == 0 ? INFINITY : (std::copysign(reach.x, along.x) - middle.x) / along.x;
            const float up = along.y == 0 ? INFINITY : (std::copysign(reach.y, along.y) - middle.y) / along.y;
            return corner(middle + along * std::min(std::abs(across), std::abs(up)));
        };
        const auto angleOf = [&](Vec2 place) {
            const float angle = std::atan2(place.y - middle.y, place.x - middle.x);
            return angle < 0 ? angle + 2 * std::numbers::pi_v<float> : angle;
        };
        for (int spoke = 0; spoke < spokes; ++spoke) {
            const int next = spoke + 1;
            corners.insert(corners.end(), {corner(middle), onRing(0, spoke), onRing(0, next)});
            for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring)
                corners.insert(corners.end(), {onRing(ring, spoke), onRing(ring + 1, spoke), onRing(ring + 1, next),
                                               onRing(ring, spoke), onRing(ring + 1, next), onRing(ring, next)});
            const Vertex inner = onRing(rings.size() - 1, spoke), innerNext = onRing(rings.size() - 1, next);
            Vertex outer = onEdge(spoke);
            const float from = 2 * std::numbers::pi_v<float> * static_cast<float>(spoke) / spokes;
            const float to = 2 * std::numbers::pi_v<float> * static_cast<float>(next) / spokes;
            for (const Vec2 rectangleCorner : {reach, Vec2{-reach.x, reach.y}, -reach, Vec2{reach.x, -reach.y}})
                if (const float angle = angleOf(rectangleCorner); angle > from && angle < to) {
                    corners.insert(corners.end(), {inner, outer, corner(rectangleCorner)});
                    outer = corner(rectangleCorner);
                }
            const Vertex outerNext = onEdge(next);
            corners.insert(corners.end(), {inner, outer, outerNext, inner, outerNext, innerNext});
        }
    }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        const Color tint = shownColor();
        if (tint == colors::white)
            return list.triangles(toWorld, corners);
        std::vector<Vertex> tinted = corners;
        for (Vertex& corner : tinted)
            corner.color = corner.color * tint;
        list.triangles(toWorld, tinted);
    }

private:
    std::vector<Vertex> corners;
};

} // namespace

CapsuleMachine::CapsuleMachine() : AnimatedLayout("action/gundanji/gundanji.csb") {
    if (Node* stage = part("stage"))
        stage->add<Stage>();
    for (const char* name : {"rays", "beams"})
        if (Node* joint = part(name))
            joint->add<LightRays>({.tag = skinTag}).setGlowBeneath(name == std::string_view("rays") ? glowInStage : 0);
    setOnComplete([this] { AnimationRuchang(); });
    play(idleAnimation, Looping::Forever);
}

void CapsuleMachine::start(std::function<void()> callback) {
    onOpened = std::move(callback);
    machineState = State::stirring;
    play(stirAnimation, Looping::Once);
}

void CapsuleMachine::AnimationRuchang() {
    if (machineState == State::stirring) {
        machineState = State::dropping;
        play(std::to_string(randomInt(firstDropAnimation, lastDropAnimation)), Looping::Once);
    } else if (machineState == State::dropping) {
        machineState = State::idle;
        play(idleAnimation, Looping::Forever);
        onOpened();
    }
}

} // namespace nivaro
