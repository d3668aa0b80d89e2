#include "game/economy/LightRays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr int rays = 12;
constexpr float halfTurn = std::numbers::pi_v<float>;
/// Half a ray's width, and half its soft edge, which keeps its width along the whole ray.
constexpr float halfRay = 7.5f * halfTurn / 180;
constexpr float halfEdge = 0.5f;
constexpr float glowRadius = 150;
constexpr float glowShare = 0.6f;
/// The first, where the soft edges begin, and the rest.
constexpr std::array rings{2.f, 33.75f, 67.5f, 90.f, 112.5f, 131.25f, 150.f, 225.f};

/// A shade that falls straight from one stop to the next: {share of the radius, strength}.
using Stops = std::initializer_list<std::array<float, 2>>;
constexpr Stops rayStops{{0, 0.8f}, {0.5f, 0.3f}, {1, 0}};
constexpr Stops glowStops{{0, 1}, {0.45f, 0.4f}, {0.75f, 0.1f}, {1, 0}};

float shade(float share, Stops stops) {
    const auto* previous = stops.begin();
    for (const auto* stop = stops.begin(); stop != stops.end(); previous = stop++)
        if (share <= (*stop)[0]) {
            const float span = (*stop)[0] - (*previous)[0];
            return (*previous)[1] + ((*stop)[1] - (*previous)[1]) * (span > 0 ? (share - (*previous)[0]) / span : 1);
        }
    return 0;
}

Vec2 polar(float distance, float angle) {
    return {LightRays::radius + distance * std::cos(angle), LightRays::radius + distance * std::sin(angle)};
}

} // namespace

float LightRays::glowStrength(float distance) {
    return glowShare * shade(distance / glowRadius, glowStops);
}

float LightRays::strength(float distance, bool onRay) {
    const float glow = glowStrength(distance);
    const float ray = onRay ? shade(distance / radius, rayStops) : 0;
    // The glow lies over the rays.
    return glow + ray * (1 - glow);
}

LightRays::LightRays() {
    setSize({2 * radius, 2 * radius});
    setAnchor(anchor::centre);
    // Around each ring, each ray in four points: the outer and inner side of its first soft edge, then of its second.
    // The shade runs straight from ring to ring, so that there is a ring wherever the shade of a ray or of the glow
    // bends, and between, where the two together curve.
    std::vector<std::vector<Corner>> ringCorners;
    for (const float distance : rings) {
        std::vector<Corner>& ring = ringCorners.emplace_back();
        const float edge = std::min(std::asin(std::min(1.f, halfEdge / distance)), halfRay);
        const float between = strength(distance, false), on = strength(distance, true), glow = glowStrength(distance);
        for (int ray = 0; ray < rays; ++ray) {
            const float towards = ray * 2 * halfTurn / rays;
            for (const auto& [angle, shown] : {std::pair{towards - halfRay - edge, between},
                                               {towards - halfRay + edge, on},
                                               {towards + halfRay - edge, on},
                                               {towards + halfRay + edge, between}})
                ring.push_back({polar(distance, angle), shown, glow});
        }
    }
    const std::vector<Corner>& first = ringCorners.front();
    const std::size_t around = first.size();
    // The middle, where the rays meet, in triangles that are quadrangles with two corners at one place.
    const Corner middle{{radius, radius}, strength(0, true), glowStrength(0)};
    for (std::size_t point = 0; point < around; ++point)
        corners.insert(corners.end(), {middle, first[point], first[(point + 1) % around], middle});
    for (std::size_t ring = 1; ring < ringCorners.size(); ++ring) {
        const std::vector<Corner>&inner = ringCorners[ring - 1], &outer = ringCorners[ring];
        for (std::size_t point = 0; point < around; ++point) {
            const std::size_t next = (point + 1) % around;
            corners.insert(corners.end(), {inner[point], outer[point], outer[next], inner[next]});
        }
    }
}

void LightRays::draw(DrawList& list, const Matrix& toWorld) {
    const Color tint = shownColor();
    const float opacity = tint.a / 255.f, beneath = glowBeneath / 255.f;
    // What it adds over the glow beneath, so that the two together are as strong as it alone.
    const auto added = [&](const Corner& corner) {
        return std::clamp(1 - (1 - opacity * corner.strength) / (1 - beneath * corner.glow), 0.f, 1.f);
    };
    shown.clear();
    for (std::size_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
        const std::array<float, 4> alphas{added(corners[quad]), added(corners[quad + 1]), added(corners[quad + 2]),
                                          added(corners[quad + 3])};
        // Nothing shows where all four corners are clear.
        if (*std::max_element(alphas.begin(), alphas.end()) < 0.5f / 255)
            continue;
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            shown.push_back({.at = corners[quad + corner].at,
                             .color = tint.withAlpha(static_cast<int>(std::lround(alphas[corner] * 255)))});
    }
    list.triangles(toWorld, shown);
}

} // namespace nivaro
